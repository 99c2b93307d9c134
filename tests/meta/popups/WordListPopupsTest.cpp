/*
 * Opens the two word list popups in a freshly launched game with found words as their model, and
 * checks the texts and buttons they show.
 */
#include <gtest/gtest.h>

#include "support/game/FoundWords.h"
#include "support/game/GameDriver.h"

namespace {

using core::PopupNames;

TEST(WordListPopups, BonusWordsStandInOneLineOfCapitals) {
    test::GameDriver game;
    game.Launch();
    game.ShowPopup(PopupNames::BONUS_WORDS_POUP,
                   test::FoundWords<core::BonusWordsPopupModel>({{"cat", ""}, {"dog", ""}, {"owl", ""}}));
    EXPECT_EQ(game.Text("bonusWordsPopup/words"), "CAT, DOG, OWL");
    game.Tap("bonusWordsPopup/close");
    game.WaitUntilGone("bonusWordsPopup");
}

TEST(WordListPopups, TheDictionaryPagesBetweenItsEndsAndOpensAgainAtTheFirstWord) {
    test::GameDriver game;
    game.Launch();
    game.ShowPopup(PopupNames::DICTIONARY_POPUP, test::FoundWords<core::DictionaryPopupModel>(
                                                     {{"cat", "A pet."}, {"dog", "A friend."}, {"owl", "A <b>ird."}}));
    EXPECT_FALSE(game.CanTap("dictionaryPopup/previous"));
    game.Tap("dictionaryPopup/next");
    // Two steps reach the last of three words, where paging on must stop and not wrap round to the
    // first.
    game.Tap("dictionaryPopup/next");
    EXPECT_EQ(game.Text("dictionaryPopup/position"), "3 / 3");
    // The description holds an unclosed tag, which has to appear as typed and not be taken for
    // markup.
    EXPECT_EQ(game.Text("dictionaryPopup/description"), "A <b>ird.");
    EXPECT_FALSE(game.CanTap("dictionaryPopup/next"));
    game.Tap("dictionaryPopup/previous");
    EXPECT_EQ(game.Text("dictionaryPopup/word"), "dog");
    game.PressBack();

    // A shorter list follows a session left on the second word, so a position carried over would
    // lie past its end.
    game.ShowPopup(PopupNames::DICTIONARY_POPUP, test::FoundWords<core::DictionaryPopupModel>({{"art", "Beauty."}}));
    EXPECT_EQ(game.Text("dictionaryPopup/position"), "1 / 1");
    EXPECT_FALSE(game.CanTap("dictionaryPopup/previous"));
    EXPECT_FALSE(game.CanTap("dictionaryPopup/next"));
}

}  // namespace
