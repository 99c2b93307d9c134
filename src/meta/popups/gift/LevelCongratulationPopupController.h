#pragma once

#include "core/levels/LevelData.h"
#include "core/settings/BalanceSettings.h"
#include "meta/popups/rewards/PrizePopupController.h"

namespace meta {

// EMPTY stands for no prize. The income is in the currency's units, which for cash are cents.
struct LevelCongratulationPopupModel : core::BasePopupModel {
    LevelCongratulationPopupModel(core::TypeCurrency rewardType, std::string displayIncome, core::LevelData levelData,
                                  int income)
        : typeCurrency(rewardType),
          displayIncome(std::move(displayIncome)),
          LevelData(std::move(levelData)),
          income(income) {}

    core::TypeCurrency typeCurrency;
    std::string displayIncome;
    core::LevelData LevelData;
    int income;
    engine::Action CollectCallBack;
};

struct LevelCongratulationData : PrizeData {
    explicit LevelCongratulationData(const core::DataRow& row);

    // Among the sprites of the amount's label.
    int spriteId;
    std::optional<engine::Color> color;
};

class LevelCongratulationPopupController;

class LevelCongratulationPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* winAmount MEMBER _winAmount REQUIRED)
    Q_PROPERTY(engine::Label* gpWin MEMBER _gpWin REQUIRED)
    Q_PROPERTY(engine::Picture* prizeImage MEMBER _prizeImage REQUIRED)
    // Opens on its flag and cues when the prize is out.
    Q_PROPERTY(engine::Animator* box MEMBER _box REQUIRED)
    Q_PROPERTY(engine::Button* collect MEMBER _collect REQUIRED)
    Q_PROPERTY(engine::Button* infoButton MEMBER _infoButton REQUIRED)
    Q_PROPERTY(engine::Button* closeInfoPanelButton MEMBER _closeInfoPanelButton REQUIRED)
    Q_PROPERTY(engine::Node* infoPanel MEMBER _infoPanel REQUIRED)
    Q_PROPERTY(engine::Node* prizeRoot MEMBER _prizeRoot REQUIRED)
    // What makes way for the info panel.
    Q_PROPERTY(engine::Node* popUpPrizeRoot MEMBER _popUpPrizeRoot REQUIRED)
    Q_PROPERTY(engine::Node* dollarParticle MEMBER _dollarParticle REQUIRED)

public:
    // The data is null for no prize.
    void Init(const LevelCongratulationData* data, LevelCongratulationPopupController& controller,
              const LevelCongratulationPopupModel& model);
    engine::Task<> InfoPanelAnimation(double endValue);
    // Collect takes no tap until the prize is out of its box, so that the player sees what it was.
    bool HasOpened() const { return _collect->IsInteractable(); }
    void OnOpened(engine::Action action);

private:
    void ShowPrize(const LevelCongratulationData& data, const std::string& displayIncome);
    void SwitchInfoPanel(engine::Button& button, bool open);

    engine::Label* _winAmount = nullptr;
    engine::Label* _gpWin = nullptr;
    engine::Picture* _prizeImage = nullptr;
    engine::Animator* _box = nullptr;
    engine::Button* _collect = nullptr;
    engine::Button* _infoButton = nullptr;
    engine::Button* _closeInfoPanelButton = nullptr;
    engine::Node* _infoPanel = nullptr;
    engine::Node* _prizeRoot = nullptr;
    engine::Node* _popUpPrizeRoot = nullptr;
    engine::Node* _dollarParticle = nullptr;
};

// The gift for a level's first completion, with the genius points that its letters were worth.
class LevelCongratulationPopupController : public meta::PrizePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::LevelCongratulationPopupView* view MEMBER _view REQUIRED)

public:
    // A cell that two words share counts twice.
    int GetGPAmount() const;
    // Collects the prize.
    void Close();

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    void OnBackKey() override;

private:
    const LevelCongratulationData* FindPrizeData();

    engine::Injected<core::BalanceSettings> _balanceSettings{this};
    LevelCongratulationPopupView* _view = nullptr;
    std::optional<PrizeTable<LevelCongratulationData>> _levelcongratulationData;
    std::shared_ptr<LevelCongratulationPopupModel> _model;
};

// A panel that its own button switches off.
class InfoView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* close MEMBER _close REQUIRED)

public:
    void Close() { SetActive(false); }

protected:
    void Awake() override;

private:
    engine::Button* _close = nullptr;
};

}  // namespace meta
