/*
 * Checks how a level finds its words, opens their letters and tells when it is complete, on small
 * crosswords built by hand. Each word holds its own letter for a shared cell, so finding one word
 * leaves the crossing letter of another closed until a further call opens it. Life guards the
 * listeners that words call when they open.
 */
#include <gmock/gmock.h>

#include "core/levels/LevelData.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the engine's lifetime.
struct Life {
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    // The guard copies the shared flag, so it works on after its Life is gone: a temporary Life()
    // counts as alive for good, because nobody can clear its flag.
    [[nodiscard]] WordData::Handler Guard(WordData::Handler handler) const {
        return [alive = alive, handler = std::move(handler)](WordData& word) {
            if (*alive) {
                handler(word);
            }
        };
    }
};

// The cell is a copy that moves one step along the chosen member for each letter: Down(u"COWS", 0,
// 0) fills rows 0 to 3 of column 0.
WordData Word(std::u16string_view text, LetterPositionData cell, int LetterPositionData::* direction) {
    WordData word;
    for (const char16_t symbol : text) {
        word.letters.push_back({.column = cell.column, .row = cell.row, .symbol = symbol});
        ++(cell.*direction);
    }
    return word;
}

WordData Across(std::u16string_view text, int row, int column) {
    return Word(text, {row, column}, &LetterPositionData::column);
}

WordData Down(std::u16string_view text, int row, int column) {
    return Word(text, {row, column}, &LetterPositionData::row);
}

template <typename... Words>
LevelData LevelOf(Words... words) {
    LevelData level{.level = 7, .backgroundId = "meadow"};
    (level.words.push_back(std::move(words)), ...);
    return level;
}

LevelData CatAndCows() {
    return LevelOf(Across(u"CAT", 0, 0), Down(u"COWS", 0, 0));
}

TEST(LevelData, FindsAWordOnceInAnyCaseAndItsTwinNext) {
    LevelData level = LevelOf(Across(u"CAT", 0, 0), Down(u"CAT", 0, 0));
    EXPECT_EQ(level.CheckWord("ca", false), nullptr);
    EXPECT_EQ(level.CheckWord("cat", true), &level.words[0]);
    // The first CAT is already found, so the search goes on to its twin; a third try finds
    // nothing.
    EXPECT_EQ(level.CheckWord("Cat", false), &level.words[1]);
    EXPECT_EQ(level.CheckWord("CAT", false), nullptr);
    EXPECT_TRUE(level.words[0].IsSavedWord());
    EXPECT_FALSE(level.words[1].IsSavedWord());
    EXPECT_TRUE(level.ContainsInCurrentLevel("cat"));
}

TEST(LevelData, KnowsWhereItsWordsLie) {
    const LevelData level = CatAndCows();
    using Cell = LetterPositionData;
    EXPECT_THAT(level.GetLettersPosition("cat"), ElementsAre(Cell{0, 0}, Cell{0, 1}, Cell{0, 2}));
    EXPECT_THAT(level.GetLettersPosition("cow"), IsEmpty());
    // The highest row in use, counted from 0, and not the number of rows: COWS fills rows 0 to 3.
    EXPECT_EQ(level.GetMaxRowCount(), 3);
    EXPECT_EQ(level.GetMaxColumnCount(), 2);
}

TEST(LevelData, AFoundWordOpensTheLetterThatCrossesIt) {
    LevelData level = CatAndCows();
    level.ChangeLettersState(*level.CheckWord("cat", false), LetterState::OPEN);
    // Both letters C are open now, so the cell offers none. The O of COWS is still closed.
    EXPECT_EQ(level.GetLetter({0, 0}), nullptr);
    EXPECT_EQ(level.GetLetter({1, 0}), &level.words[1].letters[1]);
    EXPECT_FALSE(level.IsComplete());
}

TEST(LevelData, ACoveredWordIsAnnouncedOnlyIfItStillHadClosedLetters) {
    for (const bool openCrossings : {false, true}) {
        // AX and TO together cover both cells of AT, but only two of the three of XOX, whose last
        // X lies in column 2.
        LevelData level = LevelOf(Down(u"AX", 0, 0), Down(u"TO", 0, 1), Across(u"AT", 0, 0), Across(u"XOX", 1, 0));
        int announced = 0;
        level.words[2].WordIsOpened(Life(), [&](WordData&) { ++announced; });
        for (const char* text : {"ax", "to"}) {
            const WordData* word = level.CheckWord(text, false);
            if (openCrossings) {
                level.ChangeLettersState(*word, LetterState::OPEN);
            }
        }
        EXPECT_EQ(level.CheckCompleteOtherWords(), openCrossings ? 0 : 2);
        EXPECT_EQ(announced, openCrossings ? 0 : 1);
        EXPECT_TRUE(level.words[2].IsOpened());
        EXPECT_FALSE(level.words[3].IsOpened());
    }
}

TEST(LevelData, BoostersAreOfferedOnlyWhatIsStillClosed) {
    LevelData level = CatAndCows();
    const auto first = [](int) { return 0; };
    // The function gets the number of words still closed and returns an index: 2 words give index
    // 1, the last.
    EXPECT_EQ(level.GetRandomWord([](int count) { return count - 1; }), &level.words[1]);
    EXPECT_EQ(level.GetTargetLetter({0, 0}).word, &level.words[0]);
    EXPECT_EQ(level.GetTargetLetter({2, 2}).letter, nullptr);

    level.CheckWord("cat", false);
    EXPECT_EQ(level.GetRandomWord(first), &level.words[1]);
    // CheckWord opened only CAT's own C, so the cell is now offered through COWS.
    EXPECT_EQ(level.GetTargetLetter({0, 0}).letter, &level.words[1].letters[0]);

    level.CheckWord("cows", false);
    EXPECT_EQ(level.GetRandomWord(first), nullptr);
    EXPECT_THROW((void)level.GetTargetLetter({0, 0}), std::logic_error);
}

TEST(LevelData, TheWheelHoldsEachLetterAsOftenAsAnyWordNeedsIt) {
    EXPECT_THAT(LevelOf(Across(u"ANT", 0, 0), Across(u"NEAT", 2, 0)).GetWheelLetters(),
                ElementsAre("A", "N", "T", "E"));
    // POOL needs two O, so the wheel holds two, side by side at the place where LOP brought in the
    // first.
    EXPECT_THAT(LevelOf(Across(u"LOP", 0, 0), Across(u"POOL", 2, 0)).GetWheelLetters(),
                ElementsAre("L", "O", "O", "P"));
}

TEST(LevelData, ACloneKeepsTheProgressButNeitherListenersNorTheSavedMark) {
    LevelData level = CatAndCows();
    level.CheckWord("cat", true);
    // Fails the test if the clone still calls the original's listener when it opens COWS.
    level.words[1].WordIsOpened(Life(), [](WordData&) { ADD_FAILURE(); });

    LevelData clone = level.Clone();
    clone.CheckWord("cows", false);
    EXPECT_TRUE(clone.IsComplete());
    EXPECT_FALSE(level.IsComplete());
    EXPECT_FALSE(clone.words[0].IsSavedWord());
    EXPECT_EQ(clone.level, 7);
    EXPECT_EQ(clone.backgroundId, "meadow");
}

TEST(WordData, AnnouncesEveryOpeningToThoseWhoStillListen) {
    WordData word = Across(u"CAT", 0, 0);
    int heard = 0;
    const Life second;
    // Runs first and ends the second listener's life, so the flag must be looked at for each call
    // and not once before the round.
    word.WordIsOpened(Life(), [&](WordData&) {
        ++heard;
        *second.alive = false;
    });
    word.WordIsOpened(second, [](WordData&) { ADD_FAILURE(); });
    word.SetOpened();
    word.SetOpened();
    EXPECT_EQ(heard, 2);
}

TEST(WordData, SpellsLettersBeyondTheEnglishAlphabet) {
    const WordData word = Across(u"Aé語", 0, 0);
    EXPECT_EQ(word.GetWord(), "Aé語");
    EXPECT_TRUE(word.MatchesIgnoringCase("aé語"));
    // The byte C3 is the first of the two that make é in UTF-8; half a character must not match.
    EXPECT_FALSE(word.MatchesIgnoringCase("a\xC3"));
}

}  // namespace
}  // namespace core
