#include "hud/scratch/DailyScratchCardOpener.h"

#include "core/popups/models/ScratchModels.h"

namespace hud {

void DailyScratchCardOpener::OnEnable() {
    _button->OnClick(WhileEnabled(), [this] { OnClick(); });
}

// Whether a card is left is told by the draw itself, since what a backend counts is its own business. A draw that
// fails says nothing: the button only waits for the next tap.
void DailyScratchCardOpener::OnClick() {
    _musicManager->PlaySound(core::SoundsNames::MenuButtonClick);
    const core::Waiting waiting = _waitingCover->ForAnswer();
    const auto showNoneLeft = Life().Guard([this] { ShowNoneLeft(); });
    // A card that has been drawn is the player's, so it is shown even if this screen has gone.
    const auto show = [&popups = *_popupManager, &player = *_player, showNoneLeft, waiting,
                       taken = _player->BalancesTaken()](const scratchCard::ResponseScratchCardDto& card) {
        waiting.End();
        if (card.payload_size() == 0) {
            showNoneLeft();
            popups.ShowNotice("A new scratch card will be here tomorrow!");
            return;
        }
        player.TakeBooking();
        auto model = std::make_shared<core::ScratchPopupModel>(card, core::ScratchCardType::DAILY, false);
        model->TakenAtDraw = taken;
        popups.ShowPopup(core::PopupNames::SCRATCH_SILVER_POPUP, model);
    };
    _client->GetDailyScratchCard(_popupManager->Life(), show, [waiting] { waiting.End(); });
}

}  // namespace hud
