#include "hud/scratch/DailyScratchCardOpener.h"

#include "core/popups/models/ScratchModels.h"

namespace hud {

void DailyScratchCardOpener::OnEnable() {
    _button->OnClick(WhileEnabled(), [this] { OnClick(); });
    Refresh();
}

void DailyScratchCardOpener::Refresh() {
    _client->GetDailyScratchCardCount(_asking.Renew(), [this](const auto& cards) { ShowStock(cards.count()); });
}

// The backend is asked anew, because its day may have turned since the button was drawn.
void DailyScratchCardOpener::OnClick() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    const core::Waiting waiting = _waitingCover->ForAnswer(Life().Guard([this] { _asking.End(); }));
    _client->GetDailyScratchCardCount(_asking.Renew(), [this, waiting](const scratchCard::ResponseCountDto& cards) {
        ShowStock(cards.count());
        if (cards.count() > 0) {
            OnShowScratch(waiting);
        } else {
            waiting.End();
            _popupManager->ShowNotice("A new scratch card will be here tomorrow!");
        }
    });
}

// A card that has been drawn is the player's, so it is shown even if this screen has gone.
void DailyScratchCardOpener::OnShowScratch(const core::Waiting& waiting) {
    const auto show = [&popups = *_popupManager, refresh = Life().Guard([this] { Refresh(); }),
                       waiting](const scratchCard::ResponseScratchCardDto& card) {
        waiting.End();
        popups.ShowPopup(core::PopupNames::SCRATCH_SILVER_POPUP,
                         std::make_shared<core::ScratchPopupModel>(card, core::ScratchCardType::DAILY, false));
        refresh();
    };
    _client->GetDailyScratchCard(_popupManager->Life(), show);
}

}  // namespace hud
