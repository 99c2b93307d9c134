#include <gtest/gtest.h>

#include "game/Roads.h"

namespace {

using backend::Balances;
using backend::TestBackend;
using test::GameDriver;
using test::Road;

struct Fault {
    const char* name;
    void (*strike)(TestBackend&, const std::string& method);
};

constexpr Fault kFaults[] = {
    {"ACallFails", [](TestBackend& backend, const std::string& method) { backend.Fail(method); }},
    {"ACallHangs", [](TestBackend& backend, const std::string& method) { backend.Hold(method); }},
    {"AnAnswerIsLost", [](TestBackend& backend, const std::string& method) { backend.LoseAnswer(method); }},
};

constexpr std::pair<const char*, int Balances::*> kBalances[] = {
    {"cash", &Balances::cash},
    {"coins", &Balances::coins},
    {"hearts", &Balances::hearts},
    {"genius points", &Balances::geniusPoints},
    {"light bulbs", &Balances::lightBulbs},
    {"targets", &Balances::targets},
    {"wands", &Balances::wands},
};

// What a road does when nothing goes wrong.
struct Survey {
    // Each with its number among the calls of its method.
    std::vector<std::pair<std::string, int>> calls;
    // Where the balances would be after all of its debits and none of its credits, and the other way round.
    Balances least;
    Balances most;
    backend::Books books;
};

Survey SurveyOf(const Road& road) {
    Survey survey;
    GameDriver game(road.Options());
    road.approach(game);
    survey.least = survey.most = game.Books().balances;
    game.Backend().ForgetCalls();
    game.Backend().Audit([&survey, last = survey.most](const backend::Books& books) mutable {
        for (const auto& [name, balance] : kBalances) {
            const int change = books.balances.*balance - last.*balance;
            (change < 0 ? survey.least : survey.most).*balance += change;
        }
        last = books.balances;
    });
    EXPECT_TRUE(road.TryToWalk(game)) << game.Log().Lines().back();

    std::vector<std::string> methods = game.Backend().Methods();
    std::ranges::sort(methods);
    for (std::map<std::string, int> counts; const std::string& method : methods) {
        survey.calls.emplace_back(method, ++counts[method]);
    }
    game.ExpectPlayable();
    survey.books = game.Books();
    return survey;
}

void ExpectNothingBookedTwice(const backend::Books& books, const Survey& survey) {
    for (const auto& [name, balance] : kBalances) {
        EXPECT_GE(books.balances.*balance, survey.least.*balance) << name;
        EXPECT_LE(books.balances.*balance, survey.most.*balance) << name;
    }
    EXPECT_LE(books.tickets.size(), survey.books.tickets.size());
    EXPECT_LE(books.levelsCompleted, survey.books.levelsCompleted);
    EXPECT_LE(books.challenge.trophiesToday, survey.books.challenge.trophiesToday);
}

using Journey = test::Journey<Fault>;

class FaultSweep : public testing::TestWithParam<Journey> {};

TEST_P(FaultSweep, ThePlayerIsNeverStuckAndNothingIsBookedTwice) {
    const auto [road, fault] = GetParam();
    Survey survey = SurveyOf(*road);
    ASSERT_FALSE(survey.calls.empty());
    if (!test::IsSoak()) {
        survey.calls = {survey.calls[survey.calls.size() / 2]};
    }
    for (const auto& [method, ordinal] : survey.calls) {
        SCOPED_TRACE(fmt::format("Call {} of {}", ordinal, method));
        GameDriver game(road->Options());
        game.TolerateFailedCalls();
        road->approach(game);
        fault->strike(game.Backend(), method);
        game.Backend().TreatOnly(method, ordinal);

        road->TryToWalk(game);
        EXPECT_NO_THROW(game.ExpectPlayable());
        // A call that has hung is answered at last, on another screen than the one that made it.
        if (game.Backend().HeldCount() > 0) {
            game.Backend().Heal();
            EXPECT_NO_THROW(game.FindWayToMap());
        }
        ExpectNothingBookedTwice(game.Books(), survey);
    }
    fmt::print("{} calls were struck\n", survey.calls.size());
}

INSTANTIATE_TEST_SUITE_P(Soak, FaultSweep, testing::ValuesIn(Journey::Through(kFaults)),
                         testing::PrintToStringParamName());

}  // namespace
