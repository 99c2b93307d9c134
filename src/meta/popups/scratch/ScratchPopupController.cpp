/*
 * Takes the player from a drawn scratch card to a collected prize. Init reads the cells and the
 * prize, the view reports when all the cells are entered, and after the win animation the prize is
 * added, or confirmed with the backend if it is cash. _state guards this path: Collecting locks
 * the buttons, Unconfirmed offers another try at cash, and Collected means that nothing more is to
 * be paid. Hide settles whatever is still open according to that state.
 */
#include "meta/popups/scratch/ScratchPopupController.h"

#include <google/protobuf/util/json_util.h>

#include "core/CurrencyNames.h"
#include "core/popups/models/NoticeModels.h"
#include "core/popups/models/WinModels.h"
#include "core/signals/Signals.h"

namespace meta {
namespace {

using core::SoundsNames;
using core::TypeCurrency;

constexpr engine::Seconds kWinDuration{2};
constexpr engine::Seconds kCloseButtonDuration{0.5};

}  // namespace

void ScratchPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    _model = ModelAs<core::ScratchPopupModel>(baseModel);
    std::string answer;
    (void)google::protobuf::util::MessageToJsonString(_model->ScratchData, &answer);
    engine::Log::Info("[ScratchPopupController] {}", answer);
    _rewards = ParsePayload(_model->ScratchData);
    _prize = PrizeOf(_model->ScratchData);
    // When TakenAtDraw is set, the booking is based on it and not on what the player controller
    // holds now.
    _booked = _model->TakenAtDraw ? core::PrizeBookedOver(_prize.type, _prize.count, *_model->TakenAtDraw)
                                  : core::BookedPrize::From(_prize.type, _prize.count, *_playerController);
    SetState(State::Scratching);

    _view->Init(_rewards, _model->IsShowWinBackground);
    _view->OnScretchingItem().Subscribe(Showing(), [this] { _musicManager->PlaySound(SoundsNames::Scratching); });
    _view->OnAllEntered().Subscribe(Showing(), [this] { OnAllEntered(); });
    _btnClose->OnClick(Showing(), [this] { OnClickCloseButton(); });
    _collectButton->OnClick(Showing(), [this] { OnClickedCollectButton(); });
}

void ScratchPopupController::Show() {
    // Both shrink to nothing before the popup becomes active, so that neither is seen at full size
    // first. The close button grows only once the popup has finished growing.
    _transformPopup->SetScale(0);
    _btnClose->SetScale(0);
    SetActive(true);
    Animate(Transition(), *_transformPopup).Scale(_normalScale, _durationShow).Eased(_curvePopupShow);
    Animate(Transition(), *_btnClose).Scale(1, kCloseButtonDuration).Delayed(_durationShow);
    VignetteAnimation(1, _durationShow);
    Signals().Fire(core::ShowScretchPopupSignal{.isScretchPopupActive = true});
}

// The state becomes Collected before anything is paid, so a late answer to an earlier confirmation
// neither brings the collect button back nor opens the congratulation. If it was Collected
// already, nothing is paid here.
void ScratchPopupController::Hide() {
    // A prize that has been uncovered is the player's, whatever takes the card away.
    if (const State state = std::exchange(_state, State::Collected);
        state == State::Collecting || state == State::Unconfirmed) {
        CollectUnseen();
    } else if (state == State::Scratching) {
        GiveUp();
    }
    Animate(Transition(), *_btnClose).Scale(0, kCloseButtonDuration);
    Animate(Transition(), *_transformPopup).Scale(0, _durationHide).Eased(_curvePopupHide).OnComplete([this] {
        SetActive(false);
    });
    VignetteAnimation(0, _durationHide);
    Signals().Fire(core::ShowScretchPopupSignal{.isScretchPopupActive = false});
}

void ScratchPopupController::OnBackKey() {
    if (_btnClose->IsInteractable()) {
        OnClickCloseButton();
    }
}

void ScratchPopupController::OnDestroy() {
    if (_model) {
        engine::Invoke(_model->DestroyCallback);
    }
}

void ScratchPopupController::SetState(State state) {
    _state = state;
    _btnClose->SetInteractable(state == State::Scratching || state == State::Unconfirmed);
    _collectButton->SetActive(state == State::Unconfirmed);
}

// The close button is locked before the win plays. After the same 2 seconds as the animation, the
// prize is collected as if the collect button had been pressed.
void ScratchPopupController::OnAllEntered() {
    SetState(State::Collecting);
    _view->PlayWin(_prize, kWinDuration);
    PlayWInSound();
    engine::After(Showing(), kWinDuration, [this] { OnClickedCollectButton(); });
}

void ScratchPopupController::PlayWInSound() {
    if (_prize.type == TypeCurrency::COIN_CURRENCY) {
        _musicManager->PlayMusic(SoundsNames::CoinsWinScratch);
    } else if (_prize.type == TypeCurrency::REAL_CURRENCY) {
        _musicManager->PlaySoundWithLoop(SoundsNames::CashWinScratch);
    }
}

void ScratchPopupController::OnClickedCollectButton() {
    _musicManager->PlaySound(SoundsNames::ScratchOff);
    if (_prize.type == TypeCurrency::REAL_CURRENCY) {
        CollectCash();
    } else {
        core::AddBookedPrize(*_playerController, _booked);
        Congratulate();
    }
}

void ScratchPopupController::CollectUnseen() {
    if (_prize.type == TypeCurrency::REAL_CURRENCY) {
        _musicManager->StopSound();
        // No callbacks, as the card is going away; the balances are still set when the answer
        // comes.
        ConfirmCash({}, {});
        return;
    }
    if (_prize.type == TypeCurrency::COIN_CURRENCY) {
        _musicManager->PlayMusic(SoundsNames::GameMusic);
    }
    core::AddBookedPrize(*_playerController, _booked);
}

// The backend booked the prize with the card, cash alone excepted, and keeps it though the card was given up.
void ScratchPopupController::GiveUp() {
    if (_prize.type != TypeCurrency::REAL_CURRENCY) {
        core::AddBookedPrize(*_playerController, _booked);
    }
}

// The backend pays a prize once, however often it is confirmed.
void ScratchPopupController::ConfirmCash(engine::Action onConfirmed, engine::Action onFailure) {
    // The balances are replaced by the totals in the answer, not raised by the prize, so a second
    // answer does not count it twice.
    const auto onAnswer = [this, onConfirmed = std::move(onConfirmed)](const auto& balances) {
        _playerController->SetRealMoneyValue(balances.balancereal());
        _playerController->SetCoinsValue(balances.balancecoin());
        _playerController->SetHeartValue(balances.balanceheart());
        _playerController->SetGPValue(balances.balancegp());
        engine::Invoke(onConfirmed);
    };
    // Bound to Life() and not to Showing(), so an answer that comes after the card is hidden still
    // updates the player.
    _clientGRPC->ScratchConfirm(Life(), onAnswer, std::move(onFailure));
}

void ScratchPopupController::CollectCash() {
    SetState(State::Collecting);
    // Serves both the waiting cover and a failed call, so it may run twice or late; it acts only
    // while the state is still Collecting.
    const auto offerAgain = Showing().Guard([this] {
        if (_state == State::Collecting) {
            SetState(State::Unconfirmed);
        }
    });
    const auto congratulate = Showing().Guard([this] { Congratulate(); });
    const core::Waiting waiting = _waitingCover->ForAnswer(offerAgain);
    const auto onConfirmed = [waiting, congratulate] {
        // Outside the guarded part, so the wait is ended even if the card is no longer showing.
        waiting.End();
        congratulate();
    };
    ConfirmCash(onConfirmed, offerAgain);
}

// Taking the reward there hides this card too.
void ScratchPopupController::Congratulate() {
    // After a retry both confirmations may be answered; the second answer stops here.
    if (_state == State::Collected) {
        return;
    }
    SetState(State::Collected);
    const std::string income = core::FormatAmount(_prize.count, _prize.type);
    const auto model = std::make_shared<core::CongratulationPopupModel>(_prize.type, income, _prize.count);
    _popupManager->ShowPopup(core::PopupNames::CONGRATULATION_POPUP, model)
        .Then(
            Showing(), [] {},
            [this] {
                engine::Log::Warning("[ScratchPopupController] The prize cannot be shown");
                // In Collected both buttons are out of use, so the player could not leave the card
                // without this. Hide then pays nothing more.
                Close();
            });
}

void ScratchPopupController::OnClickCloseButton() {
    _musicManager->PlaySound(SoundsNames::MenuButtonClick);
    // An Unconfirmed prize needs no question, since Hide confirms it again.
    if (_state != State::Scratching) {
        Close();
        return;
    }
    // Only the card is put away while the question is open. The state stays Scratching, so a yes
    // leads Hide to GiveUp.
    SetActive(false);
    const auto question = std::make_shared<core::YesNoAlertPopupModel>();
    question->titleText =
        "If you close this out, you won't be able to play this Scratch Card later. Would you like to continue?";
    question->yesButtonCallback = Showing().Guard([this] { OnAcceptClosePopup(); });
    question->noButtonCallback = Showing().Guard([this] { OnCancelClosePopup(); });
    _popupManager->ShowPopup(core::PopupNames::YES_NO_ALERT_POPUP, question);
}

void ScratchPopupController::OnAcceptClosePopup() {
    _musicManager->PlaySound(SoundsNames::MenuButtonClick);
    Close();
}

void ScratchPopupController::OnCancelClosePopup() {
    _musicManager->PlaySound(SoundsNames::MenuButtonClick);
    SetActive(true);
    // A disabled cell empties itself, so the cells are filled again from _rewards. The foil is
    // whole once more, and the count of entered cells starts anew.
    _view->Init(_rewards, _model->IsShowWinBackground);
}

}  // namespace meta
