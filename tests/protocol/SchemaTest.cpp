/*
 * Pins the wire format shared with the backends in two ways. DescriptorSize measures a whole
 * schema file, which catches changes to messages that have no example here. Encode turns a message
 * written as text into its bytes in hex, which are compared with bytes written out by hand, so a
 * field that got another number or type fails with its own text in the report. Neither way needs a
 * backend or the game.
 */
#include <string>
#include <vector>

#include <fmt/ranges.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "protocol/auth.pb.h"
#include "protocol/balance.pb.h"
#include "protocol/crossword.pb.h"
#include "protocol/daily_reward.pb.h"
#include "protocol/genius_points.pb.h"
#include "protocol/schedule.pb.h"
#include "protocol/scratch_card.pb.h"

namespace {

using google::protobuf::Message;

// Goes from the message to the file that declares it, so it does not matter which message is
// passed. The result is the size of the file's description once serialized, not that of the
// message.
std::size_t DescriptorSize(const Message& anyMessageOfTheFile) {
    google::protobuf::FileDescriptorProto file;
    anyMessageOfTheFile.GetDescriptor()->file()->CopyTo(&file);
    return file.ByteSizeLong();
}

// The bytes go through unsigned char so that values from 80 up print as two digits and not as
// negative numbers: the byte 150 gives 96.
std::string Hex(const std::string& bytes) {
    return fmt::format("{:02X}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), " "));
}

// Turns protobuf text into hex, and Type decides which field names the text may use. A name that
// the schema no longer has makes the parsing fail.
template <class Type>
std::string Encode(const std::string& text) {
    Type message;
    // An EXPECT, because an ASSERT cannot be used in a function that returns a value. After a
    // failure the message is still encoded, so the comparison of bytes may fail as well.
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return Hex(message.SerializeAsString());
}

// Any name, number, type or rpc that is added, dropped or respelled shows in the size.
TEST(Schema, DescriptorsKeepTheirSizes) {
    // JwtAuth serves as the handle in these lines since every one of the packages declares it. A
    // wanted change to a schema has to bring its new size here.
    EXPECT_EQ(DescriptorSize(balance::JwtAuth()), 7135u);
    EXPECT_EQ(DescriptorSize(scratchCard::JwtAuth()), 6865u);
    EXPECT_EQ(DescriptorSize(dailyReward::JwtAuth()), 3514u);
    EXPECT_EQ(DescriptorSize(auth::JwtAuth()), 3571u);
    EXPECT_EQ(DescriptorSize(schedule::JwtAuth()), 254u);
    EXPECT_EQ(DescriptorSize(crossword::JwtAuth()), 2605u);
    EXPECT_EQ(DescriptorSize(geniusPoints::JwtAuth()), 4451u);
}

// A field starts with its number times 8 plus its wire type, 0 for a varint and 2 for something
// with a length. So 0A 01 64 is field 1 with one byte, 'd', and 18 02 is field 3 with the value 2.
// From field 16 on this start takes two bytes: 80 01 is 128, field 16 as a varint.
TEST(Schema, FieldsKeepTheNumbersThatBackendsKnow) {
    const struct {
        // A plain function pointer lets one table hold messages of different types, as the
        // instances of Encode share one signature.
        std::string (*encode)(const std::string&);
        // The fields may stand in another order than in the bytes, which follow the field numbers:
        // RequestCheckTier names word first, but accessToken is its field 1.
        std::string text;
        // Numbers are written seven bits at a time, lowest first, with 80 added while more follow:
        // 300 is 2 * 128 + 44, so AC 02. A plain field at its default leaves no bytes, which is
        // why INTERSTITIAL adds nothing to the token. An empty message that is set, such as ad {},
        // still leaves its start and a length of 00.
        std::string bytes;
    } cases[] = {
        {Encode<auth::AuthLogin>, "deviceId: 'd' fbToken: 'f' main: 2 version: 'v' os: 1",
         "0A 01 64 12 01 66 18 02 22 01 76 28 01"},
        {Encode<auth::ResponseLogin>, "accessToken: 't' user { id: 7 }", "0A 01 74 12 02 08 07"},
        {Encode<auth::Profile>, "balanceReal: 1 balanceHeart: 2 balancePiggyBank: 3", "30 01 48 02 70 03"},
        {Encode<auth::Profile>,
         "crosswordLevel: 1 isAdDisabled: true maxAmountPiggyBank: 2 ad {} adFirstStart {} createDate: 3 "
         "totalAdsCount: 4 interstitialsAdCount: 5 rewardedAdCount: 6",
         "80 01 01 90 01 01 A0 01 02 AA 01 00 B2 01 00 C0 01 03 C8 01 04 D0 01 05 D8 01 06"},
        {Encode<auth::SetTutorial>, "accessToken: 't' userId: 7 step: 2", "0A 01 74 10 07 18 02"},
        {Encode<auth::TutorialDto>, "userId: 1 step: 2 createDate: 3", "08 01 10 02 B8 01 03"},
        {Encode<auth::TutorialEntity>, "step: 3", "18 03"},
        {Encode<auth::Ad>, "showAd: true showAdAfter: 5 AD_AFTER_SECONDS: 60", "08 01 10 05 18 3C"},
        {Encode<schedule::ResponseCheck>, "previousScheduleStarted: 300 nextScheduleWillStarted: 5", "08 AC 02 18 05"},
        {Encode<crossword::RequestStartLevelDto>, "level: 300 accessToken: 't'", "08 AC 02 12 01 74"},
        {Encode<crossword::ResponseStartLevelDto>, "level: 12 balanceHeart: 4 isNewLevel: true", "18 0C 28 04 30 01"},
        {Encode<crossword::ResponseIncrementCrosswordLevelDto>,
         "response { statusCode: 1 } isPiggyBankFull: true balancePiggyBank: 150 maxAmountPiggyBank: 1000 adCount: 3",
         "0A 02 08 01 10 01 18 96 01 20 E8 07 28 03"},
        {Encode<geniusPoints::RequestCheck>, "word: 'w' accessToken: 't' level: 3 isLastWord: true",
         "0A 01 77 12 01 74 18 03 20 01"},
        {Encode<geniusPoints::RequestCheckTier>, "word: 'w' accessToken: 't' tierLevel: 6", "0A 01 74 12 01 77 18 06"},
        {Encode<geniusPoints::ResponseCheck>, "balanceGP: 9", "10 09"},
        {Encode<geniusPoints::ResponseCheckMain>, "balanceGP: 9 GP_PER_LETTER: 5", "10 09 18 05"},
        {Encode<geniusPoints::RequestGet>, "targetId: 7 level: 3 type: 2", "10 07 18 03 20 02"},
        {Encode<geniusPoints::ResponseGet>, "data { word { word: 'w' description: 'd' } }",
         "0A 08 32 06 12 01 77 1A 01 64"},
        {Encode<geniusPoints::UserTier>,
         "tier { id: 1 trophies: 3 reward { amount: 9 } } trophies: 2 isAvailable: true",
         "12 08 08 01 20 03 2A 02 10 09 18 02 28 01"},
        {Encode<balance::ResponseUserBalanceDto>, "balanceReal: 1000 balanceCoin: 5", "08 E8 07 10 05"},
        {Encode<balance::RequestTransactionBalanceDto>,
         "targetId: 7 amount: 9 currencyConversable: 5 currency: 1 type: 10 email: 'e' withdrawalMethod: 2 "
         "accessToken: 't'",
         "08 07 10 09 18 05 20 01 28 0A 32 01 65 38 02 42 01 74"},
        {Encode<balance::ResponseGenerateHeartsRemainingTimeDto>,
         "remainingTime: 9 balanceHeart: 3 maxBalanceHeart: 10", "08 09 18 03 20 0A"},
        {Encode<balance::RequestGetTicketDto>, "targetId: 7 accessToken: 't'", "08 07 5A 01 74"},
        {Encode<balance::TicketDto>, "amount: 9 currency: 1 status: 2", "18 09 20 01 28 02"},
        {Encode<balance::ResponseCheckPiggyBank>, "isPiggyBankFull: true", "08 01"},
        {Encode<balance::RequestGetCurrencyRateDto>, "currencyConversable: 5 accessToken: 't'", "08 05 12 01 74"},
        {Encode<balance::RequestGetBalanceDto>, "accessToken: 't' targetId: 7", "0A 01 74 10 07"},
        {Encode<balance::RequestCreateTicketDto>, "targetId: 7 amount: 9 currency: 1 method: 2 email: 'e'",
         "08 07 10 09 18 01 20 02 2A 01 65"},
        {Encode<balance::RequestVerifyInAppDto>, "productId: 'p' purchaseToken: 'q' type: 1",
         "0A 01 70 12 01 71 20 01"},
        {Encode<balance::ResponseCurrencyRatesDto>, "data { currencyConversable: 5 currencyBase: 1 rate: 500 }",
         "0A 07 10 05 18 01 20 F4 03"},
        {Encode<balance::SettingsDto>, "id: 1 key: 'k' value: 'v'", "08 01 22 01 6B 2A 01 76"},
        {Encode<scratchCard::ResponseScratchCardDto>, "amount: 9 payload: 'p' currency: 2 userBalance {}",
         "08 09 12 01 70 18 02 2A 00"},
        {Encode<scratchCard::ResponseUserBalanceDto>, "balanceReal: 1000 balanceCoin: 5", "08 E8 07 10 05"},
        {Encode<scratchCard::IncrementAdCounter>, "accessToken: 't' adType: INTERSTITIAL", "0A 01 74"},
        {Encode<scratchCard::IncrementAdCounter>, "adType: REWARDED", "20 01"},
        {Encode<scratchCard::ResponseGetAdDto>, "ads { advLevel: 9 count: 1 }", "0A 04 10 09 18 01"},
        {Encode<dailyReward::RewardInfo>, "key: 3 currency: 2 amount: 50", "10 03 18 02 20 32"},
        {Encode<dailyReward::RequestGetProgressDto>, "accessToken: 't' targetId: 7", "0A 01 74 10 07"},
        {Encode<dailyReward::DailyRewardProgressDto>, "dailyReward { dayLevel: 2 } isAvailablePrize: true",
         "0A 02 18 02 10 01"},
        {Encode<dailyReward::ResponseDailyRewardDto>,
         "dailyReward { dayLevel: 2 } prize { amount: 9 } isDollarReward: true", "0A 02 18 02 12 02 10 09 20 01"},
    };
    // The bindings follow the order of the struct's members, so a member added or moved there
    // changes this line too.
    for (const auto& [encode, text, bytes] : cases) {
        // An EXPECT lets the loop go on, so one run lists every message whose bytes have changed.
        EXPECT_EQ(encode(text), bytes) << text;
    }
}

}  // namespace
