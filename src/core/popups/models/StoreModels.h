#pragma once

#include <utility>

#include "core/popups/BasePopupModel.h"
#include "engine/base/Event.h"

namespace core {

struct InAppsPopupModel : BasePopupModel {};

// The reward that it offers comes from the balance settings.
struct FreeMoneyPopupModel : BasePopupModel {};

struct ErnMoreCoinsModel : BasePopupModel {};

// Each callback may be left empty. Their order is AdWatched, OnHaveHearts, CloseCallback.
struct BuyHeartsPopupModel : BasePopupModel {
    // At every hide of the popup.
    engine::Action CloseCallback;
    // When the video has paid, before the heart is asked for.
    engine::Action AdWatched;
    // Once, when a heart has been added.
    engine::Action OnHaveHearts;

    void NotifyOfReceivingHearts() {
        if (const auto notify = std::exchange(OnHaveHearts, {})) {
            notify();
        }
    }
};

}  // namespace core
