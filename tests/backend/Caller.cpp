/*
 * Turns a method name and a request in text form into a real gRPC call, without a generated stub
 * for each service. Begin looks up the request type in the linked schemas, fills in the player's
 * token and id, lays the text over them and hands the bytes to Send on a thread of its own. LogIn
 * stores the token and id that later calls use. The fixture builds its backend from pinned rules
 * and logs in once.
 */
#include "backend/Caller.h"

#include <algorithm>

#include <fmt/format.h>
#include <google/protobuf/text_format.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

// Expected numbers all over the tests are worked out from these values, so changing one means
// changing those too. The cities hold 1 + 2 + 2 + 3 = 8 levels.
constexpr const char* kPinnedRules = R"({
    "startingBalances": {"COIN_CURRENCY": 100, "HEART_CURRENCY": 10},
    "hearts": {"max": 10, "secondsEach": 60},
    "levels": {"rewardCoins": 50, "inEachCity": [1, 2, 2, 3]},
    "words": {"pointsPerLetter": 2, "pointsPerBonusLetter": 3},
    "piggyBank": {"coinsPerLevel": 15, "capacity": 40},
    "cashOut": {"minCents": 25000, "minGeniusPoints": 10000, "geniusPointsPerDollar": 1000}
})";

// Objects are merged key by key, but an array in the patch replaces the pinned one whole.
std::string PinnedRulesWith(const std::string& patch) {
    auto rules = nlohmann::json::parse(kPinnedRules);
    rules.merge_patch(nlohmann::json::parse(patch));
    return rules.dump();
}

std::unique_ptr<Message> NewRequestOf(std::string method) {
    // Paths have the form "package.Service/Method", while the descriptor pool wants dots
    // throughout.
    std::ranges::replace(method, '/', '.');
    const auto* rpc = google::protobuf::DescriptorPool::generated_pool()->FindMethodByName(method);
    if (!rpc) {
        throw std::invalid_argument("The schemas have no " + method);
    }
    return std::unique_ptr<Message>(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(rpc->input_type())->New());
}

Caller::Reply Send(int port, const std::string& path, const std::string& request) {
    const auto address = fmt::format("{}:{}", Server::kHost, port);
    grpc::GenericStub stub(grpc::CreateChannel(address, grpc::InsecureChannelCredentials()));
    grpc::ClientContext context;
    grpc::CompletionQueue queue;
    const grpc::Slice requestBytes(request);
    const auto call = stub.PrepareUnaryCall(&context, path, grpc::ByteBuffer(&requestBytes, 1), &queue);

    grpc::ByteBuffer answer;
    grpc::Status status;
    void* tag = nullptr;
    bool succeeded = false;
    call->StartCall();
    call->Finish(&answer, &status, &answer);
    // Finish is the only operation that puts an event on this queue, so a single Next is enough.
    // It blocks until the call has ended, as no deadline is set.
    queue.Next(&tag, &succeeded);

    grpc::Slice answerBytes;
    // A refused call has no message to dump. The slice then stays empty, and the status tells the
    // outcome.
    std::ignore = answer.DumpToSingleSlice(&answerBytes);
    // The cast needs backend::Status to use gRPC's numbers for its codes.
    return {static_cast<Status>(status.error_code()), {answerBytes.begin(), answerBytes.end()}};
}

}  // namespace

auth::Profile Caller::LogIn(const std::string& request) {
    const auto answer = Ask<auth::ResponseLogin>(rpc::kLogin, request);
    auth::Profile profile = answer.user().empty() ? auth::Profile() : answer.user(0);
    // Replaced only after the answer is in, so the login itself is still sent with the previous
    // token. If no user comes back, the id falls to 0.
    _token = answer.accesstoken();
    _userId = profile.id();
    return profile;
}

std::future<Caller::Reply> Caller::Begin(const std::string& method, const std::string& request) const {
    const auto message = NewRequestOf(method);
    const auto* type = message->GetDescriptor();
    if (const auto* field = type->FindFieldByName("accessToken")) {
        message->GetReflection()->SetString(message.get(), field, _token);
    }
    for (const char* name : {"targetId", "userId"}) {
        if (const auto* field = type->FindFieldByName(name)) {
            message->GetReflection()->SetInt32(message.get(), field, _userId);
        }
    }
    // Merging keeps the fields set above and lets the text override them, whereas parsing would
    // clear the message first.
    EXPECT_TRUE(google::protobuf::TextFormat::MergeFromString(request, message.get())) << request;
    // The arguments are copied into the task, so the player may log in elsewhere while the call
    // runs. A package without a port throws here, before any thread starts.
    return std::async(std::launch::async, Send, _ports.at(type->file()->package()), "/" + method,
                      message->SerializeAsString());
}

void Caller::WinLevel(int level) const {
    Do(rpc::kStartLevel, fmt::format("level: {}", level));
    // This request names no level: the one started last is the one counted.
    Do(rpc::kIncrementLevelCounter);
}

BackendFixture::BackendFixture(const std::string& rulesPatch) : backend({.rulesPatch = PinnedRulesWith(rulesPatch)}) {
    player.LogIn();
}

}  // namespace backend
