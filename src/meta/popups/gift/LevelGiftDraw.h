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

    void OnLoadedScratchCard(const scratchCard::ResponseScratchCardDto& data);
    void FailScratchLoad();
    engine::Task<> ConfirmCash(Gift gift);
    void OnConfirmedScratchcard(const scratchCard::ResponseUserBalanceDto& data, const Gift& model);
    Gift Wrap(core::TypeCurrency currency, std::string display, int amount) const;
    void Show(const Gift& gift, const core::BookedPrize& prize);

    engine::Injected<core::Client> _client{this};
    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::PopupManager> _popupManager{this};
    engine::Injected<core::MusicManager> _musicManager{this};
    core::LevelData _level;
};

}  // namespace meta
