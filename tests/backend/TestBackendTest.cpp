/*
 * Checks the treatments that the test backend can give to calls, and the seeding of books before a
 * login. The coin balance is the witness: it starts at 100 and tells whether a treated call was
 * booked.
 */
#include "backend/Caller.h"
#include "protocol/balance.pb.h"

namespace backend {
namespace {

constexpr const char* kEarnACoin = "type: 1 currency: 2 amount: 1";

using Treatments = BackendFixture;

TEST_F(Treatments, OnlyALostAnswerIsBooked) {
    backend.Fail(TestBackend::kAnyMethod, Status::Internal);
    EXPECT_EQ(player.Try(rpc::kUpdateBalance, kEarnACoin), Status::Internal);

    balance::ResponseUserBalanceDto madeUp;
    madeUp.set_balancecoin(-7);
    backend.Answer(rpc::kUpdateBalance, madeUp);
    EXPECT_EQ(player.Ask<balance::ResponseUserBalanceDto>(rpc::kUpdateBalance, kEarnACoin).balancecoin(), -7);
    EXPECT_EQ(Owned().coins, 100);

    backend.LoseAnswer(rpc::kUpdateBalance);
    EXPECT_EQ(player.Try(rpc::kUpdateBalance, kEarnACoin), Status::Unavailable);
    EXPECT_EQ(Owned().coins, 101);

    backend.Heal();
    player.Do(rpc::kUpdateBalance, "type: 11 currency: 2 amount: 9");
    const auto requests = backend.Calls<balance::RequestTransactionBalanceDto>(rpc::kUpdateBalance);
    // Failed, made-up, lost and healed: a call is recorded whatever its treatment was.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests.back().amount(), 9);
}

TEST_F(Treatments, HeldCallsWaitWithoutHoldingUpOthersAndCanBeReordered) {
    backend.Hold(rpc::kUpdateBalance);
    auto first = player.Begin(rpc::kUpdateBalance, kEarnACoin);
    EXPECT_TRUE(backend.WaitForCalls(rpc::kUpdateBalance, 1));
    backend.HoldAnswer(rpc::kUpdateBalance);
    auto second = player.Begin(rpc::kUpdateBalance, "type: 1 currency: 2 amount: 10");
    EXPECT_TRUE(backend.WaitForCalls(rpc::kUpdateBalance, 2));
    // 100 plus the 10 of the second call, which is booked though its answer is held; the first has
    // not been booked yet.
    EXPECT_EQ(player.Ask<balance::ResponseUserBalanceDto>(rpc::kGetBalance).balancecoin(), 110);

    // Counts from 0, so 1 is the later of the two held calls.
    backend.ReleaseOne(1);
    EXPECT_EQ(second.get().status, Status::Ok);
    EXPECT_EQ(backend.HeldCount(), 1);
    backend.Release(rpc::kUpdateBalance);
    EXPECT_EQ(first.get().status, Status::Ok);
    player.Do(rpc::kUpdateBalance, kEarnACoin);
    // 100 + 10 + 1 + 1: each call is booked once, and releasing the method also ended its holding,
    // or the last call would still wait.
    EXPECT_EQ(Owned().coins, 112);
}

TEST(Seeding, BooksSeededBeforeTheLoginGoToTheFirstPlayerAlone) {
    TestBackend backend;
    backend.Seed([](Books& books) { books.levelsCompleted = 30; });
    Caller player(backend.Ports());
    EXPECT_EQ(player.LogIn().crosswordlevel(), 30);
    player.WinLevel(31);
    EXPECT_EQ(player.LogIn().crosswordlevel(), 31);
    EXPECT_EQ(player.LogIn("deviceId: 'tablet'").crosswordlevel(), 0);
}

}  // namespace
}  // namespace backend
