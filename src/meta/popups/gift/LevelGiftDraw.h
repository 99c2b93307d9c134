#pragma once

#include "core/player/BookedPrizes.h"
#include "meta/popups/gift/LevelCongratulationPopupController.h"

namespace meta {

// Asks the backend for a level's gift and opens the gift popup with it over the win popup that drew it. A gift that is
// answered once the player has gone on from there is counted on the screen without its popup.
class LevelGiftDraw : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // The player is at the win for as long as stay lives. onAnswered runs once the draw has its answer, or its
    // failure, and the popup, if any, is on its way.
    void OnShowScratch(const core::LevelData& level, engine::LifetimeRef stay, engine::Action onAnswered);

private:
    using Gift = std::shared_ptr<LevelCongratulationPopupModel>;
    using Level = std::shared_ptr<const core::LevelData>;

    struct Draw {
        Level level;
        engine::LifetimeRef stay;
        engine::Action onAnswered;
        // The answers that the balances had taken as the draw went.
        int taken = 0;
    };

    void OnLoadedScratchCard(const scratchCard::ResponseScratchCardDto& data, const Draw& draw);
    void FailScratchLoad(const Draw& draw);
    engine::Task<> ConfirmCash(Gift gift, Draw draw);
    void OnConfirmedScratchcard(const scratchCard::ResponseUserBalanceDto& data, const Gift& model, const Draw& draw);
    static Gift Wrap(core::TypeCurrency currency, std::string display, const core::LevelData& level, int amount);
    void Show(const Gift& gift, const core::BookedPrize& prize, const Draw& draw);

    engine::Injected<core::Client> _client{this};
    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::PopupManager> _popupManager{this};
    engine::Injected<core::MusicManager> _musicManager{this};
};

}  // namespace meta
