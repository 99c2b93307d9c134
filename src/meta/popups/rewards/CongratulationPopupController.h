/*
 * Joins a row of presentation data, a view and a controller. The model says what was won, the row
 * how it looks and sounds; the view needs both, but keeps only the model. The controller holds the
 * table of rows between showings.
 */
#pragma once

#include "core/popups/models/WinModels.h"
#include "meta/popups/rewards/PrizePopupController.h"

namespace meta {

struct CongratulationData : PrizeData {
    // PrizeTable builds its rows through this constructor; the base reads the shared columns
    // first.
    explicit CongratulationData(const core::DataRow& row)
        : PrizeData(row), textCongratulation(row.Text("textCongratulation")) {}

    std::string textCongratulation;
};

class CongratulationPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* textCongratulation MEMBER _textCongratulation REQUIRED)
    Q_PROPERTY(engine::Label* textIncomeCount MEMBER _textIncomeCount REQUIRED)
    Q_PROPERTY(engine::Button* buttonReward MEMBER _buttonReward REQUIRED)
    Q_PROPERTY(engine::Picture* rewardImage MEMBER _rewardImage REQUIRED)
    Q_PROPERTY(engine::Node* dollarParticle MEMBER _dollarParticle REQUIRED)

public:
    void InitView(std::shared_ptr<core::CongratulationPopupModel> model, const CongratulationData& data);
    // Only tells the model; closing is left to the controller, which listens to it.
    void ClickReward();

private:
    engine::Label* _textCongratulation = nullptr;
    engine::Label* _textIncomeCount = nullptr;
    engine::Button* _buttonReward = nullptr;
    engine::Picture* _rewardImage = nullptr;
    engine::Node* _dollarParticle = nullptr;
    std::shared_ptr<core::CongratulationPopupModel> _model;
};

// Shows a prize that the player has won, such as that of the scratch card.
class CongratulationPopupController : public meta::PrizePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::CongratulationPopupView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    // Accepts the prize as the button does, so it cannot be dismissed without its reward.
    void OnBackKey() override { _view->ClickReward(); }

private:
    void ClosePopup();

    CongratulationPopupView* _view = nullptr;
    // Empty until the first Init.
    std::optional<PrizeTable<CongratulationData>> _congratulationData;
    // Kept for ClosePopup, which needs the currency and the income after the click.
    std::shared_ptr<core::CongratulationPopupModel> _model;
};

}  // namespace meta
