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

// Up to the request, which is then on its way.
void AskForCashOut(GameDriver& game) {
    game.Tap("mapTopBar/cash");
    game.Tap("paypal");
    game.EnterAmount("250");
    game.EnterEmail("ada@example.com");
    game.Tap("confirmEmail/confirm");
    game.Wait(3s);
}

struct CallOnItsWay {
    const char* name;
    const char* method;
    // Held calls of the method, from the guest's: 0 for all of them until the end.
    int held;
    // From the guest's map.
    void (*guest)(GameDriver&);
    // From the social account's map, while the guest's call is still held or once it has been answered.
    void (*social)(GameDriver&) = nullptr;
    bool socialWhileHeld = true;
    // Once the guest's call has been answered, the social account's own may still be on its way: the player who has
    // seen nothing come of it tries again.
    bool socialTriesAgain = false;
    // What the guest's steps book when nothing is held; if nothing is named, what they book in a game without a hold.
    Row books;

    friend void PrintTo(const CallOnItsWay& call, std::ostream* out) { *out << call.name; }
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

const CallOnItsWay kCallsOnTheirWay[] = {
    {"Payout", test::rpc::kCreateTicket, 0, [](GameDriver& game) { AskForCashOut(game); },
     [](GameDriver& game) { AskForCashOut(game); }, true, true,
     ChangeOf({{"cash", -25'000}, {"tickets", 1}, {"ticket amounts", 25'000}})},
    {"BalanceReading", test::rpc::kGetBalance, 1, [](GameDriver& game) { game.Player().ReadBalances(); }, nullptr, true,
     false, Row{}},
    {"CoinsCredit", test::rpc::kUpdateBalance, 1,
     [](GameDriver& game) { game.Player().ChangeCoins(25, core::TypeBalance::PER_LEVEL); }, nullptr, true, false,
     ChangeOf({{"coins", 25}})},
    {"GeniusPointsCredit", test::rpc::kUpdateBalance, 1,
     [](GameDriver& game) { game.Player().ChangeGP(25, core::TypeBalance::PER_LEVEL); }, nullptr, true, false,
     ChangeOf({{"genius points", 25}})},
    {"Trophies", test::rpc::kChargeTrophy, 1, [](GameDriver& game) { ToTheDailyTrophies(game, 7); },
     [](GameDriver& game) { ToTheDailyTrophies(game, 31); }, false, false, Row{}},
};

class AccountSwitch : public testing::TestWithParam<CallOnItsWay> {
protected:
    static void SeedPlayer(Books& books, backend::Instant created) {
        books.created = created;
        books.tutorialStep = 5;
        books.today = std::chrono::floor<std::chrono::days>(created + 24h);
        books.rewardCollectedToday = true;
        books.balances.cash = 60'000;
        books.balances.hearts = 5;
    }

    // The guest has played 6 levels, and the social account 30 on the day before.
    void Approach(GameDriver& game) {
        const backend::Instant now = game.Backend().Now();
        game.Backend().Seed([now](Books& books) {
            SeedPlayer(books, now);
            books.levelsCompleted = 6;
            books.balances.coins = 120;
            books.balances.geniusPoints = 120;
        });
        game.LogInAsGuest();
        game.Wait(3s);
        const std::string token = game.Service<platform::SimulatedSocialLogin>().AccessToken();
        game.Backend().Seed({backend::Identity::Kind::Social, token}, [now](Books& books) {
            SeedPlayer(books, now - 24h);
            books.levelsCompleted = 30;
            books.balances.coins = 7;
            books.balances.geniusPoints = 7;
        });
    }

    static void SwitchToSocial(GameDriver& game) {
        game.FindWayToMap();
        game.Tap("mapTopBar/settings");
        game.Tap("mapSettings/social");
        game.Tap("loginSheet/accept");
        game.Tap("merge/no");
        game.WaitUntilGone("mapSettings");
        game.FindWayToMap();
    }

    // What the guest's steps book when nothing is in the way.
    Row CleanChange(const CallOnItsWay& call) {
        GameDriver game(road.Options());
        Approach(game);
        const Row before = RowOf(game.Backend().PlayerBooks());
        call.guest(game);
        game.Wait(3s);
        game.Settle();
        return Difference(before, RowOf(game.Backend().PlayerBooks()));
    }

    const Road& road = *std::ranges::find(test::Roads(), std::string_view("CashOut"), &Road::name);
};

TEST_P(AccountSwitch, TheLateAnswerIsTheGuestsAndTheSocialAccountShowsItsOwnBooks) {
    const CallOnItsWay& call = GetParam();
    const Row booked = call.books == Row{} ? CleanChange(call) : call.books;
    GameDriver game(road.Options());
    game.TolerateFailedCalls();
    Approach(game);
    const int guest = game.Player().GetUserId();
    const Row guestBefore = RowOf(game.Backend().BooksOf(guest));

    game.Backend().Hold(call.method);
    if (call.held > 0) {
        game.Backend().TreatOnly(call.method, call.held);
    }
    call.guest(game);
    game.WaitUntil([&] { return game.Backend().HeldCount(call.method) > 0; }, "the guest's call");
    SwitchToSocial(game);
    const int social = game.Player().GetUserId();
    ASSERT_NE(social, guest);
    const Row socialBefore = RowOf(game.Backend().BooksOf(social));
    if (call.social != nullptr && call.socialWhileHeld) {
        call.social(game);
    }

    game.Backend().ReleaseOne(0);
    game.Settle();
    ExpectScreenAgreesWithBooks(game);
    if (call.social != nullptr && !call.socialWhileHeld) {
        call.social(game);
    }
    if (call.socialTriesAgain) {
        Again(game, call.social);
    }
    game.Backend().Heal();
    game.FindWayToMap();
    ExpectScreenAgreesWithBooks(game);
    const Row guestChange = Difference(guestBefore, RowOf(game.Backend().BooksOf(guest)));
    const Row socialChange = Difference(socialBefore, RowOf(game.Backend().BooksOf(social)));
    EXPECT_EQ(guestChange, booked) << "The guest's books: " << Describe(guestChange);
    EXPECT_EQ(socialChange, call.social != nullptr ? booked : Row{})
        << "The social account's books: " << Describe(socialChange);

    QuitAndReturn(game);
    EXPECT_EQ(game.Player().GetUserId(), social);
    ExpectScreenAgreesWithBooks(game);
}

INSTANTIATE_TEST_SUITE_P(EachMoneyRoad, AccountSwitch, testing::ValuesIn(kCallsOnTheirWay),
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

// Something outside the game cuts the journal short while a heart is owed: the record is read as far as it goes, and
// the heart comes without a second charge.
TEST(DamagedJournal, KeepsWhatCanBeReadAndOwesTheHeartOnce) {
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
        preferences.SetString(key, journal.substr(0, journal.size() - 2));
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
