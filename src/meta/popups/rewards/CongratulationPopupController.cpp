/*
 * Presents a won prize and, once it is accepted, sends it flying and closes. The controller looks
 * up how the currency is presented, fills the view and plays the prize's sound. A click goes to
 * the model, whose OnRewarded event leads back to ClosePopup.
 */
#include "meta/popups/rewards/CongratulationPopupController.h"

namespace meta {

void CongratulationPopupView::InitView(std::shared_ptr<core::CongratulationPopupModel> model,
                                       const CongratulationData& data) {
    _model = std::move(model);
    _dollarParticle->SetActive(_model->typeCurrency == core::TypeCurrency::REAL_CURRENCY);
    _textIncomeCount->SetText(_model->displayIncome);
    _textCongratulation->SetText(data.textCongratulation);
    _rewardImage->SetSprite(data.sprite);
    _buttonReward->OnClick(Showing(), [this] { ClickReward(); });
}

void CongratulationPopupView::ClickReward() {
    // A listener may show the next prize, which replaces the model.
    const auto model = _model;
    model->Rewarded();
}

void CongratulationPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    // The table is read at the first showing and kept for later ones.
    if (!_congratulationData) {
        _congratulationData.emplace("congratulation");
    }
    _model = PrizeModelAs<core::CongratulationPopupModel>(baseModel);
    _model->OnRewarded.Subscribe(Showing(), [this] { ClosePopup(); });
    // Throws for a currency without a row, before the view is touched.
    const CongratulationData& data = _congratulationData->RowFor(_model->typeCurrency);
    _view->InitView(_model, data);
    Announce(&data);
}

void CongratulationPopupController::ClosePopup() {
    _musicManager->PlayMusic(core::SoundsNames::GameMusic);
    // Comes before the cash sound, because it may stop the prize's own sound.
    SendFlying(_model->typeCurrency, _model->income);
    if (_model->typeCurrency == core::TypeCurrency::REAL_CURRENCY) {
        // Stops the sound for silent prizes too, which SendFlying leaves alone.
        _musicManager->StopSound();
        _musicManager->PlaySound(core::SoundsNames::CashRing);
    }
    Close();
    HideScratchCards(*_popupManager);
}

}  // namespace meta
