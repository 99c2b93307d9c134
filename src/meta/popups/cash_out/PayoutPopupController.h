#pragma once

#include "core/audio/MusicManager.h"
#include "core/player/PlayerController.h"
#include "core/popups/BasePopupController.h"
#include "meta/popups/cash_out/ConversionTerms.h"

namespace meta {

// A step on one of the two roads to a payout, that of cash or that of genius points. The player can leave at any step.
class PayoutPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(engine::Button* closeButton MEMBER _closeButton REQUIRED)

protected:
    void Show() override;
    void OnBackKey() override { CloseCallback(); }
    virtual void CloseCallback();

    ConversionTerms Terms() const { return {*_client, *_balanceSettings}; }

    engine::Injected<core::Client> _client{this};
    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::BalanceSettings> _balanceSettings{this};

private:
    engine::Injected<core::MusicManager> _musicManager{this};
    engine::Button* _closeButton = nullptr;
};

}  // namespace meta
