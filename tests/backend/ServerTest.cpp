/*
 * Checks what outlives a server, what is kept out of its files and how it treats files that it
 * cannot read, then a taken port, concurrent calls and stopping. To play a killed server, a test
 * copies the directory of one that still runs and opens the copy with a second one.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>

#include "backend/Caller.h"
#include "backend/wire/Listener.h"
#include "protocol/genius_points.pb.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Contents(const std::filesystem::path& path) {
    // Binary mode keeps the bytes unchanged for exact comparison; a file that cannot be opened
    // reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class StoredServer : public testing::Test {
protected:
    StoredServer() {
        std::string pattern = testing::TempDir() + "quillory-backend-XXXXXX";
        root = mkdtemp(pattern.data());
    }
    ~StoredServer() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

// A copy of the files of a running server is what a kill at that moment would leave.
TEST_F(StoredServer, WhatWasAnsweredSurvivesAKillAndHeartsGrowMeanwhile) {
    TestBackend killed({.dataDir = root / "running"});
    Caller player(killed.Ports());
    player.LogIn();
    player.WinLevel(1);
    player.Do(rpc::kCheckBonusWord, "word: 'TEA' level: 1");
    Books expected = killed.PlayerBooks();
    std::filesystem::copy(root / "running", root / "left");

    TestBackend restarted({.dataDir = root / "left", .now = killed.Now() + 6h});
    Caller returning(restarted.Ports());
    // Asked before this caller logs in, with the token from before the copy, so a token handed out
    // anew cannot stand in for it.
    EXPECT_EQ(returning.Try(rpc::kGetTutorial, "accessToken: '" + player.Token() + "'"), Status::Ok);
    returning.LogIn();
    // Reads the old number of hearts, so it has to come before hearts is overwritten; after that
    // the difference would be 0.
    expected.heartsGrown += restarted.GetRules().maxHearts - expected.balances.hearts;
    expected.balances.hearts = restarted.GetRules().maxHearts;
    expected.heartGrowingSince.reset();
    EXPECT_EQ(restarted.PlayerBooks(), expected);
    EXPECT_EQ(returning.Ask<geniusPoints::ResponseGet>(rpc::kGetWords, "type: 2").data_size(), 1);
}

TEST_F(StoredServer, NoTokenOrDeviceIdIsStoredInTheClear) {
    TestBackend backend({.dataDir = root});
    Caller player(backend.Ports());
    player.LogIn("deviceId: 'secret-device' fbToken: 'secret-friend' main: 1");
    player.Do(rpc::kVerifyInApp, "productId: 'coins_package_1_android' purchaseToken: 'secret-receipt'");

    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(root)) {
        stored += Contents(file);
    }
    // Shows that the purchase did reach the files as readable text; without it the two searches
    // below would also pass on empty files.
    EXPECT_NE(stored.find("coins_package_1_android"), std::string::npos);
    EXPECT_EQ(stored.find("secret"), std::string::npos);
    EXPECT_EQ(stored.find(player.Token()), std::string::npos);
}

TEST_F(StoredServer, ADatabaseThatCannotBeReadIsReportedAndLeftAsItIs) {
    // The server lives for this statement only, so the file holds an account and is closed when it
    // is read.
    Server({.dataDir = root}).AccountOf({Identity::Kind::Device, "phone"});
    const auto file = root / "backend.sqlite";
    const std::string sound = Contents(file);
    const std::size_t half = sound.size() / 2;

    // Four kinds of damage: foreign text, a file cut in half, one of full length with its second
    // half overwritten, and a single changed byte in a stored record.
    for (const std::string& damaged : {std::string("These are notes, and no database."), sound.substr(0, half),
                                       sound.substr(0, half) + std::string(sound.size() - half, 'x'),
                                       std::string(sound).replace(sound.find("{\"adsDisabled"), 1, "?")}) {
        std::ofstream(file, std::ios::binary) << damaged;
        EXPECT_THAT([&] { Server({.dataDir = root}); }, ThrowsMessage<std::runtime_error>(HasSubstr(file.string())));
        EXPECT_TRUE(Contents(file) == damaged);
    }
}

TEST_F(StoredServer, TheLogThatAKillLeftIsNotWrittenIntoADamagedDatabase) {
    Server killed({.dataDir = root / "running"});
    killed.AccountOf({Identity::Kind::Device, "phone"});
    // Copied while the first server is still open, because an orderly close may fold the log into
    // the database and leave nothing to replay.
    std::filesystem::copy(root / "running", root / "left");
    const auto file = root / "left" / "backend.sqlite";
    const std::string sound = Contents(file);
    const std::string damaged = sound.substr(0, sound.size() / 2).append(sound.size() / 2, 'x');
    std::ofstream(file, std::ios::binary) << damaged;

    EXPECT_THROW(Server({.dataDir = root / "left"}), std::runtime_error);
    EXPECT_TRUE(Contents(file) == damaged);
}

TEST(Server, APortThatIsTakenIsNotShared) {
    const Server owner;
    const int port = owner.Ports().at("auth");
    EXPECT_THAT([&] { Listener(Server::kHost, port, {}); },
                ThrowsMessage<std::runtime_error>(HasSubstr(std::to_string(port))));
}

TEST(Server, CallsFromManyThreadsAreAllBooked) {
    constexpr int kCalls = 40;
    TestBackend backend;
    Caller player(backend.Ports());
    const int coins = player.LogIn().balancecoin();

    std::vector<std::future<Caller::Reply>> replies;
    for (int i = 0; i < kCalls; ++i) {
        replies.push_back(player.Begin(rpc::kUpdateBalance, "type: 1 currency: 2 amount: 1"));
        replies.push_back(player.Begin(rpc::kCountAd));
    }
    // Has to wait for the calls, since the books are read next: it counts on futures whose
    // destructor blocks until the call has ended, as those of std::async do.
    replies.clear();
    EXPECT_EQ(backend.PlayerBooks().balances.coins, coins + kCalls);
    EXPECT_EQ(backend.PlayerBooks().interstitialsSeen, kCalls);
}

TEST(Server, StopsWhileCallsAreHeld) {
    auto backend = std::make_unique<TestBackend>();
    backend->Hold(rpc::kLogin);
    auto reply = Caller(backend->Ports()).Begin(rpc::kLogin, "deviceId: 'phone'");
    // Without this wait the server could be gone before the call arrived, and nothing would be
    // held when it stops.
    EXPECT_TRUE(backend->WaitForCalls(rpc::kLogin));
    backend.reset();
    EXPECT_NE(reply.get().status, Status::Ok);
}

}  // namespace
}  // namespace backend
