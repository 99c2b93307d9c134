/*
 * Checks the rules of the daily challenge as plain calculations, without a game or a backend. The
 * tests cover the number of the day's level, how long that day lasts, which catches win trophies
 * and where the bird flies next. They are independent of one another, and most run through a table
 * of inputs and expected results.
 */
#include <gtest/gtest.h>

#include "play/daily/BirdRoute.h"
#include "play/daily/DailyChallengeCrosswordManager.h"
#include "play/daily/DailyChallengeProgressModel.h"

namespace {

using core::LetterPositionData;

// Lays three cells from first, moving by step each time: from {0, 2} with step {1, 0} come {0, 2},
// {1, 2} and {2, 2}. The letters get no symbols.
core::WordData ThreeLetters(LetterPositionData first, LetterPositionData step) {
    core::WordData word;
    for (int index = 0; index < 3; ++index) {
        word.letters.push_back({.column = first.column + index * step.column, .row = first.row + index * step.row});
    }
    return word;
}

// The year plays no part, and dates can share a number: 6 February gives 12, as 12 January would.
TEST(DailyRules, TheLevelIsTheDayTimesTheMonth) {
    using namespace std::chrono;
    EXPECT_EQ(play::DailyLevelNumber(2027y / January / 1), 1);
    EXPECT_EQ(play::DailyLevelNumber(2027y / February / 6), 12);
    EXPECT_EQ(play::DailyLevelNumber(2028y / December / 31), 372);
}

// A day lasts to its last millisecond on the backend's clock, and a day of the phone's clock is never judged by it;
// but one that the phone's date gave while the backend's clock was still being read lasts only if it is the backend's.
TEST(DailyRules, TheLevelsDayLastsUntilTheBackendsMidnight) {
    using namespace std::chrono;
    const sys_days march14 = 2025y / March / 14;
    // A day is held as the count of days since 1970 began.
    const int day = static_cast<int>(march14.time_since_epoch().count());
    enum Clock { Backend, Phone, PhoneAwaitingBackend };
    // An hour before the day tells the clocks apart: a day from the backend's clock goes on, while
    // one awaiting that clock ends, as the backend is still on 13 March. Without a backend time
    // nothing ends.
    const struct {
        Clock clock;
        std::optional<engine::UtcTime> backendNow;
        bool lasts;
    } cases[] = {
        {Backend, march14, true},
        {Backend, march14 + days(1) - milliseconds(1), true},
        {Backend, march14 + days(1), false},
        {Backend, march14 + days(40), false},
        {Backend, march14 - hours(1), true},
        {Backend, std::nullopt, true},
        {Phone, march14 + days(1), true},
        {PhoneAwaitingBackend, march14 + hours(23), true},
        {PhoneAwaitingBackend, march14 + days(1), false},
        {PhoneAwaitingBackend, march14 - hours(1), false},
        {PhoneAwaitingBackend, std::nullopt, true},
    };
    for (const auto& [clock, backendNow, lasts] : cases) {
        const play::ChallengeDay challenge{
            .day = day, .onBackendClock = clock == Backend, .awaitingBackend = clock == PhoneAwaitingBackend};
        EXPECT_EQ(challenge.LastsAt(backendNow), lasts)
            << (backendNow ? fmt::format("{} ms into 14 March", (*backendNow - march14).count()) : "no moment")
            << (clock == Backend ? ""
                : clock == Phone ? ", on the phone's day"
                                 : ", on the phone's day awaiting");
    }
}

// The thresholds form a set, so on short levels equal ones merge: one word gives one trophy and
// three words give two. The counter's maximum is the last threshold, not the number of words, so
// with 20 words it stops at 15.
TEST(DailyRules, TrophiesStandJustPastTheirShareOfTheWords) {
    const std::pair<int, std::set<int>> cases[] = {
        {1, {1}},       {3, {1, 2}},     {4, {1, 2, 3}},  {5, {2, 3, 4}},
        {8, {2, 4, 6}}, {10, {3, 5, 8}}, {12, {3, 5, 9}}, {20, {5, 9, 15}},
    };
    for (const auto& [words, thresholds] : cases) {
        const play::DailyChallengeProgressModel model(words);
        EXPECT_EQ(model.trophies, thresholds) << words << " words";
        EXPECT_EQ(model.maxSequenceCounter, *thresholds.rbegin()) << words << " words";
    }
}

TEST(DailyRules, TheBirdFollowsCrossingWordsAndAvoidsCellsThatAnyWordHasOpened) {
    constexpr LetterPositionData kAcross{0, 1};
    constexpr LetterPositionData kDown{1, 0};
    core::LevelData level;
    level.words.push_back(ThreeLetters({0, 0}, kAcross));
    level.words.push_back(ThreeLetters({0, 2}, kDown));
    level.words.push_back(ThreeLetters({5, 0}, kAcross));
    level.words.push_back(ThreeLetters({2, 2}, kAcross));
    level.words.push_back(ThreeLetters({7, 0}, kAcross));
    // The route is not told of words opened later yet answers by them, so it looks at this level
    // itself, which must outlive it.
    const play::BirdRoute route(level);
    EXPECT_EQ(route.FirstPerch(), (LetterPositionData{0, 0}));

    // Word 0 meets word 1 at {0, 2}, which is open by then, so the bird takes {1, 2}. Word 1
    // likewise leads past {2, 2} to {2, 3} in word 3. Nothing unfound crosses word 3, so the bird
    // goes to the first unfound word, at {5, 0}, then to {7, 0}, and at last has nowhere to go.
    const std::pair<int, std::optional<LetterPositionData>> steps[] = {
        {0, {{1, 2}}}, {1, {{2, 3}}}, {3, {{5, 0}}}, {2, {{7, 0}}}, {4, std::nullopt},
    };
    for (const auto& [found, perch] : steps) {
        level.words[found].SetOpened();
        EXPECT_EQ(route.NextPerch(), perch) << "after word " << found;
    }
}

}  // namespace
