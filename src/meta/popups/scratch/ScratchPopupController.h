#pragma once

#include "core/audio/MusicManager.h"
#include "core/player/BookedPrizes.h"
#include "core/popups/WaitingCover.h"
#include "core/popups/models/ScratchModels.h"
#include "meta/popups/scratch/ScratchPopupView.h"

namespace meta {

// The daily scratch card. The backend has chosen the prize; uncovering all nine cells collects it.
class ScratchPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::ScratchPopupView* view MEMBER _view REQUIRED)
    Q_PROPERTY(engine::Button* btnClose MEMBER _btnClose REQUIRED)
    // Shown only after the confirmation of a cash prize has failed.
    Q_PROPERTY(engine::Button* collectButton MEMBER _collectButton REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    void Show() override;
    void Hide() override;
    void OnBackKey() override;
    void OnDestroy() override;

private:
    enum class State { Scratching, Collecting, Unconfirmed, Collected };

    void SetState(State state);
    void OnAllEntered();
    void PlayWInSound();
    void OnClickedCollectButton();
    void CollectUnseen();
    void GiveUp();
    void ConfirmCash(engine::Action onConfirmed, engine::Action onFailure);
    void CollectCash();
    void Congratulate();
    void OnClickCloseButton();
    void OnAcceptClosePopup();
    void OnCancelClosePopup();

    engine::Injected<core::Client> _clientGRPC{this};
    engine::Injected<core::MusicManager> _musicManager{this};
    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::WaitingCover> _waitingCover{this};
    ScratchPopupView* _view = nullptr;
    engine::Button* _btnClose = nullptr;
    engine::Button* _collectButton = nullptr;

    std::shared_ptr<core::ScratchPopupModel> _model;
    std::vector<ScratchData> _rewards;
    ScratchData _prize;
    // Unless it is cash, the prize was booked with the card.
    core::BookedPrize _booked;
    State _state = State::Scratching;
};

}  // namespace meta
