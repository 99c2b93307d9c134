/*
 * Presents the gift for a completed level: a prize that comes out of a box, or only the genius
 * points when the currency is EMPTY. The controller looks up how the prize is drawn, hands that to
 * the view as a pointer that is null for no prize, and holds other popups back until the box has
 * opened. Collecting sends the prize flying, runs the model's callback and closes.
 */
#include "meta/popups/gift/LevelCongratulationPopupController.h"

#include "core/Money.h"
#include "engine/widgets/DisableDuring.h"

namespace meta {
namespace {

constexpr int kGeniusPointsSprite = 1;
constexpr engine::Seconds kInfoPanelMove = 0.2s;
// Far longer than the box takes to open.
constexpr engine::Seconds kBoxOpensAtLatest = 3s;

std::string WithSprite(int sprite, const std::string& text) {
    return fmt::format("<sprite={}>{}", sprite, text);
}

}  // namespace

LevelCongratulationData::LevelCongratulationData(const core::DataRow& row)
    : PrizeData(row), spriteId(row.Integer("spriteId", 0)) {
    // Without a color column the field stays empty, and ShowPrize falls back to white.
    if (row.Has("color")) {
        color = engine::Color::fromString(QString::fromStdString(row.Text("color")));
    }
}

void LevelCongratulationPopupView::Init(const LevelCongratulationData* data,
                                        LevelCongratulationPopupController& controller,
                                        const LevelCongratulationPopupModel& model) {
    _collect->OnClick(Showing(), [&controller] { controller.Close(); });
    _infoButton->OnClick(Showing(), [this] { SwitchInfoPanel(*_infoButton, true); });
    _closeInfoPanelButton->OnClick(Showing(), [this] { SwitchInfoPanel(*_closeInfoPanelButton, false); });
    _infoPanel->SetScale(0);
    _popUpPrizeRoot->SetActive(true);

    _dollarParticle->SetActive(model.typeCurrency == core::TypeCurrency::REAL_CURRENCY);
    _prizeRoot->SetActive(data != nullptr);
    // With no prize there is no box to wait for, so collecting is allowed at once. Otherwise the
    // button waits for OnOpened.
    _collect->SetInteractable(data == nullptr);
    if (data) {
        ShowPrize(*data, model.displayIncome);
        // Registered before the trigger, so that the box's cue finds its listener.
        OnOpened([this] { _collect->SetInteractable(true); });
        _box->Trigger();
    }
    _gpWin->SetMarkup(WithSprite(kGeniusPointsSprite, std::to_string(controller.GetGPAmount())));
}

engine::Task<> LevelCongratulationPopupView::InfoPanelAnimation(double endValue) {
    Animate(Showing(), *_infoPanel).Scale(endValue, kInfoPanelMove);
    // The wait lasts as long as the scaling, so the task handed to DisableDuring spans the whole
    // move.
    return engine::Delay(kInfoPanelMove);
}

// Should the box never give its cue, the player is not left without a way on.
void LevelCongratulationPopupView::OnOpened(engine::Action action) {
    // Nothing here cancels the timer once the cue has come, so an action passed in must bear
    // running a second time in the same showing.
    _box->OnCue(Showing(), action);
    engine::After(Showing(), kBoxOpensAtLatest, std::move(action));
}

void LevelCongratulationPopupView::ShowPrize(const LevelCongratulationData& data, const std::string& displayIncome) {
    _prizeImage->SetSprite(data.sprite);
    _winAmount->SetColor(data.color.value_or(Qt::white));
    _winAmount->SetMarkup(WithSprite(data.spriteId, displayIncome));
}

void LevelCongratulationPopupView::SwitchInfoPanel(engine::Button& button, bool open) {
    // The prize gives way as soon as the panel starts to open, and is back as soon as it starts to
    // shrink.
    _popUpPrizeRoot->SetActive(!open);
    engine::DisableDuring(button, InfoPanelAnimation(open ? 1 : 0));
}

int LevelCongratulationPopupController::GetGPAmount() const {
    int letters = 0;
    for (const core::WordData& word : _model->LevelData.words) {
        letters += static_cast<int>(word.letters.size());
    }
    // Words of 3 and 4 letters at 2 points a letter give 7 * 2 = 14. A product too large for an
    // int is capped instead of overflowing.
    return core::SaturatingMultiply(letters, _balanceSettings->GetGPRewardOpenOneLetter());
}

void LevelCongratulationPopupController::Close() {
    SendFlying(_model->typeCurrency, _model->income);
    engine::Invoke(_model->CollectCallBack);
    BasePopupController::Close();
}

void LevelCongratulationPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    // Set before anything else, because FindPrizeData and the view's call to GetGPAmount both read
    // it.
    _model = PrizeModelAs<LevelCongratulationPopupModel>(baseModel);
    const LevelCongratulationData* data = FindPrizeData();
    _view->Init(data, *this, *_model);
    if (data) {
        HoldOthersBack();
        _view->OnOpened([this] { LetOthersIn(); });
    }
    Announce(data);
}

void LevelCongratulationPopupController::OnBackKey() {
    // The back key does nothing while the prize is still in its box, just like the disabled
    // collect button.
    if (_view->HasOpened()) {
        Close();
    }
}

const LevelCongratulationData* LevelCongratulationPopupController::FindPrizeData() {
    if (_model->typeCurrency == core::TypeCurrency::EMPTY) {
        return nullptr;
    }
    // The table is built for the first real prize and kept for later ones.
    if (!_levelcongratulationData) {
        _levelcongratulationData.emplace("levelGift");
    }
    return &_levelcongratulationData->RowFor(_model->typeCurrency);
}

void InfoView::Awake() {
    _close->OnClick(Life(), [this] { Close(); });
}

}  // namespace meta
