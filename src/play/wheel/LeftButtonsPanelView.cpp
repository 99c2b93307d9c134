/*
 * Connects the shuffle button and the optional bonus-words button to their clicks. A shuffle is
 * only announced by a signal, and the wheel does the moving. Bonus words are requested for the
 * crossword's current level, and the answer ends in a popup or, when it is empty, in a notice.
 */
#include "play/wheel/LeftButtonsPanelView.h"

#include "core/audio/MusicManager.h"
#include "core/popups/PopupManager.h"
#include "core/popups/models/WordListModels.h"
#include "play/level/BaseCrosswordManager.h"

namespace play {

void LeftButtonsPanelView::Start() {
    _changeOrderLettersButton->OnClick(Life(), [this] { OnClickChangeOrderButton(); });
    if (_bonusWordsButton) {
        _bonusWordsButton->OnClick(Life(), [this] { OnClickBonusWordsButton(); });
    }
}

void LeftButtonsPanelView::SetButtonsState(bool value) {
    // Remembered as well as applied, because a shuffle that is still waiting reads it when it
    // ends.
    _isLocked = !value;
    _changeOrderLettersButton->SetInteractable(value);
    if (_bonusWordsButton) {
        _bonusWordsButton->SetInteractable(value);
    }
}

engine::Task<> LeftButtonsPanelView::OnClickChangeOrderButton() {
    // The click switches its own button off for as long as the letters travel.
    _changeOrderLettersButton->SetInteractable(false);
    PlayClick();
    Signals().Fire(core::ChangeOrderLettersOnWheelSignal{});
    co_await engine::Delay(core::ChangeOrderLettersOnWheelSignal::AnimationTime);
    // If SetButtonsState(false) came during the wait, the button stays off; a plain true here
    // would undo that lock.
    _changeOrderLettersButton->SetInteractable(!_isLocked);
}

void LeftButtonsPanelView::OnClickBonusWordsButton() {
    PlayClick();
    const int level = Services().Resolve<BaseCrosswordManager>().CurrentLevel();
    Services().Resolve<core::Client>().GetDictionaryByLevel(Life(), level,
                                                            [this](const auto& answer) { OnLoadedDictionary(answer); });
}

void LeftButtonsPanelView::OnLoadedDictionary(const geniusPoints::ResponseGet& answer) const {
    auto& popupManager = Services().Resolve<core::PopupManager>();
    // An empty answer stops here, so the popup opens with at least one word.
    if (answer.data().empty()) {
        popupManager.ShowNotice("No bonus words yet");
        return;
    }
    const auto model = std::make_shared<core::BonusWordsPopupModel>();
    for (const geniusPoints::UserWord& word : answer.data()) {
        model->AddWord(word);
    }
    popupManager.ShowPopup(core::PopupNames::BONUS_WORDS_POUP, model);
}

void LeftButtonsPanelView::PlayClick() const {
    Services().Resolve<core::MusicManager>().PlaySound(core::SoundsNames::MenuButtonClick);
}

}  // namespace play
