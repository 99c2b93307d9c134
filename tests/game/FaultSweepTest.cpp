#include <array>
#include <cstring>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "core/Money.h"
#include "core/login/LoginFlow.h"
#include "core/player/HeartPurchase.h"
#include "core/player/MoneyJournal.h"
#include "core/player/WordPoints.h"
#include "game/Roads.h"
#include "platform/simulated/SimulatedSocialLogin.h"
#include "play/level/BaseCrosswordManager.h"

namespace {

using backend::Books;
using backend::TestBackend;
using test::GameDriver;
using test::Road;
namespace rpc = backend::rpc;

// Longer than every patience of the game, after which its buttons are free again.
constexpr engine::Seconds kPastPatience = 20s;
// Longer than a heart takes to grow on the roads, whose hearts grow every 3000 s.
constexpr std::chrono::seconds kHeartGrows = 3001s;

struct Fault {
    const char* name;
    void (*strike)(TestBackend&, const std::string& method);
    // What else happens while the struck call is out, once the player has walked on.
    void (*meanwhile)(GameDriver&) = [](GameDriver&) {};
};

constexpr Fault kFaults[] = {
    {"ACallFails", [](TestBackend& backend, const std::string& method) { backend.Fail(method); }},
    {"ACallHangs", [](TestBackend& backend, const std::string& method) { backend.Hold(method); }},
    {"AnAnswerIsLost", [](TestBackend& backend, const std::string& method) { backend.LoseAnswer(method); }},
    {"AnAnswerComesAfterEveryPatience",
     [](TestBackend& backend, const std::string& method) { backend.HoldAnswer(method); },
     [](GameDriver& game) { game.Wait(kPastPatience); }},
    {"HeartsGrowWhileACallHangs", [](TestBackend& backend, const std::string& method) { backend.Hold(method); },
     [](GameDriver& game) {
         game.SkipAhead(kHeartGrows);
         game.Wait(2s);
     }},
    {"TheGameIsKilledWhileACallHangs", [](TestBackend& backend, const std::string& method) { backend.Hold(method); },
     [](GameDriver& game) {
         // Once the call is with the backend, which may book it after the game is gone.
         game.Settle();
         game.Quit();
     }},
};

// Every number of the books that a call can move. Hearts count without those that the clock has grown, which
// belong to no call.
constexpr std::array kColumns{
    "cash",    "coins",          "premium",      "hearts bought or spent", "genius points", "light bulbs",
    "targets", "wands",          "piggy bank",   "cash on cards",          "tickets",       "ticket amounts",
    "levels",  "trophies today", "tiers filled", "cards drawn today",      "reward days"};
using Row = std::array<long long, kColumns.size()>;

Row RowOf(const Books& books) {
    const backend::Balances& balances = books.balances;
    long long ticketAmounts = 0;
    for (const backend::Ticket& ticket : books.tickets) {
        ticketAmounts += ticket.amount;
    }
    return {balances.cash,
            balances.coins,
            balances.premium,
            static_cast<long long>(balances.hearts) - books.heartsGrown,
            balances.geniusPoints,
            balances.lightBulbs,
            balances.targets,
            balances.wands,
            balances.piggyBank,
            backend::UnconfirmedCash(books),
            static_cast<long long>(books.tickets.size()),
            ticketAmounts,
            books.levelsCompleted,
            books.challenge.trophiesToday,
            books.challenge.tiersFilled,
            books.cardsDrawnToday,
            books.rewardDaysCollected};
}

std::string Describe(const Row& row) {
    std::string text;
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (row[column] != 0) {
            text += fmt::format("{}{} {:+}", text.empty() ? "" : ", ", kColumns[column], row[column]);
        }
    }
    return text.empty() ? "nothing" : text;
}

// What every booked call has moved in the books, from the moment it is made.
class Ledger {
public:
    explicit Ledger(TestBackend& backend) : _backend(backend), _last(RowOf(backend.PlayerBooks())) {
        backend.Audit([this](const Books& books) {
            const std::scoped_lock lock(_mutex);
            const Row now = RowOf(books);
            Row change{};
            for (std::size_t column = 0; column < now.size(); ++column) {
                change[column] = now[column] - _last[column];
            }
            _last = now;
            if (change != Row{}) {
                _changes.push_back(change);
            }
        });
    }
    ~Ledger() { _backend.Audit({}); }
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    std::vector<Row> Changes() const {
        const std::scoped_lock lock(_mutex);
        return _changes;
    }

private:
    TestBackend& _backend;
    mutable std::mutex _mutex;
    Row _last;
    std::vector<Row> _changes;
};

// Quits, comes back as the same player, and lets everything that the return asks for be answered. A player with
// no heart left comes back to the boot screen, and from there to the map.
void QuitAndReturn(GameDriver& game) {
    game.Quit();
    engine::Preferences(game.DataDir()).SetInt(core::LoginFlow::GuestTokenKey, 1);
    game.Launch();
    game.WaitUntil([&game] { return game.IsIn(core::Scene::Level) || game.CanTap("boot/guest"); }, "the return");
    game.FindWayToMap();
    game.Settle();
}

std::string Describe(const backend::Balances& balances) {
    return fmt::format(
        "cash {}, coins {}, premium {}, hearts {}, genius points {}, light bulbs {}, targets {}, "
        "wands {}, piggy bank {}",
        balances.cash, balances.coins, balances.premium, balances.hearts, balances.geniusPoints, balances.lightBulbs,
        balances.targets, balances.wands, balances.piggyBank);
}

// The screen shows the backend's books to the unit, once what is in doubt has been settled: those of the account that
// the game is in, which a login answered too late for the game has not changed.
void ExpectScreenAgreesWithBooks(GameDriver& game) {
    game.Settle();
    const backend::Balances shown = game.ShownBalances();
    const backend::Balances booked = game.Backend().BooksOf(game.Player().GetUserId()).balances;
    EXPECT_EQ(shown, booked) << "Shown: " << Describe(shown) << "\nBooked: " << Describe(booked);
    if (game.Player().GetUserId() == game.Backend().PlayerId()) {
        game.ExpectCountersMatchBackend();
    }
}

// What a road books when nothing goes wrong.
struct Survey {
    // Each with its number among the calls of its method.
    std::vector<std::pair<std::string, int>> calls;
    // In the order of their booking.
    std::vector<Row> walk;
    // The way to a level afterwards, a quit and a return.
    std::vector<Row> aftermath;
};

Survey SurveyOf(const Road& road) {
    Survey survey;
    GameDriver game(road.Options());
    road.approach(game);
    game.Backend().ForgetCalls();
    const Ledger ledger(game.Backend());
    EXPECT_TRUE(road.TryToWalk(game)) << game.Log().Lines().back();
    survey.walk = ledger.Changes();

    std::vector<std::string> methods = game.Backend().Methods();
    std::ranges::sort(methods);
    for (std::map<std::string, int> counts; const std::string& method : methods) {
        survey.calls.emplace_back(method, ++counts[method]);
    }
    // What a struck walk's waiting lets happen, such as a win that plays out to its count, happens here too.
    game.Wait(kPastPatience);
    game.ExpectPlayable();
    QuitAndReturn(game);
    const std::vector<Row> all = ledger.Changes();
    survey.aftermath.assign(all.begin() + static_cast<std::ptrdiff_t>(survey.walk.size()), all.end());
    return survey;
}

// Gives and takes nothing.
bool IsCredit(const Row& change) {
    return std::ranges::none_of(change, [](long long value) { return value < 0; });
}

struct Matching {
    // Those of the survey that the struck walk has not booked, or has booked and undone.
    std::vector<Row> unbooked;
    // Booked, but not by the road, or more often than the road books them.
    std::vector<Row> strays;
};

// Takes each booked change for one of the survey's, each of those at most once. A change that undoes an earlier one
// of its own, such as coins given back for a booster that could not be used, unbooks it.
Matching Match(const std::vector<Row>& changes, const Survey& survey, bool creditMayComeTwice) {
    Matching matching{survey.walk, {}};
    matching.unbooked.insert(matching.unbooked.end(), survey.aftermath.begin(), survey.aftermath.end());
    std::vector<Row> booked;
    std::vector<Row> repeatable;
    for (const Row& change : changes) {
        if (const auto same = std::ranges::find(matching.unbooked, change); same != matching.unbooked.end()) {
            matching.unbooked.erase(same);
            booked.push_back(change);
            if (creditMayComeTwice && IsCredit(change)) {
                repeatable.push_back(change);
            }
            continue;
        }
        Row undone{};
        std::ranges::transform(change, undone.begin(), std::negate<>());
        if (const auto earlier = std::ranges::find(booked, undone); earlier != booked.end()) {
            matching.unbooked.push_back(*earlier);
            booked.erase(earlier);
            continue;
        }
        if (const auto again = std::ranges::find(repeatable, change); again != repeatable.end()) {
            fmt::print("Booked a second time, as the road allows: {}\n", Describe(change));
            repeatable.erase(again);
            continue;
        }
        matching.strays.push_back(change);
    }
    return matching;
}

bool IsBooked(const Row& change, const Matching& matching) {
    return std::ranges::find(matching.unbooked, change) == matching.unbooked.end();
}

constexpr std::size_t kPurses[] = {0, 1, 2, 4};  // Cash, coins, premium, genius points.

// A change that takes money and gives nothing, such as the coins for a heart.
bool IsPayment(const Row& change) {
    return std::ranges::none_of(change, [](long long value) { return value > 0; }) &&
           std::ranges::any_of(kPurses, [&](std::size_t purse) { return change[purse] < 0; });
}

bool IsDelivery(const Row& change) {
    return std::ranges::any_of(change, [](long long value) { return value > 0; });
}

// What the road sells, and has not been booked: what a payment before it was for, or what is paid for in the same
// call, such as a ticket for cash.
std::vector<Row> GoodsUnbooked(const Matching& matching, const Survey& survey) {
    std::vector<Row> unbooked;
    for (std::size_t step = 0; step < survey.walk.size(); ++step) {
        const Row& change = survey.walk[step];
        const bool isPaidFor = std::ranges::any_of(kPurses, [&](std::size_t purse) { return change[purse] < 0; }) ||
                               (step > 0 && IsPayment(survey.walk[step - 1]));
        if (IsDelivery(change) && isPaidFor && !IsBooked(change, matching)) {
            unbooked.push_back(change);
        }
    }
    return unbooked;
}

void ExpectExactBooks(const Road& road, const std::vector<Row>& changes, const Survey& survey, bool owed) {
    const Matching matching = Match(changes, survey, road.creditMayComeTwice);
    for (const Row& stray : matching.strays) {
        ADD_FAILURE() << "Booked, but not by the road, or twice: " << Describe(stray);
    }
    // What the road delivers for a payment follows it; once paid, it is booked or owed.
    for (std::size_t step = 0; step + 1 < survey.walk.size(); ++step) {
        const Row& payment = survey.walk[step];
        const Row& delivery = survey.walk[step + 1];
        if (IsPayment(payment) && IsDelivery(delivery) && IsBooked(payment, matching) && !owed) {
            EXPECT_TRUE(IsBooked(delivery, matching))
                << "Paid " << Describe(payment) << ", and neither given nor owed " << Describe(delivery);
        }
    }
}

bool IsAnythingOwed(GameDriver& game) {
    return !game.Service<core::MoneyJournal>().FindAll("").empty();
}

// The player who has seen nothing come of a payment does it again.
void TryAgainIfUnfinished(const Road& road, GameDriver& game, const Ledger& ledger, const Survey& survey) {
    if (road.again == nullptr ||
        GoodsUnbooked(Match(ledger.Changes(), survey, road.creditMayComeTwice), survey).empty()) {
        return;
    }
    try {
        road.again(game);
    } catch (const std::runtime_error& obstacle) {
        engine::Log::Info("[Road] {}", obstacle.what());
    }
}

using Journey = test::Journey<Fault>;

class FaultSweep : public testing::TestWithParam<Journey> {};

TEST_P(FaultSweep, TheBooksAreExactAndTheScreenShowsThem) {
    const auto [road, fault] = GetParam();
    const Survey survey = SurveyOf(*road);
    ASSERT_FALSE(survey.calls.empty());
    std::vector<std::pair<std::string, int>> struck = survey.calls;
    if (!test::IsSoak()) {
        struck = {struck[struck.size() / 2]};
    }
    for (const auto& [method, ordinal] : struck) {
        SCOPED_TRACE(fmt::format("Call {} of {}", ordinal, method));
        GameDriver game(road->Options());
        game.TolerateFailedCalls();
        road->approach(game);
        const Ledger ledger(game.Backend());
        fault->strike(game.Backend(), method);
        game.Backend().TreatOnly(method, ordinal);

        road->TryToWalk(game);
        fault->meanwhile(game);
        if (game.IsRunning()) {
            // While the struck call is out, the road offers no second payment.
            TryAgainIfUnfinished(*road, game, ledger, survey);
            EXPECT_NO_THROW(game.ExpectPlayable());
            // A call that has hung is answered at last, on another screen than the one that made it.
            game.Backend().Heal();
            EXPECT_NO_THROW(game.FindWayToMap());
            ExpectScreenAgreesWithBooks(game);
        } else {
            game.Backend().Heal();
        }
        EXPECT_NO_THROW(QuitAndReturn(game));
        ExpectScreenAgreesWithBooks(game);
        ExpectExactBooks(*road, ledger.Changes(), survey, IsAnythingOwed(game));

        // What is owed comes at the next press, and without a second payment.
        TryAgainIfUnfinished(*road, game, ledger, survey);
        if (road->again != nullptr) {
            game.Settle();
            for (const Row& unbooked :
                 GoodsUnbooked(Match(ledger.Changes(), survey, road->creditMayComeTwice), survey)) {
                ADD_FAILURE() << "Pressed again, and still not booked: " << Describe(unbooked);
            }
            ExpectExactBooks(*road, ledger.Changes(), survey, false);
            ExpectScreenAgreesWithBooks(game);
        }
    }
    fmt::print("{} calls were struck\n", struck.size());
}

INSTANTIATE_TEST_SUITE_P(Soak, FaultSweep, testing::ValuesIn(Journey::Through(kFaults)),
                         testing::PrintToStringParamName());

// Everything in flight belongs to an account. A guest with a call on its way logs in, from the map's settings, to a
// social account that was opened on another day, and keeps that account's progress. The guest's call is answered
// only then: what it books is the guest's, once, and the social account's books and screen are its own.

// A change in the books, by the names of its columns.
Row ChangeOf(std::initializer_list<std::pair<std::string_view, long long>> columns) {
    Row change{};
    for (const auto& [name, value] : columns) {
        change[static_cast<std::size_t>(std::ranges::find(kColumns, name) - kColumns.begin())] = value;
    }
    return change;
}

Row Difference(const Row& before, const Row& after) {
    Row change{};
    std::ranges::transform(after, before, change.begin(), std::minus<>());
    return change;
}

Row Sum(const Row& one, const Row& other) {
    Row sum{};
    std::ranges::transform(one, other, sum.begin(), std::plus<>());
    return sum;
}

// Up to the request, which is then on its way.
void AskForCashOut(GameDriver& game) {
    game.Tap("mapTopBar/cash");
    game.Tap("paypal");
    game.EnterAmount("250");
    game.EnterEmail("ada@example.com");
    game.Tap("confirmEmail/confirm");
    game.Wait(3s);
}

// How the player leaves the merge popup that a social login to an account with progress brings. Only "No" leads on
// into the social account; the exit and "Yes" bring the guest back in the same run, and so does a social account that
// is new, which is merged without asking.
enum class Merge { No, Exit, Yes, Unasked };

struct Choice {
    const char* name;
    Merge merge;
    const char* button;
    // The guest's answer lands once the guest is back, rather than while the social account is in.
    bool answeredAfterTheReturn = false;
};

constexpr Choice kChoices[] = {
    {"IntoTheSocialAccount", Merge::No, "merge/no"},
    {"BackByTheExit", Merge::Exit, "merge/close"},
    {"BackByKeepingTheGuestsProgress", Merge::Yes, "merge/yes"},
    {"AnsweredBackAfterTheExit", Merge::Exit, "merge/close", true},
    {"AnsweredBackAfterKeepingTheGuestsProgress", Merge::Yes, "merge/yes", true},
    {"AnsweredBackAfterTheUnaskedMerge", Merge::Unasked, nullptr, true},
};

constexpr int kLast = -1;

struct CallOnItsWay {
    std::string name;
    const char* method;
    // Which of the guest's calls of the method is held, 1 being the first: 0 for all of them until the end, and
    // kLast for the last of the guest's steps.
    int held = 1;
    // From the guest's map. The rows of one road share these steps, and between them hold every call that the clean
    // walk makes of each method that one of them holds.
    void (*guest)(GameDriver&) = nullptr;
    // From the social account's map, while the guest's call is still held or once it has been answered.
    void (*social)(GameDriver&) = nullptr;
    bool socialWhileHeld = true;
    // Once the guest's call has been answered, the social account's own may still be on its way: the player who has
    // seen nothing come of it tries again.
    bool socialTriesAgain = false;
    // What the guest's steps book in the end, with what the guest's journal owes; if nothing is named, what they book
    // in a game without a hold.
    std::optional<Row> books;
    // Counts the held call among the method's calls from the first call of this method on, instead of from the start.
    const char* after = nullptr;
    // The held call ends unbooked, once everything else has been done.
    bool neverAnswered = false;
    // The social player's steps end the guest's held call themselves, at the moment that shows the fault.
    bool socialEndsIt = false;
    // What the guest does once back, after a restart, as any player would: it books the guest's steps once more.
    void (*next)(GameDriver&) = nullptr;
    // The guest's map level, and the books of both accounts beyond what every row seeds.
    int guestLevels = 6;
    void (*seed)(Books&, bool isSocial) = nullptr;
    // The record that the late answer leaves open in the guest's journal, as "key at stage" (a key may end in '/'
    // for any key under it): what it owes comes at the guest's next login, or with `next` if it waits for a press.
    const char* owed = nullptr;
    bool owedUntilPressed = false;
    // The held call is one that the guest's steps wait for: the player gives up and goes on from the map.
    bool blocksTheWalk = false;
    // In the way into the social account, the answer comes while the merge popup still asks.
    bool answeredWhileTheMergeAsks = false;
    // In the short form, a row that holds one more call of a road leaves the popup by one way, in turn with the road's
    // other rows, rather than by all three.
    bool takesTurns = false;
};

void ToTheDailyTrophies(GameDriver& game, int level) {
    game.StartLevel(level);
    game.OpenDailyChallenge();
    game.CatchBirds(4);
    game.Wait(3s);
    game.LeaveDailyChallenge();
    game.FindWayToMap();
}

// A player who has seen nothing come of it does it again, as far as the game lets them.
void Again(GameDriver& game, void (*steps)(GameDriver&)) {
    try {
        game.FindWayToMap();
        steps(game);
    } catch (const std::runtime_error& obstacle) {
        engine::Log::Info("[Road] {}", obstacle.what());
    }
}

void WatchForFreeCoins(GameDriver& game) {
    game.Tap("mapTopBar/coins");
    game.Tap("store/close");
    game.Tap("freeCoins/video");
    game.WatchVideo();
}

void BuyAHeartForCoins(GameDriver& game) {
    game.FindWayToMap();
    game.Tap("hearts");
    game.Tap("buyHearts/buy");
    game.Wait(3s);
}

// A heart that is owed comes at the press, without a video.
void WatchForAHeart(GameDriver& game) {
    game.FindWayToMap();
    game.Wait(3s);  // Until a video is loaded.
    game.Tap("hearts");
    game.Tap("buyHearts/video");
    game.WaitUntil(
        [&game] {
            return game.CanTap("rewardedAd/accept") || (!game.IsShown("rewardedAd") && !game.IsShown("buyHearts"));
        },
        "the video, or the heart");
    if (game.IsShown("rewardedAd")) {
        game.WatchVideo();
    }
    game.Wait(2s);
}

// The offerwall's coins are asked for at the next visit of the map, as on the road of the offerwall.
void CompleteAnOffer(GameDriver& game) {
    std::ranges::find(test::Roads(), std::string_view("Offerwall"), &Road::name)->walk(game);
}

// One word of the next level, not its last.
void FindAWord(GameDriver& game) {
    game.StartLevel(7);
    game.WaitForWheel();
    game.Swipe(game.Service<play::BaseCrosswordManager>().CurrentLevelData().words.front().GetWord());
    game.Wait(1s);
}

void WinAndWatchForPoints(GameDriver& game) {
    game.StartLevel(32);
    game.SolveLevel();
    game.Tap("win/earnPoints");
    game.WatchVideo();
}

void BuyAPack(GameDriver& game) {
    game.Tap("mapTopBar/coins");
    game.BuyPack("Silver");
}

void BuyAPackWithoutAds(GameDriver& game) {
    game.Tap("mapTopBar/coins");
    game.BuyPack("Double");
}

// The guest has collected two days of the daily rewards, and the social account four.
void SeedRewardDays(Books& books, bool isSocial) {
    books.rewardCollectedToday = false;
    books.rewardDaysCollected = isSocial ? 4 : 2;
}

void CollectTheDaysReward(GameDriver& game) {
    game.PlaceBankDoors();
    game.Tap("bankDaily");
    game.Tap("bank/day3/collect");
    game.Wait(1s);
}

// The social account's bank shows its own days and offers its own day's reward, also when the guest's claim is
// answered while the bank's door asks for the social account's progress.
void CollectTheSocialAccountsReward(GameDriver& game) {
    game.Backend().Hold(test::rpc::kGetDailyProgress);
    game.PlaceBankDoors();
    game.Tap("bankDaily");
    game.WaitUntil([&game] { return game.Backend().HeldCount(test::rpc::kGetDailyProgress) > 0; }, "the progress");
    if (game.Backend().HeldCount(test::rpc::kCollectDailyReward) > 0) {
        game.Backend().ReleaseOne(0);
        game.Settle();
    }
    game.Backend().Release(test::rpc::kGetDailyProgress);
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("bank/day4/collected")) << "The bank shows the days of another account";
    EXPECT_FALSE(game.IsShown("bank/day3/collect")) << "The bank offers the guest's day";
    ASSERT_TRUE(game.CanTap("bank/day5/collect")) << "The bank offers no Collect for the social account's day";
    game.Tap("bank/day5/collect");
    game.WaitFor("bank/day5/collected");
    game.Tap("bank/close");
    game.WaitUntilGone("bank");
}

// The social player, while the guest's heart is still on its way, gets one heart for a video and one for coins.
void HeartsOfTheSocialAccount(GameDriver& game) {
    WatchForAHeart(game);
    BuyAHeartForCoins(game);
}

void ToTheGuestsTrophies(GameDriver& game) {
    ToTheDailyTrophies(game, 7);
}

void ToTheSocialAccountsTrophies(GameDriver& game) {
    ToTheDailyTrophies(game, 31);
}

// The player taps the next level and, with no answer, gives up waiting.
void StartALevel(GameDriver& game) {
    game.TapLevel(7);
    game.Wait(kPastPatience);
}

void SmashThePiggyBank(GameDriver& game) {
    game.Tap("piggyBank");
    game.WatchVideo();
}

void SeedPiggyBanks(Books& books, bool isSocial) {
    books.balances.piggyBank = isSocial ? 20 : 45;
}

// The words' points come one word after another, and the video's after them all.
constexpr int kWordsOfLevel32 = 5;

std::vector<CallOnItsWay> CallsOfTheWin() {
    std::vector<CallOnItsWay> calls = {{.name = "VideoGeniusPoints",
                                        .method = test::rpc::kUpdateBalance,
                                        .held = kLast,
                                        .guest = WinAndWatchForPoints,
                                        .guestLevels = 31}};
    for (int word = 1; word <= kWordsOfLevel32; ++word) {
        calls.push_back({.name = fmt::format("VideoGeniusPointsWord{}Check", word),
                         .method = test::rpc::kCheckMainWord,
                         .held = word,
                         .guest = WinAndWatchForPoints,
                         .guestLevels = 31,
                         .owed = "points/ at credit",
                         .takesTurns = true});
        calls.push_back({.name = fmt::format("VideoGeniusPointsWord{}Credit", word),
                         .method = test::rpc::kUpdateBalance,
                         .held = word,
                         .guest = WinAndWatchForPoints,
                         .guestLevels = 31,
                         .takesTurns = true});
    }
    return calls;
}

std::vector<CallOnItsWay> MakeCallsOnTheirWay() {
    const Row payout = ChangeOf({{"cash", -25'000}, {"tickets", 1}, {"ticket amounts", 25'000}});
    std::vector<CallOnItsWay> calls = {
        {.name = "Payout",
         .method = test::rpc::kCreateTicket,
         .held = 0,
         .guest = AskForCashOut,
         .social = AskForCashOut,
         .socialTriesAgain = true,
         .books = payout},
        // The cash that the amount is checked against; the player gives up on the popup, and nothing is asked for.
        {.name = "PayoutCashReading",
         .method = test::rpc::kGetBalance,
         .guest = AskForCashOut,
         .social = AskForCashOut,
         .books = Row{},
         .blocksTheWalk = true},
        // The tickets of before: read after the login, they are the other account's, and the request is not sent.
        {.name = "PayoutTicketCount",
         .method = test::rpc::kGetTickets,
         .guest = AskForCashOut,
         .social = AskForCashOut,
         .books = Row{}},
        // The campaigns' count of what has been paid out, after the payout.
        {.name = "PayoutTicketReport",
         .method = test::rpc::kGetTickets,
         .held = 2,
         .guest = AskForCashOut,
         .social = AskForCashOut,
         .books = payout},
        {.name = "PayoutReading",
         .method = test::rpc::kGetBalance,
         .guest = AskForCashOut,
         .social = AskForCashOut,
         .books = payout,
         .after = test::rpc::kCreateTicket},
        // Answered while nobody else plays on, also while the merge popup asks and the guest's cash-out is still there.
        {.name = "PayoutAlone", .method = test::rpc::kCreateTicket, .guest = AskForCashOut, .books = payout},
        {.name = "BalanceReading",
         .method = test::rpc::kGetBalance,
         .guest = [](GameDriver& game) { game.Player().ReadBalances(); }},
        {.name = "CoinsCredit",
         .method = test::rpc::kUpdateBalance,
         .guest = [](GameDriver& game) { game.Player().ChangeCoins(25, core::TypeBalance::PER_LEVEL); },
         .books = ChangeOf({{"coins", 25}})},
        {.name = "GeniusPointsCredit",
         .method = test::rpc::kUpdateBalance,
         .guest = [](GameDriver& game) { game.Player().ChangeGP(25, core::TypeBalance::PER_LEVEL); },
         .books = ChangeOf({{"genius points", 25}})},
        {.name = "Trophies",
         .method = test::rpc::kChargeTrophy,
         .guest = ToTheGuestsTrophies,
         .social = ToTheSocialAccountsTrophies,
         .socialWhileHeld = false},
        // What the charged trophies paid, read as the daily screen goes.
        {.name = "TrophiesReading",
         .method = test::rpc::kGetBalance,
         .guest = ToTheGuestsTrophies,
         .social = ToTheSocialAccountsTrophies,
         .socialWhileHeld = false,
         .after = test::rpc::kChargeTrophy},
        {.name = "VideoCoins", .method = test::rpc::kUpdateBalance, .guest = WatchForFreeCoins},
        // The charge is the first balance change, then the balances are read, the hearts are counted, and the heart's
        // credit is the second; the counter's clock counts them again once the heart is in.
        {.name = "HeartForCoinsCharge",
         .method = test::rpc::kUpdateBalance,
         .guest = BuyAHeartForCoins,
         .next = BuyAHeartForCoins,
         .owed = "heart at owed",
         .owedUntilPressed = true},
        {.name = "HeartForCoinsReading",
         .method = test::rpc::kGetBalance,
         .guest = BuyAHeartForCoins,
         .next = BuyAHeartForCoins,
         .takesTurns = true},
        {.name = "HeartForCoinsCount",
         .method = test::rpc::kGetHeartTime,
         .guest = BuyAHeartForCoins,
         .next = BuyAHeartForCoins,
         .owed = "heart at owed",
         .owedUntilPressed = true},
        {.name = "HeartForCoins",
         .method = test::rpc::kUpdateBalance,
         .held = 2,
         .guest = BuyAHeartForCoins,
         .next = BuyAHeartForCoins},
        {.name = "HeartForCoinsClock",
         .method = test::rpc::kGetHeartTime,
         .held = 2,
         .guest = BuyAHeartForCoins,
         .next = BuyAHeartForCoins,
         .takesTurns = true},
        {.name = "HeartForAVideoCount",
         .method = test::rpc::kGetHeartTime,
         .guest = WatchForAHeart,
         .next = WatchForAHeart,
         .owed = "heart at owed",
         .owedUntilPressed = true,
         .takesTurns = true},
        {.name = "HeartForAVideo",
         .method = test::rpc::kUpdateBalance,
         .guest = WatchForAHeart,
         .next = WatchForAHeart},
        {.name = "HeartForAVideoClock",
         .method = test::rpc::kGetHeartTime,
         .held = 2,
         .guest = WatchForAHeart,
         .next = WatchForAHeart,
         .takesTurns = true},
        {.name = "GuestsHeartStillOut",
         .method = test::rpc::kUpdateBalance,
         .held = 2,
         .guest = BuyAHeartForCoins,
         .social = HeartsOfTheSocialAccount,
         .books = ChangeOf({{"coins", -100}}),
         .neverAnswered = true},
        {.name = "OfferwallCoins", .method = test::rpc::kUpdateBalance, .guest = CompleteAnOffer},
        {.name = "WordPointsCheck",
         .method = test::rpc::kCheckMainWord,
         .guest = FindAWord,
         .owed = "points/ at credit"},
        {.name = "WordPoints", .method = test::rpc::kUpdateBalance, .guest = FindAWord},
        {.name = "Purchase", .method = test::rpc::kVerifyInApp, .guest = BuyAPack},
        {.name = "PurchaseWithoutAds", .method = test::rpc::kVerifyInApp, .guest = BuyAPackWithoutAds},
        {.name = "PurchaseReading",
         .method = test::rpc::kGetBalance,
         .guest = BuyAPack,
         .after = test::rpc::kVerifyInApp},
        {.name = "DailyReward",
         .method = test::rpc::kCollectDailyReward,
         .guest = CollectTheDaysReward,
         .social = CollectTheSocialAccountsReward,
         .socialEndsIt = true,
         .seed = SeedRewardDays},
        // The backend takes the level's heart; nothing of the start is the social account's.
        {.name = "LevelStart", .method = test::rpc::kStartLevel, .guest = StartALevel},
        {.name = "LevelStartWhileTheMergeAsks",
         .method = test::rpc::kStartLevel,
         .guest = StartALevel,
         .answeredWhileTheMergeAsks = true},
        {.name = "PiggyBank", .method = test::rpc::kSmashPiggyBank, .guest = SmashThePiggyBank, .seed = SeedPiggyBanks},
        // Asked whether the piggy bank may be smashed, and answered only after the login: no video is offered.
        {.name = "PiggyBankCheck",
         .method = test::rpc::kCheckPiggyBank,
         .guest = SmashThePiggyBank,
         .books = Row{},
         .seed = SeedPiggyBanks,
         .blocksTheWalk = true},
    };
    std::ranges::move(CallsOfTheWin(), std::back_inserter(calls));
    return calls;
}

const std::vector<CallOnItsWay>& CallsOnTheirWay() {
    static const std::vector<CallOnItsWay> calls = MakeCallsOnTheirWay();
    return calls;
}

// A row of the table and a way of leaving the merge. A row whose social player plays needs the social account's map.
struct Switch {
    const CallOnItsWay* call;
    const Choice* choice;

    friend void PrintTo(const Switch& journey, std::ostream* out) {
        *out << journey.call->name << '_' << journey.choice->name;
    }
};

std::vector<Switch> Switches() {
    std::vector<Switch> switches;
    for (const CallOnItsWay& call : CallsOnTheirWay()) {
        std::vector<const Choice*> choices;
        for (const Choice& choice : kChoices) {
            if ((choice.merge == Merge::No || call.social == nullptr) &&
                !(call.answeredWhileTheMergeAsks && choice.merge != Merge::No)) {
                choices.push_back(&choice);
            }
        }
        // By the name, so that a new row leaves the ways of the others as they were.
        const auto turn = static_cast<std::size_t>(std::accumulate(call.name.begin(), call.name.end(), 0));
        for (std::size_t way = 0; way < choices.size(); ++way) {
            if (!call.takesTurns || test::IsSoak() || way == turn % choices.size()) {
                switches.push_back({&call, choices[way]});
            }
        }
    }
    return switches;
}

// The records that are open in the account's journal on this device, whoever is logged in now.
std::vector<std::string> OpenRecordsOf(GameDriver& game, int account) {
    const std::string text =
        game.Service<engine::Preferences>().GetString(fmt::format("MoneyJournal.{}", account)).value_or("{}");
    const nlohmann::json journal = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> open;
    if (journal.is_object() && journal.contains("records") && journal["records"].is_object()) {
        for (const auto& [key, record] : journal["records"].items()) {
            open.push_back(fmt::format("{} at {}", key, record.is_object() ? record.value("stage", "") : ""));
        }
    }
    return open;
}

// What the open records of the account's journal owe it, in the columns of the books.
Row OwedTo(GameDriver& game, int account) {
    const std::string text =
        game.Service<engine::Preferences>().GetString(fmt::format("MoneyJournal.{}", account)).value_or("{}");
    const nlohmann::json journal = nlohmann::json::parse(text, nullptr, false);
    Row owed{};
    if (!journal.is_object() || !journal.contains("records") || !journal["records"].is_object()) {
        return owed;
    }
    for (const auto& [key, record] : journal["records"].items()) {
        const nlohmann::json facts = record.is_object() ? record.value("facts", nlohmann::json::object()) : nullptr;
        if (key == core::HeartPurchase::kKey) {
            owed = Sum(owed, ChangeOf({{"hearts bought or spent", 1}}));
        } else if (key.starts_with(core::WordPoints::kPrefix) && facts.is_object()) {
            owed = Sum(owed, ChangeOf({{"genius points", facts.value("points", 0)}}));
        }
    }
    return owed;
}

bool IsOwedRecord(const std::string& open, std::string_view owed) {
    const std::size_t at = owed.find(" at ");
    const std::string_view key = owed.substr(0, at);
    const std::string_view stage = owed.substr(at);
    return key.ends_with('/') ? open.starts_with(key) && open.ends_with(stage) : open == owed;
}

class AccountSwitch : public testing::TestWithParam<Switch> {
protected:
    static void SeedPlayer(Books& books, backend::Instant created) {
        books.created = created;
        books.tutorialStep = 5;
        books.today = std::chrono::floor<std::chrono::days>(created + 24h);
        books.rewardCollectedToday = true;
        books.balances.cash = 60'000;
        books.balances.hearts = 5;
    }

    // The guest has played 6 levels, and the social account 30 on the day before, unless it is opened by the login.
    static void Approach(GameDriver& game, const CallOnItsWay& call, bool socialIsNew = false) {
        const backend::Instant now = game.Backend().Now();
        game.Backend().Seed([now, &call](Books& books) {
            SeedPlayer(books, now);
            books.levelsCompleted = call.guestLevels;
            books.balances.coins = 550;
            books.balances.geniusPoints = 120;
            if (call.seed != nullptr) {
                call.seed(books, false);
            }
        });
        game.LogInAsGuest();
        game.Wait(3s);
        if (socialIsNew) {
            return;
        }
        const std::string token = game.Service<platform::SimulatedSocialLogin>().AccessToken();
        game.Backend().Seed({backend::Identity::Kind::Social, token}, [now, &call](Books& books) {
            SeedPlayer(books, now - 24h);
            books.levelsCompleted = 30;
            books.balances.coins = 300;
            books.balances.geniusPoints = 7;
            if (call.seed != nullptr) {
                call.seed(books, true);
            }
        });
    }

    // From the map's settings up to the merge popup, when the social account is already in.
    static void LogInToSocial(GameDriver& game) {
        game.FindWayToMap();
        game.Tap("mapTopBar/settings");
        game.Tap("mapSettings/social");
        game.Tap("loginSheet/accept");
        game.WaitFor("merge/no");
    }

    // A new social account is merged into the guest's without a question, and the guest is back on its map.
    static void LogInToANewSocialAccount(GameDriver& game, int guest) {
        game.FindWayToMap();
        const int logins = game.Backend().CallCount(test::rpc::kLogin);
        game.Tap("mapTopBar/settings");
        game.Tap("mapSettings/social");
        game.Tap("loginSheet/accept");
        // The login by the token, and the merge.
        game.WaitUntil(
            [&] {
                return game.Backend().CallCount(test::rpc::kLogin) == logins + 2 &&
                       game.Player().GetUserId() == guest && game.IsIn(core::Scene::WorldMap) &&
                       !game.IsShown("mapSettings");
            },
            "the guest's map after the merge");
        EXPECT_FALSE(game.IsShown("merge"));
    }

    static void SwitchToSocial(GameDriver& game) {
        LogInToSocial(game);
        game.Tap("merge/no");
        game.WaitUntilGone("mapSettings");
        game.FindWayToMap();
    }

    struct Clean {
        // What the steps book when nothing is in the way.
        Row change{};
        // What a quit and return then book by themselves: the start of the next level, say.
        Row returned{};
        // The number of the held call among those of its method.
        int held = 0;
    };

    static Row Measure(GameDriver& game, int account, void (*steps)(GameDriver&)) {
        const Row before = RowOf(game.Backend().BooksOf(account));
        steps(game);
        game.Wait(3s);
        game.Settle();
        return Difference(before, RowOf(game.Backend().BooksOf(account)));
    }

    // The number among the calls of its method, in the calls that the clean walk made, of the call that the row holds.
    static int HeldOrdinal(const CallOnItsWay& call, const std::vector<std::string>& methods) {
        const std::string method = call.method;
        if (call.held == kLast) {
            return static_cast<int>(std::ranges::count(methods, method));
        }
        if (call.after == nullptr) {
            return call.held;
        }
        const auto first = std::ranges::find(methods, std::string(call.after));
        const auto held = std::find(first, methods.end(), method);
        EXPECT_NE(held, methods.end()) << "No call of " << method << " follows " << call.after;
        return static_cast<int>(std::count(methods.begin(), std::next(held), method));
    }

    // The rows of the road, those with the same steps, hold between them every call of their methods that the clean
    // walk makes.
    static void ExpectEveryCallHeld(const CallOnItsWay& call, const std::vector<std::string>& methods) {
        std::set<std::pair<std::string, int>> held;
        std::set<std::string> heldMethods;
        for (const CallOnItsWay& row : CallsOnTheirWay()) {
            if (row.guest == call.guest) {
                held.emplace(row.method, row.held == 0 ? 0 : HeldOrdinal(row, methods));
                heldMethods.insert(row.method);
            }
        }
        for (std::map<std::string, int> counts; const std::string& method : methods) {
            const int ordinal = ++counts[method];
            if (heldMethods.contains(method) && !held.contains({method, ordinal}) && !held.contains({method, 0})) {
                ADD_FAILURE() << "No row of the road holds call " << ordinal << " of " << method;
            }
        }
    }

    static Clean CleanWalk(const CallOnItsWay& call) {
        GameDriver game(road.Options());
        Approach(game, call);
        const int guest = game.Player().GetUserId();
        game.Backend().ForgetCalls();
        Clean clean{.change = Measure(game, guest, call.guest)};
        const std::vector<std::string> methods = game.Backend().Methods();
        clean.held = HeldOrdinal(call, methods);
        ExpectEveryCallHeld(call, methods);
        clean.returned = Measure(game, guest, [](GameDriver& again) { QuitAndReturn(again); });
        return clean;
    }

    // What the social player's steps book when the guest has done nothing, and then a quit and return.
    static Clean CleanSocialWalk(const CallOnItsWay& call, bool socialPlays) {
        GameDriver game(road.Options());
        Approach(game, call);
        SwitchToSocial(game);
        const int social = game.Player().GetUserId();
        Clean clean;
        if (socialPlays) {
            clean.change = Measure(game, social, call.social);
        }
        clean.returned = Measure(game, social, [](GameDriver& again) { QuitAndReturn(again); });
        return clean;
    }

    static void Hold(GameDriver& game, const std::string& method, int held) {
        game.Backend().Hold(method);
        if (held > 0) {
            game.Backend().TreatOnly(method, held);
        }
    }

    static void WalkTheGuest(GameDriver& game, const CallOnItsWay& call) {
        if (call.blocksTheWalk) {
            Again(game, call.guest);
            game.Wait(kPastPatience);
        } else {
            call.guest(game);
        }
    }

    static bool EndTheHeldCall(GameDriver& game, const CallOnItsWay& call) {
        if (call.socialEndsIt && game.Backend().HeldCount(call.method) == 0) {
            return false;
        }
        EXPECT_GT(game.Backend().HeldCount(call.method), 0);
        if (game.Backend().HeldCount(call.method) == 0) {
            return false;
        }
        if (call.neverAnswered) {
            game.Backend().FailOne(0);
        } else {
            game.Backend().ReleaseOne(0);
        }
        return true;
    }

    // From the release of the guest's answer until it has had its effect, every frame shows the social account as its
    // own books and profile have it: its counters, its map, and nothing that the guest asked for.
    static void WatchTheSocialAccount(GameDriver& game, int social, int mapLevel) {
        constexpr engine::Seconds kUntilSettled = 2s;
        std::set<std::string> wrong;
        const auto expect = [&wrong](bool isRight, const std::string& what, const std::string& detail) {
            if (!isRight && wrong.insert(what).second) {
                ADD_FAILURE() << "While the guest's answer lands, " << what << ": " << detail;
            }
        };
        // What the social player has opened is its own.
        const bool offeredBefore = game.IsShown("rewardedAd");
        const bool congratulatedBefore = game.IsShown("cashOutDone");
        for (auto frames = std::lround(kUntilSettled / engine::Clock::kStep); frames > 0; --frames) {
            game.Wait(engine::Clock::kStep);
            const backend::Balances books = game.Backend().BooksOf(social).balances;
            const std::pair<const char*, std::string> counters[] = {
                {"coins", std::to_string(books.coins)},
                {"gp", std::to_string(books.geniusPoints)},
                {"cash", "$" + core::FormatCents(books.cash)},
                {"hearts", fmt::format("{}/{}", books.hearts, game.Player().GetMaxCountHearts())},
            };
            for (const auto& [name, balance] : counters) {
                if (game.IsShown(name)) {
                    const std::string shown = game.Text(name);
                    // A counter that rises hides its figure for a moment behind the rise.
                    expect(shown.empty() || shown == balance,
                           fmt::format("the {} counter shows another account's", name),
                           fmt::format("{} where the books say {}", shown, balance));
                }
            }
            expect(game.Player().GetUserId() == social, "another account is in", "");
            expect(game.Player().GetMapLevel() == mapLevel, "the map moves",
                   fmt::format("to level {} from {}", game.Player().GetMapLevel(), mapLevel));
            expect(!game.IsIn(core::Scene::Level), "a level opens", "");
            expect(offeredBefore || !game.IsShown("rewardedAd"), "a video is offered", "");
            expect(congratulatedBefore || !game.IsShown("cashOutDone"), "a cash-out is congratulated", "");
        }
    }

    static void ExpectBooks(GameDriver& game, int account, const Row& before, const Row& expected,
                            std::string_view whose) {
        const Row change = Difference(before, RowOf(game.Backend().BooksOf(account)));
        EXPECT_EQ(change, expected) << whose << " books: " << Describe(change) << "\nExpected: " << Describe(expected);
    }

    // Once every call has been answered, nothing of the account is left in doubt but what the row's answer owes it.
    static void ExpectOpen(GameDriver& game, const CallOnItsWay& call, int account, bool owes, std::string_view whose) {
        if (call.neverAnswered) {
            return;
        }
        const std::vector<std::string> open = OpenRecordsOf(game, account);
        if (!owes || call.owed == nullptr) {
            EXPECT_EQ(open, std::vector<std::string>{}) << "In " << whose << " journal";
            return;
        }
        EXPECT_EQ(open.size(), 1U) << "In " << whose << " journal: " << fmt::format("{}", fmt::join(open, ", "));
        for (const std::string& record : open) {
            EXPECT_TRUE(IsOwedRecord(record, call.owed)) << "In " << whose << " journal: " << record;
        }
    }

    // The guest's books, with what the guest's journal still owes, are what the steps book.
    static void ExpectGuestsBooks(GameDriver& game, int guest, const Row& before, const Row& expected) {
        const Row change = Sum(Difference(before, RowOf(game.Backend().BooksOf(guest))), OwedTo(game, guest));
        EXPECT_EQ(change, expected) << "The guest's books and what is owed: " << Describe(change)
                                    << "\nExpected: " << Describe(expected);
    }

    static void ExpectTheGuestsOwnAnswer(GameDriver& game, const CallOnItsWay& call, int guest);
    static void ExpectTheGuestsBooksAfterTheReturn(GameDriver& game, const CallOnItsWay& call,
                                                   bool answeredAfterTheReturn, int guest, const Row& booked,
                                                   const Clean& clean,
                                                   const std::function<void(const Row&)>& expectGuestsBooks);

    static inline const Road& road = *std::ranges::find(test::Roads(), std::string_view("CashOut"), &Road::name);
};

TEST_P(AccountSwitch, TheLateAnswerSettlesTheGuestsBooksAndNothingOfTheOtherAccount) {
    const CallOnItsWay& call = *GetParam().call;
    const Choice& choice = *GetParam().choice;
    const Clean clean = CleanWalk(call);
    const Row booked = call.books.value_or(clean.change);
    const bool socialPlays = choice.merge == Merge::No && call.social != nullptr;
    const Clean socialClean = choice.merge == Merge::No ? CleanSocialWalk(call, socialPlays) : Clean{};

    GameDriver game(road.Options());
    game.TolerateFailedCalls();
    Approach(game, call, choice.merge == Merge::Unasked);
    const int guest = game.Player().GetUserId();
    const Row guestBefore = RowOf(game.Backend().BooksOf(guest));
    Hold(game, call.method, clean.held);
    WalkTheGuest(game, call);
    game.WaitUntil([&] { return game.Backend().HeldCount(call.method) > 0; }, "the guest's call");
    const auto expectGuestsBooks = [&](const Row& expected) {
        if (call.neverAnswered) {
            ExpectBooks(game, guest, guestBefore, expected, "The guest's");
        } else {
            ExpectGuestsBooks(game, guest, guestBefore, expected);
        }
    };

    if (choice.merge == Merge::Unasked) {
        LogInToANewSocialAccount(game, guest);
        ExpectTheGuestsOwnAnswer(game, call, guest);
        ExpectTheGuestsBooksAfterTheReturn(game, call, choice.answeredAfterTheReturn, guest, booked, clean,
                                           expectGuestsBooks);
        return;
    }

    LogInToSocial(game);
    const int social = game.Player().GetUserId();
    ASSERT_NE(social, guest);
    const Row socialBefore = RowOf(game.Backend().BooksOf(social));
    const int socialMapLevel = game.Player().GetMapLevel();

    if (choice.merge == Merge::No) {
        const bool answeredFirst = call.answeredWhileTheMergeAsks && EndTheHeldCall(game, call);
        if (answeredFirst) {
            WatchTheSocialAccount(game, social, socialMapLevel);
        }
        game.Tap(choice.button);
        game.WaitUntilGone("mapSettings");
        game.FindWayToMap();
        if (socialPlays && call.socialWhileHeld) {
            call.social(game);
        }
        if (!answeredFirst && EndTheHeldCall(game, call)) {
            WatchTheSocialAccount(game, social, game.Player().GetMapLevel());
        }
        game.Settle();
        ExpectScreenAgreesWithBooks(game);
        if (socialPlays && !call.socialWhileHeld) {
            call.social(game);
        }
        if (socialPlays && call.socialTriesAgain) {
            Again(game, call.social);
        }
        game.Backend().Heal();
        game.FindWayToMap();
        ExpectScreenAgreesWithBooks(game);
        for (const bool restarted : {false, true}) {
            SCOPED_TRACE(restarted ? "after a restart" : "in the same run");
            EXPECT_EQ(game.Player().GetUserId(), social);
            expectGuestsBooks(booked);
            ExpectBooks(game, social, socialBefore,
                        restarted ? Sum(socialClean.change, socialClean.returned) : socialClean.change,
                        "The social account's");
            ExpectOpen(game, call, guest, true, "the guest's");
            ExpectOpen(game, call, social, false, "the social account's");
            if (!restarted) {
                QuitAndReturn(game);
                ExpectScreenAgreesWithBooks(game);
            }
        }
        return;
    }

    // The answer comes while the social account is in, and then the player goes back to the guest; or it comes once
    // the guest is back.
    if (!choice.answeredAfterTheReturn && EndTheHeldCall(game, call)) {
        WatchTheSocialAccount(game, social, socialMapLevel);
    }
    game.Settle();
    game.Tap(choice.button);
    game.WaitUntil([&] { return game.Player().GetUserId() == guest && game.IsIn(core::Scene::WorldMap); },
                   "the guest's map");
    if (choice.answeredAfterTheReturn) {
        ExpectTheGuestsOwnAnswer(game, call, guest);
    }
    ExpectBooks(game, social, socialBefore, Row{}, "The social account's");
    ExpectTheGuestsBooksAfterTheReturn(game, call, choice.answeredAfterTheReturn, guest, booked, clean,
                                       expectGuestsBooks);
    ExpectBooks(game, social, socialBefore, Row{}, "The social account's");
}

// Once back in the guest's account, the guest's answer lands on the guest's screen as if it had never been away: the
// counters and the no-ads flag are the guest's books, without a visit or a reading to bring them there.
void AccountSwitch::ExpectTheGuestsOwnAnswer(GameDriver& game, const CallOnItsWay& call, int guest) {
    game.Settle();
    if (!EndTheHeldCall(game, call)) {
        return;
    }
    game.Settle();
    game.Wait(2s);
    ASSERT_EQ(game.Player().GetUserId(), guest);
    ExpectScreenAgreesWithBooks(game);
    EXPECT_EQ(game.Player().GetIsAdDisable(), game.Backend().BooksOf(guest).adsDisabled) << "The no-ads flag";
    game.Wait(1min);
    ExpectScreenAgreesWithBooks(game);
}

void AccountSwitch::ExpectTheGuestsBooksAfterTheReturn(GameDriver& game, const CallOnItsWay& call,
                                                       bool answeredAfterTheReturn, int guest, const Row& booked,
                                                       const Clean& clean,
                                                       const std::function<void(const Row&)>& expectGuestsBooks) {
    // An answer that lands while the guest is back delivers at once what one that lands elsewhere leaves owed.
    const bool owedUntilPressed = call.owedUntilPressed && !answeredAfterTheReturn;
    game.Backend().Heal();
    game.FindWayToMap();
    ExpectScreenAgreesWithBooks(game);
    expectGuestsBooks(booked);
    ExpectOpen(game, call, guest, owedUntilPressed, "the guest's");

    QuitAndReturn(game);
    ASSERT_EQ(game.Player().GetUserId(), guest);
    ExpectScreenAgreesWithBooks(game);
    ExpectOpen(game, call, guest, owedUntilPressed, "the guest's");
    Row expected = Sum(booked, clean.returned);
    if (call.next != nullptr) {
        // Nothing is owed any more, or what is owed comes with the press: the next heart is paid for like the first.
        call.next(game);
        game.Settle();
        ExpectScreenAgreesWithBooks(game);
        if (!owedUntilPressed) {
            expected = Sum(expected, booked);
        }
        ExpectOpen(game, call, guest, false, "the guest's");
    }
    expectGuestsBooks(expected);
    ExpectOpen(game, call, guest, call.next == nullptr && owedUntilPressed, "the guest's");
    EXPECT_EQ(game.Player().GetIsAdDisable(), game.Backend().BooksOf(guest).adsDisabled) << "The no-ads flag";
}

INSTANTIATE_TEST_SUITE_P(EachMoneyRoad, AccountSwitch, testing::ValuesIn(Switches()),
                         testing::PrintToStringParamName());

// A quit, or a merge that hangs past the waiting cover, on the way into a social account that was opened this very
// minute: the next start does not enter the empty account, and the guest's progress is the player's.
struct WayIn {
    const char* name;
    // The login call that is held: the login by the token, or the merge after it.
    int login;
    // What happens to it once the game is gone: booked at last, or never.
    bool booked;
    void (*meanwhile)(GameDriver&) = [](GameDriver&) {};

    friend void PrintTo(const WayIn& way, std::ostream* out) { *out << way.name; }
};

const WayIn kWaysIn[] = {
    {"TheMergeIsNeverBooked", 2, false},
    {"TheMergeIsBookedAfterTheQuit", 2, true},
    {"TheMergeHangsPastTheCover", 2, false, [](GameDriver& game) { game.Wait(kPastPatience); }},
    {"TheLoginByTheTokenIsNeverBooked", 1, false},
    {"TheLoginByTheTokenIsBookedAfterTheQuit", 1, true},
};

class QuitOnTheWayIntoANewAccount : public testing::TestWithParam<WayIn> {};

TEST_P(QuitOnTheWayIntoANewAccount, LeavesTheGuestsProgressWithThePlayer) {
    const WayIn& way = GetParam();
    GameDriver game(test::Roads().front().Options());
    game.TolerateFailedCalls();
    game.Backend().Seed([](Books& books) {
        books.levelsCompleted = 6;
        books.tutorialStep = 5;
        books.balances.coins = 120;
        books.balances.hearts = 5;
    });
    game.LogInAsGuest();

    game.Backend().Hold(test::rpc::kLogin);
    game.Backend().TreatOnly(test::rpc::kLogin, way.login);
    game.Tap("mapTopBar/settings");
    game.Tap("mapSettings/social");
    game.Tap("loginSheet/accept");
    game.WaitUntil([&] { return game.Backend().HeldCount() == 1; }, "the held login");
    way.meanwhile(game);
    game.Quit();
    if (way.booked) {
        game.Backend().Heal();
    } else {
        game.Backend().FailOne(0);
        game.Backend().Heal();
    }

    QuitAndReturn(game);
    EXPECT_EQ(game.Player().GetLevel(), 6);
    EXPECT_EQ(game.Backend().BooksOf(game.Player().GetUserId()).levelsCompleted, 6);
    ExpectScreenAgreesWithBooks(game);
}

INSTANTIATE_TEST_SUITE_P(EachWay, QuitOnTheWayIntoANewAccount, testing::ValuesIn(kWaysIn),
                         testing::PrintToStringParamName());

// Where something outside the game cuts the journal short while a heart is owed: how much of the text it leaves.
struct Cut {
    const char* name;
    std::size_t (*kept)(const std::string& journal);

    friend void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.name; }
};

std::size_t InsideTheHeart(const std::string& journal, std::string_view from) {
    const std::size_t heart = journal.find("\"heart\":");
    const std::size_t at = journal.find(from, heart);
    return at == std::string::npos ? heart : at;
}

const Cut kCuts[] = {
    {"AfterTheHeartsRecord", [](const std::string& journal) { return journal.size() - 2; }},
    // The key survives, and so the heart is known to be owed, whatever its body said.
    {"ThroughTheHeartsBody", [](const std::string& journal) { return InsideTheHeart(journal, "\"stage\""); }},
    {"RightAfterTheHeartsKey",
     [](const std::string& journal) { return InsideTheHeart(journal, "\"heart\":") + std::strlen("\"heart\":"); }},
};

class DamagedJournal : public testing::TestWithParam<Cut> {};

// Something outside the game cuts the journal short while a heart is owed: the record is read as far as it goes, and
// the heart comes without a second charge.
TEST_P(DamagedJournal, KeepsWhatCanBeReadAndOwesTheHeartOnce) {
    const Road& road = *std::ranges::find(test::Roads(), std::string_view("HeartForCoins"), &Road::name);
    const Survey survey = SurveyOf(road);
    const auto credits =
        std::ranges::count(survey.calls, std::string(test::rpc::kUpdateBalance), &std::pair<std::string, int>::first);
    GameDriver game(road.Options());
    game.TolerateFailedCalls();
    game.TolerateInLog("damaged");
    road.approach(game);
    const Ledger ledger(game.Backend());
    // The heart's credit, the last balance change of the road.
    game.Backend().Hold(test::rpc::kUpdateBalance);
    game.Backend().TreatOnly(test::rpc::kUpdateBalance, static_cast<int>(credits));
    road.TryToWalk(game);
    const std::string key = fmt::format("MoneyJournal.{}", game.Player().GetUserId());
    game.Quit();
    game.Backend().FailOne(0);
    game.Backend().Heal();
    {
        engine::Preferences preferences(game.DataDir());
        const std::string journal = preferences.GetString(key).value_or("");
        ASSERT_TRUE(journal.find("\"heart\"") != std::string::npos) << journal;
        preferences.SetString(key, journal.substr(0, GetParam().kept(journal)));
        preferences.Save();
    }

    QuitAndReturn(game);
    road.again(game);
    game.Settle();
    for (const Row& unbooked : GoodsUnbooked(Match(ledger.Changes(), survey, false), survey)) {
        ADD_FAILURE() << "Pressed again, and still not booked: " << Describe(unbooked);
    }
    ExpectExactBooks(road, ledger.Changes(), survey, false);
    ExpectScreenAgreesWithBooks(game);
    EXPECT_TRUE(game.Log().Has("is damaged"));
}

INSTANTIATE_TEST_SUITE_P(Cuts, DamagedJournal, testing::ValuesIn(kCuts), testing::PrintToStringParamName());

// A player who sends, with the game's own gateway, what the game never sends books nothing: no real money credited
// by word, and so no cash-out of it either.
TEST(HostileUpdates, BookNothing) {
    GameDriver game(test::Roads().front().Options());
    game.TolerateFailedCalls();
    game.LogInAsGuest();
    const Ledger ledger(game.Backend());
    auto& client = game.Service<core::Client>();
    using core::TypeBalance;
    using core::TypeCurrency;
    const std::tuple<TypeCurrency, TypeBalance, int> updates[] = {
        {TypeCurrency::REAL_CURRENCY, TypeBalance::PER_LEVEL, 2'000'000},
        {TypeCurrency::PREMIUM_CURRENCY, TypeBalance::PER_LEVEL, 10},
        {TypeCurrency::REAL_CURRENCY, TypeBalance::PER_SCRATCH_CARD, 2'000'000},
        {TypeCurrency::COIN_CURRENCY, TypeBalance::PER_IN_APP, 5000},
        {TypeCurrency::HEART_CURRENCY, TypeBalance::GENERATE_HEART, 5},
        {TypeCurrency::COIN_CURRENCY, TypeBalance::WITHHDRAWA, 1},
    };
    for (const auto& [currency, type, amount] : updates) {
        client.UpdateBalance(game.Player().Life(), currency, type, amount, {});
    }
    game.Settle();
    client.CreateCashOutTicket(game.Player().Life(), TypeCurrency::REAL_CURRENCY, 2'000'000, 1, "ada@example.com", {});
    game.Settle();
    for (const Row& change : ledger.Changes()) {
        ADD_FAILURE() << "Booked: " << Describe(change);
    }
    ExpectScreenAgreesWithBooks(game);
}

// The credits that the walk of a road ends in, which nothing that the player can do asks for again: a video's coins
// or points, a heart that has been paid for.

const Road& RoadNamed(std::string_view name) {
    const auto found = std::ranges::find(test::Roads(), name, &Road::name);
    if (found == test::Roads().end()) {
        throw std::logic_error(fmt::format("There is no road {}", name));
    }
    return *found;
}

// The number of the road's last balance update among the calls of that method: the credit that its walk ends in.
int LastUpdateOf(const Survey& survey) {
    int last = 0;
    for (const auto& [method, ordinal] : survey.calls) {
        if (method == rpc::kUpdateBalance) {
            last = std::max(last, ordinal);
        }
    }
    return last;
}

void ExpectNoStrays(const Matching& matching) {
    for (const Row& stray : matching.strays) {
        ADD_FAILURE() << "Booked, but not by the road, or more than the road allows: " << Describe(stray);
    }
}

// Where the credit of a watched video is asked for again, once its first call has failed or hung. At the return the
// login and the map visit both ask; the other ways leave only one of them to ask, or have the first call still out
// when the map asks: it must not go a second time beside it.
enum class Reask { AtTheReturn, AtTheLoginBeforeTheMap, AtTheNextMapVisit, AtAMapVisitWhileItsCallIsOut };

struct VideoFault {
    const char* name;
    // Held until the game has been killed, and then never booked; otherwise it fails at once.
    bool hangs;
    Reask reask = Reask::AtTheReturn;
};

constexpr VideoFault kVideoFaults[] = {
    {"TheCreditFails", false},
    {"TheCreditHangsUntilTheGameIsKilled", true},
    {"TheCreditFailsAndTheMapIsVisitedAgain", false, Reask::AtTheNextMapVisit},
    {"TheCreditHangsUntilTheGameIsKilledAndTheReturnStaysOnTheLevel", true, Reask::AtTheLoginBeforeTheMap},
    {"TheCreditHangsWhileTheMapIsVisitedAgain", true, Reask::AtAMapVisitWhileItsCallIsOut},
};

struct VideoJourney {
    const char* road;
    const VideoFault* fault;

    friend void PrintTo(const VideoJourney& journey, std::ostream* out) {
        *out << journey.road << '_' << journey.fault->name;
    }
};

std::vector<VideoJourney> VideoJourneys() {
    std::vector<VideoJourney> journeys;
    for (const char* road : {"FreeCoins", "EarnMoreCoins", "DoubledReward", "PointsForAVideo"}) {
        for (const VideoFault& fault : kVideoFaults) {
            journeys.push_back({road, &fault});
        }
    }
    return journeys;
}

// A new map scene, as a player makes one by going into the next level and back.
void VisitTheMapAgain(GameDriver& game) {
    game.FindWayToMap();
    game.StartLevel(1);
    game.FindWayToMap();
    game.Settle();
}

class VideoCreditSweep : public testing::TestWithParam<VideoJourney> {};

TEST_P(VideoCreditSweep, WhatAWatchedVideoPaysForIsBookedAtTheNextVisit) {
    const Road& road = RoadNamed(GetParam().road);
    const VideoFault& fault = *GetParam().fault;
    const Survey survey = SurveyOf(road);
    const int credit = LastUpdateOf(survey);
    ASSERT_GT(credit, 0);

    GameDriver game(road.Options());
    game.TolerateFailedCalls();
    road.approach(game);
    const Ledger ledger(game.Backend());
    if (fault.hangs) {
        game.Backend().Hold(rpc::kUpdateBalance);
    } else {
        game.Backend().Fail(rpc::kUpdateBalance);
    }
    game.Backend().TreatOnly(rpc::kUpdateBalance, credit);
    road.TryToWalk(game);
    switch (fault.reask) {
        case Reask::AtTheReturn:
        case Reask::AtTheLoginBeforeTheMap:
            if (fault.hangs) {
                game.Wait(kPastPatience);
                game.Quit();
                ASSERT_EQ(game.Backend().HeldCount(rpc::kUpdateBalance), 1);
                game.Backend().FailOne(0);
            } else {
                game.Backend().Heal();
                EXPECT_NO_THROW(game.FindWayToMap());
                ExpectScreenAgreesWithBooks(game);
            }
            game.Backend().Heal();
            if (fault.reask == Reask::AtTheReturn) {
                EXPECT_NO_THROW(QuitAndReturn(game));
                ExpectScreenAgreesWithBooks(game);
            } else {
                engine::Preferences(game.DataDir()).SetInt(core::LoginFlow::GuestTokenKey, 1);
                game.Launch();
                game.WaitUntil([&game] { return game.IsIn(core::Scene::Level); }, "the return to the level");
                game.Wait(3s);
                game.Settle();
            }
            break;
        case Reask::AtTheNextMapVisit:
            game.Backend().Heal();
            EXPECT_NO_THROW(VisitTheMapAgain(game));
            break;
        case Reask::AtAMapVisitWhileItsCallIsOut:
            EXPECT_NO_THROW(VisitTheMapAgain(game));
            ASSERT_EQ(game.Backend().HeldCount(rpc::kUpdateBalance), 1);
            game.Backend().Heal();
            game.Settle();
            ExpectScreenAgreesWithBooks(game);
            break;
    }

    // No first call of these was booked before the credit was asked for again, so none may be booked twice.
    const Matching matching = Match(ledger.Changes(), survey, false);
    ExpectNoStrays(matching);
    for (const Row& change : survey.walk) {
        EXPECT_TRUE(IsBooked(change, matching)) << "Watched for, and never booked: " << Describe(change);
    }
}

INSTANTIATE_TEST_SUITE_P(Videos, VideoCreditSweep, testing::ValuesIn(VideoJourneys()),
                         testing::PrintToStringParamName());

// With hearts to spare, the player buys the next one at the map's counter.
void BuyAHeartAtTheCounter(GameDriver& game) {
    game.FindWayToMap();
    game.Tap("hearts");
    game.Tap("buyHearts/buy");
    game.Wait(3s);
}

// What else happens while a heart's credit hangs; the credit then fails, unbooked.
struct HeartTrouble {
    const char* name;
    void (*meanwhile)(GameDriver&);
};

constexpr HeartTrouble kHeartTroubles[] = {
    {"AStorePackBringsHearts",
     [](GameDriver& game) {
         game.FindWayToMap();
         game.Tap("mapTopBar/coins");
         game.BuyPack("Intelligent");
         game.FindWayToMap();
     }},
    {"ThePhonesClockIsSetBackAnHour",
     [](GameDriver& game) {
         game.SetPhoneClock(engine::Clock::Current().UtcNow() - 1h);
         game.SkipAhead(kHeartGrows);
         game.Wait(2s);
     }},
    {"OnlyTheBackendsClockRuns", [](GameDriver& game) { game.Backend().Advance(kHeartGrows); }},
};

class HeartsInDoubt : public testing::TestWithParam<HeartTrouble> {};

TEST_P(HeartsInDoubt, AHeartThatOtherHeartsCanExplainIsOwedAndComesWithoutASecondCharge) {
    const Road& road = RoadNamed("HeartForCoins");
    Survey survey = SurveyOf(road);
    const int credit = LastUpdateOf(survey);
    ASSERT_GT(credit, 0);
    {
        // What the trouble books by itself.
        GameDriver alone(road.Options());
        road.approach(alone);
        const Ledger ledger(alone.Backend());
        GetParam().meanwhile(alone);
        alone.Settle();
        const std::vector<Row> besides = ledger.Changes();
        survey.walk.insert(survey.walk.end(), besides.begin(), besides.end());
    }

    GameDriver game(road.Options());
    game.TolerateFailedCalls();
    road.approach(game);
    const Ledger ledger(game.Backend());
    game.Backend().Hold(rpc::kUpdateBalance);
    game.Backend().TreatOnly(rpc::kUpdateBalance, credit);
    road.TryToWalk(game);
    game.Wait(kPastPatience);
    GetParam().meanwhile(game);
    ASSERT_EQ(game.Backend().HeldCount(rpc::kUpdateBalance), 1);
    game.Backend().FailOne(0);
    game.Backend().Heal();
    game.Settle();
    EXPECT_NO_THROW(game.FindWayToMap());
    EXPECT_NO_THROW(QuitAndReturn(game));
    ExpectScreenAgreesWithBooks(game);

    // The player who has seen no heart come buys one again.
    EXPECT_NO_THROW(BuyAHeartAtTheCounter(game));
    game.Settle();
    const Matching matching = Match(ledger.Changes(), survey, road.creditMayComeTwice);
    ExpectNoStrays(matching);
    for (const Row& unbooked : GoodsUnbooked(matching, survey)) {
        ADD_FAILURE() << "Paid for, pressed again, and still not booked: " << Describe(unbooked);
    }
    ExpectScreenAgreesWithBooks(game);
}

INSTANTIATE_TEST_SUITE_P(Hearts, HeartsInDoubt, testing::ValuesIn(kHeartTroubles),
                         [](const auto& info) { return std::string(info.param.name); });

// The guest's login waits in vain for its advertising rules, and the player logs in socially from the boot screen.
// The rules that the later login was answered with are the ones that count, whenever the earlier answer comes.
TEST(AdRulesAcrossLogins, AnEarlierLoginsLateAnswerDoesNotReplaceTheLaterLoginsTable) {
    GameDriver game(test::Roads().front().Options());
    game.TolerateFailedCalls();
    const backend::Rules& rules = game.Backend().GetRules();
    ASSERT_GT(rules.interstitialEvery, 1);
    // A level that the backend's own table leaves without an interstitial.
    const int laterLevel = rules.firstInterstitialLevel + 1;
    game.Launch();
    const backend::Instant now = game.Backend().Now();
    game.Backend().Seed({backend::Identity::Kind::Social, game.Service<platform::SimulatedSocialLogin>().AccessToken()},
                        [now](Books& books) {
                            books.created = now - 24h;
                            books.tutorialStep = 5;
                            books.levelsCompleted = 30;
                        });
    game.Backend().Hold(rpc::kGetAdRules);
    game.Backend().TreatOnly(rpc::kGetAdRules, 1);
    game.Tap("boot/guest");
    game.WaitUntil([&game] { return game.Backend().HeldCount(rpc::kGetAdRules) == 1; }, "the guest's rules");
    game.Wait(kPastPatience);

    game.Backend().Distort(rpc::kGetAdRules, [laterLevel](google::protobuf::Message& answer) {
        auto& table = dynamic_cast<scratchCard::ResponseGetAdDto&>(answer);
        table.clear_ads();
        scratchCard::AdDto& rule = *table.add_ads();
        rule.set_id(1);
        rule.set_advlevel(laterLevel);
        rule.set_count(1);
    });
    game.Tap("boot/social");
    game.Tap("loginSheet/accept");
    game.Tap("merge/no");
    game.WaitForScene(core::Scene::WorldMap);
    const auto& ads = game.Service<core::AdsManager>();
    ASSERT_TRUE(ads.IsShowAdInLevel(laterLevel));

    game.Backend().ReleaseOne(0);
    game.Backend().Heal();
    game.Settle();
    EXPECT_TRUE(ads.IsShowAdInLevel(laterLevel)) << "The earlier login's rules have replaced the later login's";
    EXPECT_FALSE(ads.IsShowAdInLevel(rules.firstInterstitialLevel));
    game.FindWayToMap();
    ExpectScreenAgreesWithBooks(game);
}

TEST(HeartsAcrossAccounts, ACreditAnsweredAfterAnotherLoginChangesNothingOfTheNewAccount) {
    const Road& road = RoadNamed("HeartForCoins");
    const int credit = LastUpdateOf(SurveyOf(road));
    ASSERT_GT(credit, 0);

    GameDriver game(road.Options());
    game.TolerateFailedCalls();
    road.approach(game);
    const backend::Identity social{backend::Identity::Kind::Social,
                                   game.Service<platform::SimulatedSocialLogin>().AccessToken()};
    game.Backend().Seed(social, [](Books& books) {
        books.levelsCompleted = 30;
        books.balances.coins = 777;
        books.balances.hearts = 3;
    });
    game.Backend().Hold(rpc::kUpdateBalance);
    game.Backend().TreatOnly(rpc::kUpdateBalance, credit);
    game.Tap("win/next");
    game.Tap("buyHearts/buy");
    game.WaitUntil([&game] { return game.Backend().HeldCount(rpc::kUpdateBalance) == 1; }, "the heart's credit");

    // Another account comes in, and then the credit of the first is booked and answered.
    const int firstAccount = game.Player().GetUserId();
    game.Service<core::LoginFlow>().LogInSocially();
    game.Tap("loginSheet/accept");
    game.WaitUntil([&game, firstAccount] { return game.Player().GetUserId() != firstAccount; }, "the other account");
    game.FindWayToMap();
    const int newAccount = game.Player().GetUserId();
    game.Backend().Heal();
    game.Settle();

    ASSERT_EQ(game.Player().GetUserId(), newAccount);
    ExpectScreenAgreesWithBooks(game);
}

}  // namespace
