/*
 * Reduces an answer to what a sparse backend would send. Pare refuses one method outright; for the
 * others it copies the answer and lets Clear strip the copy, guided by a table of message and
 * field names. Clear walks nested messages through protobuf reflection, so a listed type is
 * stripped at whatever depth it turns up.
 */
#include "support/backend/MinimalAnswers.h"

#include <map>
#include <set>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "backend/ServedMethods.h"

namespace backend {
namespace {

using google::protobuf::FieldDescriptor;

// By the message's full name, the fields that no screen reads.
const std::map<std::string, std::set<std::string>> kUnread = {
    {"auth.Profile",
     {"permissionLevel", "name", "facebookId", "deviceId", "balancePremium", "dailyRewardLevel", "status",
      "availableDailyScratchCards", "lastActiveDate", "email", "versions"}},
    {"crossword.ResponseStartLevelDto", {"id", "target", "maxLevelCounter", "message"}},
    {"crossword.ResponseIncrementCrosswordLevelDto",
     {"response", "isPiggyBankFull", "balancePiggyBank", "maxAmountPiggyBank", "adCount"}},
    {"geniusPoints.ChargeTrophyResult", {"userTier", "balance", "rewarded"}},
    {"geniusPoints.UserTier", {"userId", "todayTrophies", "availableAfterMS"}},
    {"geniusPoints.TiersResponse", {"totalCount", "amountPerPage", "pageNumber"}},
    {"geniusPoints.Tier", {"alias", "name"}},
    {"geniusPoints.TierReward", {"currency"}},
    {"scratchCard.ResponseScratchCardDto", {"status", "userBalance", "message"}},
    {"scratchCard.ResponseUserBalanceDto",
     {"balancePremium", "balanceBoosterLightBulb", "balanceBoosterTarget", "balanceBoosterWand", "balancePiggyBank"}},
    {"scratchCard.DefaultResponse", {"statusCode", "message"}},
    {"dailyReward.ResponseDailyRewardDto", {"userBalance"}},
    {"dailyReward.DailyRewardDto", {"id", "target", "updateDate", "totalDays"}},
    {"dailyReward.RewardInfo", {"index"}},
};

// A type that the table lacks loses no field itself but is still walked, because messages inside
// it may be listed. Table entries must spell type and field exactly as the proto descriptor does,
// or they match nothing.
void Clear(Message& message) {
    const auto& access = *message.GetReflection();
    const auto unread = kUnread.find(message.GetDescriptor()->full_name());
    for (int index = 0; index < message.GetDescriptor()->field_count(); ++index) {
        const FieldDescriptor* field = message.GetDescriptor()->field(index);
        if (unread != kUnread.end() && unread->second.contains(field->name())) {
            access.ClearField(&message, field);
            // A message that is there but empty is as good an answer as none, and is the harder one to read wrongly.
            if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && !field->is_repeated()) {
                // Called for its side effect: asking for the mutable message marks the field as
                // present.
                access.MutableMessage(&message, field);
            }
        } else if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            // An unlisted scalar, string or enum keeps its value and has nothing to descend into.
            continue;
        } else if (field->is_repeated()) {
            for (int entry = 0; entry < access.FieldSize(message, field); ++entry) {
                Clear(*access.MutableRepeatedMessage(&message, field, entry));
            }
        } else if (access.HasField(message, field)) {
            // HasField has to be asked first, since MutableMessage would create an absent message
            // and so change what the answer says.
            Clear(*access.MutableMessage(&message, field));
        }
    }
}

}  // namespace

Outcome MinimalAnswers::Pare(const std::string& method, Outcome outcome) {
    // This replaces the outcome whatever it was, even a successful one.
    if (method == rpc::kGetDailyCardCount) {
        return {Status::Unimplemented, "A backend need not count the daily cards.", nullptr};
    }
    if (outcome.answer) {
        // The stripping is done on a copy, so others who share the original message still see it
        // whole. An outcome without an answer, such as a failure, passes through unchanged.
        const std::shared_ptr<Message> pared(outcome.answer->New());
        pared->CopyFrom(*outcome.answer);
        Clear(*pared);
        outcome.answer = pared;
    }
    return outcome;
}

}  // namespace backend
