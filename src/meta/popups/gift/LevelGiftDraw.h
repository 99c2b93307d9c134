#pragma once

#include "core/player/BookedPrizes.h"
#include "meta/popups/gift/LevelCongratulationPopupController.h"

namespace meta {

// Asks the backend for a level's gift and opens the gift popup with it, also if the player has moved on meanwhile.
class LevelGiftDraw : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnShowScratch(const core::LevelData& level);

private:
    using Gift = std::shared_ptr<LevelCongratulationPopupModel>;
    using Level = std::shared_ptr<const core::LevelData>;

    void OnLoadedScratchCard(const scratchCard::ResponseScratchCardDto& data, const Level& level);
    void FailScratchLoad(const Level& level);
    engine::Task<> ConfirmCash(Gift gift);
    void OnConfirmedScratchcard(const scratchCard::ResponseUserBalanceDto& data, const Gift& model);
    static Gift Wrap(core::TypeCurrency currency, std::string display, const core::LevelData& level, int amount);
    void Show(const Gift& gift, const core::BookedPrize& prize);

    engine::Injected<core::Client> _client{this};
    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::PopupManager> _popupManager{this};
    engine::Injected<core::MusicManager> _musicManager{this};
};

}  // namespace meta
