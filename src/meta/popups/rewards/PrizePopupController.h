#pragma once

#include "core/audio/MusicManager.h"
#include "core/popups/BasePopupController.h"
#include "hud/flights/FlyAnimationInvoker.h"
#include "meta/popups/rewards/PrizeTable.h"

namespace meta {

// A prize may lie over the card that it was scratched from, which goes with it.
void HideScratchCards(core::PopupManager& popupManager);

// What the level gift and the congratulation share: a prize's sound while it is shown, and its flight after.
class PrizePopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(hud::FlyAnimationInvoker* animationInvoker MEMBER _animationInvoker REQUIRED)

protected:
    template <class Model>
    static std::shared_ptr<Model> PrizeModelAs(const std::shared_ptr<core::BasePopupModel>& baseModel) {
        if (auto model = std::dynamic_pointer_cast<Model>(baseModel)) {
            return model;
        }
        throw std::invalid_argument(
            "[CongratulationPopupController] Model baseModel is don't downcast to AnimationPopupModel");
    }

    // Null for no prize.
    void Announce(const PrizeData* prize);
    void SendFlying(core::TypeCurrency currency, int count);

    engine::Injected<core::MusicManager> _musicManager{this};

private:
    hud::FlyAnimationInvoker* _animationInvoker = nullptr;
    bool _playsSound = false;
};

}  // namespace meta
