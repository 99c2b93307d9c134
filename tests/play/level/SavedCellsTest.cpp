#include <gmock/gmock.h>

#include "core/player/AccountKey.h"
#include "core/player/MoneyJournal.h"
#include "platform/simulated/SimulatedSocialLogin.h"
#include "play/boosters/BoosterPurchase.h"
#include "play/daily/DailyChallengeCrosswordManager.h"
#include "play/level/OpenLetterSaveController.h"
#include "support/game/GameDriver.h"

namespace {

using namespace test;
using core::LetterPositionData;
using Cells = std::optional<std::vector<LetterPositionData>>;

constexpr int kGuest = 11;
constexpr int kSocial = 12;
constexpr const char* kLevelSix = "SaveOpenLetterInLevel 6";
constexpr const char* kDailyCells = "SaveOpenLetterInDailyChallenge";
constexpr const char* kDailyDay = "SaveOpenLetterInDailyChallengeDay";

struct SavedCells : testing::Test, Headless {
    engine::Preferences preferences{folder.Path()};
};

TEST_F(SavedCells, AreEachAccountsOwn) {
    play::OpenLetterSaveController(preferences, kGuest, 6).SaveLetter({.row = 1, .column = 4});
    play::OpenLetterSaveController social(preferences, kSocial, 6);
    EXPECT_EQ(social.LoadSavedOpenLetters(), std::nullopt);

    social.SaveLetter({.row = 0, .column = 2});
    social.DeleteSavedLetters();
    EXPECT_EQ(preferences.GetString(core::AccountKey(kGuest, kLevelSix)),
              R"({"PositionsInCrossword":[{"row":1,"column":4}]})");
}

struct EarlierVersion {
    std::string name;
    // Under the account's own key beforehand, if anything.
    std::optional<std::string> own;
    std::string deviceWide;
    std::optional<std::string> ownAfterwards;
};

void PrintTo(const EarlierVersion& version, std::ostream* out) {
    *out << version.name;
}

class CellsOfAnEarlierVersion : public SavedCells, public testing::WithParamInterface<EarlierVersion> {};

// An earlier version kept the cells for every account of the device. They are the cells of the first account to read
// them, and of no other.
TEST_P(CellsOfAnEarlierVersion, AreTheFirstReadersAlone) {
    const std::string own = core::AccountKey(kGuest, kLevelSix);
    if (GetParam().own) {
        preferences.SetString(own, *GetParam().own);
    }
    preferences.SetString(kLevelSix, GetParam().deviceWide);

    const Cells read = play::OpenLetterSaveController(preferences, kGuest, 6).LoadSavedOpenLetters();
    EXPECT_EQ(preferences.GetString(own), GetParam().ownAfterwards);
    EXPECT_EQ(read.has_value(), GetParam().ownAfterwards.has_value());
    EXPECT_FALSE(preferences.HasKey(kLevelSix));
    EXPECT_EQ(play::OpenLetterSaveController(preferences, kSocial, 6).LoadSavedOpenLetters(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    SavedCells, CellsOfAnEarlierVersion,
    testing::Values(EarlierVersion{.name = "Alone",
                                   .deviceWide = R"({"PositionsInCrossword":[{"row":1,"column":4}]})",
                                   .ownAfterwards = R"({"PositionsInCrossword":[{"row":1,"column":4}]})"},
                    EarlierVersion{
                        .name = "BesideTheAccountsOwn",
                        .own = R"({"PositionsInCrossword":[{"row":0,"column":2}]})",
                        .deviceWide = R"({"PositionsInCrossword":[{"row":1,"column":4},{"row":0,"column":2}]})",
                        .ownAfterwards = R"({"PositionsInCrossword":[{"row":0,"column":2},{"row":1,"column":4}]})"},
                    EarlierVersion{.name = "Unreadable", .deviceWide = "[1]"}),
    [](const auto& info) { return info.param.name; });

std::string StoredCells(const std::vector<LetterPositionData>& cells) {
    std::string text;
    for (const auto [row, column] : cells) {
        text += fmt::format(R"({}{{"row":{},"column":{}}})", text.empty() ? "" : ",", row, column);
    }
    return R"({"PositionsInCrossword":[)" + text + "]}";
}

int OpenLetters(const GameDriver& game) {
    int count = 0;
    for (const std::string& row : game.Grid()) {
        count += static_cast<int>(std::ranges::count_if(row, [](char cell) { return cell != ' ' && cell != '_'; }));
    }
    return count;
}

// From the map, the invite's login brings a social account in for the rest of the run, with no merge; the next start
// is the guest's again. The account has solved the levels before this one.
int InviteASocialAccountAt(GameDriver& game, int level) {
    const backend::Instant now = game.Backend().Now();
    game.Backend().Seed({backend::Identity::Kind::Social, game.Service<platform::SimulatedSocialLogin>().AccessToken()},
                        [now, level](backend::Books& books) {
                            books.created = now - 24h;
                            books.today = std::chrono::floor<std::chrono::days>(now);
                            books.rewardCollectedToday = true;
                            books.tutorialStep = 5;
                            books.levelsCompleted = level - 1;
                            books.balances = {.coins = 300, .hearts = 5};
                        });
    game.FindWayToMap();
    const int guest = game.Player().GetUserId();
    game.Tap("invite");
    game.Tap("loginRequest/logIn");
    game.Tap("loginSheet/accept");
    game.Tap("invitationSheet/cancel");
    game.WaitUntilGone("loginRequest");
    EXPECT_NE(game.Player().GetUserId(), guest);
    return game.Player().GetUserId();
}

struct AnotherAccount {
    std::string name;
    bool isAnsweredAfterTheLogin = false;
};

void PrintTo(const AnotherAccount& account, std::ostream* out) {
    *out << account.name;
}

class LevelCellsOfTheGuest : public testing::TestWithParam<AnotherAccount> {};

// The guest buys a letter on level 6, and a social account at the same level comes in: its board opens without the
// guest's letter, and its win of the level leaves the letter to the guest, also when the charge is answered only
// once the social account is in.
TEST_P(LevelCellsOfTheGuest, AreNeitherShownToAnotherAccountAtTheSameLevelNorTakenByItsWin) {
    GameDriver game;
    game.Backend().Seed([](backend::Books& books) { books.balances = {.hearts = 5, .lightBulbs = 1}; });
    game.ReturnToLevel(6);
    const int guest = game.Player().GetUserId();
    if (GetParam().isAnsweredAfterTheLogin) {
        game.Backend().Hold(rpc::kUpdateBalance);
    }
    game.Tap("lightBulb");
    game.Settle();
    const int social = InviteASocialAccountAt(game, 6);
    game.Backend().Heal();

    game.StartLevel(6);
    game.Wait(1s);
    EXPECT_EQ(OpenLetters(game), 0);
    game.SolveLevel();
    game.WaitForWin();
    ASSERT_EQ(game.Backend().BooksOf(social).levelsCompleted, 6);

    game.ReturnAsGuest();
    game.WaitForWheel();
    game.Wait(1s);
    EXPECT_EQ(OpenLetters(game), 1);
    EXPECT_EQ(game.Backend().BooksOf(guest).balances.lightBulbs, 0);
}

INSTANTIATE_TEST_SUITE_P(SavedCells, LevelCellsOfTheGuest,
                         testing::Values(AnotherAccount{"ChargeAnsweredBefore", false},
                                         AnotherAccount{"ChargeAnsweredAfterTheLogin", true}),
                         [](const auto& info) { return info.param.name; });

// An earlier version left the day's board cells for the device, and a charge for another cell in doubt in the guest's
// journal. The charge's cell goes to the guest's store as the guest logs in, and the device's cells to the guest, who
// reads them first; the social account's board of the day shows neither.
TEST(DailyBoardCells, OfAnEarlierVersionAreTheFirstReadersAlone) {
    GameDriver game;
    game.ReturnToLevel(3);
    const int guest = game.Player().GetUserId();
    const auto date = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(kTestDate));
    const int day = play::EpochDay(date);
    const core::LevelData level = *game.Service<play::LevelLibrary>().Daily().Find(play::DailyLevelNumber(date));
    const LetterPositionData kept = level.words.at(0).letters.front().Position();
    const LetterPositionData charged = level.words.at(1).letters.back().Position();
    ASSERT_NE(kept, charged);
    auto& preferences = game.Service<engine::Preferences>();
    preferences.SetInt(kDailyDay, day);
    preferences.SetString(kDailyCells, StoredCells({kept}));
    game.Service<core::MoneyJournal>().Write(
        fmt::format("{}daily/{}/{}.{};", play::BoosterPurchase::kPrefix, day, charged.row, charged.column), "charge",
        {{"currency", static_cast<int>(core::TypeCurrency::BOOSTER_LIGHT_BULB)},
         {"amount", 1},
         {"board", fmt::format("daily/{}", day)},
         {"store", kDailyCells},
         {"cells", {{charged.row, charged.column}}},
         {"day", day}});

    game.ReturnAsGuest();
    EXPECT_EQ(game.Service<engine::Preferences>().GetString(core::AccountKey(guest, kDailyCells)),
              StoredCells({charged}));
    game.OpenDailyChallenge();
    game.Wait(1s);
    EXPECT_EQ(OpenLetters(game), 2);
    EXPECT_FALSE(game.Service<engine::Preferences>().HasKey(kDailyCells));
    EXPECT_FALSE(game.Service<engine::Preferences>().HasKey(kDailyDay));

    game.LeaveDailyChallenge();
    InviteASocialAccountAt(game, 3);
    game.StartLevel(3);
    game.OpenDailyChallenge();
    game.Wait(1s);
    EXPECT_EQ(OpenLetters(game), 0);
}

}  // namespace
