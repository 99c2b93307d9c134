#pragma once

#include <optional>

#include <protocol/scratch_card.pb.h>

#include "core/popups/BasePopupModel.h"
#include "engine/base/Event.h"

namespace core {

enum class ScratchCardType {
    DEFAULT = 0,
    DAILY = 1,
};

struct ScratchPopupModel : BasePopupModel {
    ScratchPopupModel(scratchCard::ResponseScratchCardDto scratchData, ScratchCardType type, bool winBackground,
                      engine::Action destroyCallback = {})
        : ScratchData(std::move(scratchData)),
          Type(type),
          IsShowWinBackground(winBackground),
          DestroyCallback(std::move(destroyCallback)) {}

    scratchCard::ResponseScratchCardDto ScratchData;
    ScratchCardType Type;
    bool IsShowWinBackground;
    // Runs when the popup itself is destroyed, which a hiding does not do.
    engine::Action DestroyCallback;
    // The answers that the balances had taken as the card was asked for. The backend booked its prize with the draw,
    // so an answer taken since may hold it already.
    std::optional<int> TakenAtDraw;
};

}  // namespace core
