/*
 * Checks which path each generated delete_ stub sends its call to. PathOf makes one blocking call
 * over an in-process channel to a server whose generic service, PathEcho, aborts it with the path
 * as the error text. The path thus comes back in the status, and the test compares it with the
 * expected string.
 */
#include <string>

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include "protocol/balance.grpc.pb.h"
#include "protocol/crossword.grpc.pb.h"
#include "protocol/daily_reward.grpc.pb.h"
#include "protocol/genius_points.grpc.pb.h"
#include "protocol/scratch_card.grpc.pb.h"

namespace {

// Refuses every call, giving the path that it came in on as the reason.
class PathEcho : public grpc::CallbackGenericService {
    struct Refusal : grpc::ServerGenericBidiReactor {
        explicit Refusal(const std::string& path) { Finish({grpc::StatusCode::ABORTED, path}); }
        // OnDone is the last callback gRPC makes on a reactor, and nothing else here keeps the
        // pointer, so the object frees itself at this point.
        void OnDone() override { delete this; }
    };

    grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* context) override {
        return new Refusal(context->method());
    }
};

// Stub, Request and Answer are deduced from the member pointer, so a caller passes only the
// method, which must have the synchronous signature.
template <class Stub, class Request, class Answer>
std::string PathOf(grpc::Status (Stub::*rpc)(grpc::ClientContext*, const Request&, Answer*), grpc::Server& server) {
    Stub stub(server.InProcessChannel({}));
    // A client context serves a single call, so each PathOf makes its own.
    grpc::ClientContext context;
    Answer answer;
    return (stub.*rpc)(&context, Request(), &answer).error_message();
}

// `delete` is a C++ keyword, hence the underscore in the C++ name; the path must still end in
// plain "delete".
TEST(Stubs, RespelledDeleteMethodsKeepTheirPaths) {
    PathEcho echo;
    const auto server = grpc::ServerBuilder().RegisterCallbackGenericService(&echo).BuildAndStart();
    ASSERT_TRUE(server);

    EXPECT_EQ(PathOf(&balance::BalanceService::Stub::delete_, *server), "/balance.BalanceService/delete");
    EXPECT_EQ(PathOf(&balance::SettingsService::Stub::delete_, *server), "/balance.SettingsService/delete");
    EXPECT_EQ(PathOf(&crossword::SettingsService::Stub::delete_, *server), "/crossword.SettingsService/delete");
    EXPECT_EQ(PathOf(&geniusPoints::SettingsService::Stub::delete_, *server), "/geniusPoints.SettingsService/delete");
    EXPECT_EQ(PathOf(&scratchCard::SettingsService::Stub::delete_, *server), "/scratchCard.SettingsService/delete");
    EXPECT_EQ(PathOf(&scratchCard::AdService::Stub::delete_, *server), "/scratchCard.AdService/delete");
    EXPECT_EQ(PathOf(&scratchCard::LevelSettingsService::Stub::delete_, *server),
              "/scratchCard.LevelSettingsService/delete");
    EXPECT_EQ(PathOf(&scratchCard::LevelSettingsAdService::Stub::delete_, *server),
              "/scratchCard.LevelSettingsAdService/delete");
    EXPECT_EQ(PathOf(&dailyReward::DailyRewardService::Stub::delete_, *server),
              "/dailyReward.DailyRewardService/delete");
    EXPECT_EQ(PathOf(&dailyReward::SettingsService::Stub::delete_, *server), "/dailyReward.SettingsService/delete");
}

}  // namespace
