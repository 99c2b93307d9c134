#include <array>
#include <mutex>

#include <gtest/gtest.h>

#include "core/login/LoginFlow.h"
#include "core/player/MoneyJournal.h"
#include "game/Roads.h"
#include "platform/simulated/SimulatedSocialLogin.h"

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
            books.unconfirmedCash,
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

struct VideoFault {
    const char* name;
    // Held until the game has been killed, and then never booked; otherwise it fails at once.
    bool hangs;
};

constexpr VideoFault kVideoFaults[] = {{"TheCreditFails", false}, {"TheCreditHangsUntilTheGameIsKilled", true}};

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

class VideoCreditSweep : public testing::TestWithParam<VideoJourney> {};

TEST_P(VideoCreditSweep, WhatAWatchedVideoPaysForIsBookedAtTheNextVisit) {
    const Road& road = RoadNamed(GetParam().road);
    const bool hangs = GetParam().fault->hangs;
    const Survey survey = SurveyOf(road);
    const int credit = LastUpdateOf(survey);
    ASSERT_GT(credit, 0);

    GameDriver game(road.Options());
    game.TolerateFailedCalls();
    road.approach(game);
    const Ledger ledger(game.Backend());
    if (hangs) {
        game.Backend().Hold(rpc::kUpdateBalance);
    } else {
        game.Backend().Fail(rpc::kUpdateBalance);
    }
    game.Backend().TreatOnly(rpc::kUpdateBalance, credit);
    road.TryToWalk(game);
    if (hangs) {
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
    EXPECT_NO_THROW(QuitAndReturn(game));
    ExpectScreenAgreesWithBooks(game);

    const Matching matching = Match(ledger.Changes(), survey, road.creditMayComeTwice);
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
