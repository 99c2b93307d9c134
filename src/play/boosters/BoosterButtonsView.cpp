#include "play/boosters/BoosterButtonsView.h"

#include "core/popups/PopupManager.h"
#include "core/popups/models/StoreModels.h"

namespace play {
namespace {

using core::SoundsNames;

constexpr engine::Seconds kDisarmTime{0.4};
constexpr engine::Seconds kRefusalTime{0.75};

}  // namespace

void BoosterButtonsView::Start() {
    Bind(*_openRandomLetterButton, BoosterKind::LightBulb, &BoosterButtonsView::OnClickOpenRandomLetterButton,
         &BoosterButtonsView::ShowOpenRandomLetterBoosterCountInInventory);
    Bind(*_openTargetLetterButton, BoosterKind::Target, &BoosterButtonsView::OnClickOpenTargetLetterButton,
         &BoosterButtonsView::ShowOpenTargetLetterBoosterCountInInventory);
    Bind(*_wandButton, BoosterKind::Wand, &BoosterButtonsView::OnClickWandButton,
         &BoosterButtonsView::ShowWanderBoosterCountInInventory);
    _crosswordManager->OnCompleteLevel().Subscribe(Life(), [this] { DisarmTarget(); });
}

void BoosterButtonsView::SetButtonsState(bool value) {
    _tutorialInteractionInteruptor = !value;
    for (const BoosterButtonView* view : {_openRandomLetterButton, _openTargetLetterButton, _wandButton}) {
        view->Button().SetInteractable(value);
    }
}

void BoosterButtonsView::Bind(BoosterButtonView& view, BoosterKind kind, Handler handler, CountDisplay display) {
    const Booster booster(kind, Services());
    view.ShowPrice(booster.Price());
    booster.Stock().Subscribe(Life(), [this, display](int count) { (this->*display)(count); });
    view.Button().OnClick(Life(), [this, &view, handler] { HandleTap(&view.Button(), handler); });
}

engine::Task<> BoosterButtonsView::HandleTap(engine::Button* button, Handler handler) {
    button->SetInteractable(false);
    try {
        co_await (this->*handler)();
    } catch (...) {
        engine::Log::Unhandled(std::current_exception());
    }
    button->SetInteractable(!_tutorialInteractionInteruptor);
}

engine::Task<> BoosterButtonsView::OnClickOpenRandomLetterButton() {
    return UseAtOnce(BoosterKind::LightBulb, SoundsNames::OpenOneWords, &BaseCrosswordManager::OpenRandomLetter);
}

engine::Task<> BoosterButtonsView::OnClickWandButton() {
    return UseAtOnce(BoosterKind::Wand, SoundsNames::OpenLetterHelp, &BaseCrosswordManager::OpenRandomWord);
}

engine::Task<> BoosterButtonsView::OnClickOpenTargetLetterButton() {
    if (_targetBoosterIsActive) {
        DisarmTarget();
    } else if (const auto payment = Booster(BoosterKind::Target, Services()).WayToPay()) {
        ArmTarget(*payment);
    } else {
        co_await OfferFreeCoins();
        TintTarget(Qt::red);
        FadeTargetTint(kRefusalTime);
    }
}

engine::Task<> BoosterButtonsView::UseAtOnce(BoosterKind kind, SoundsNames sound, Opening opening) {
    const Booster booster(kind, Services());
    const auto payment = booster.WayToPay();
    if (!payment) {
        co_await OfferFreeCoins();
        co_return;
    }
    PlaySound(sound);
    const Booster::Use use = OnThisLevel(std::move(opening));
    if (*payment == BoosterPayment::Stock) {
        booster.Pay(*payment, use);
        booster.ReportUsage();
    } else {
        booster.Pay(*payment, [booster, use] {
            booster.ReportUsage();
            return use();
        });
    }
}

engine::Task<> BoosterButtonsView::OfferFreeCoins() const {
    return Services().Resolve<core::PopupManager>().ShowPopup(core::PopupNames::ERN_FREE_COINS,
                                                              std::make_shared<core::ErnMoreCoinsModel>());
}

Booster::Use BoosterButtonsView::OnThisLevel(Opening opening) const {
    return [level = _crosswordManager->LevelLife(), &manager = *_crosswordManager, opening = std::move(opening)] {
        return level.Alive() && !manager.CheckCompleteLevel() && opening(manager);
    };
}

void BoosterButtonsView::ArmTarget(BoosterPayment payment) {
    _targetBoosterIsActive = true;
    _helper->Show();
    Signals().Subscribe<core::OpenLetterSignal>(_picking.Renew(), [this, payment](const auto& signal) {
        ListenOpenLetterSignal(signal.LetterPositionData, payment);
    });
    TintTarget(Qt::green);
    Signals().Fire(core::TargetBoosterActivatedSignal{.Status = true});
    PlaySound(SoundsNames::ArrowBoosterHitsTarget);
    Booster(BoosterKind::Target, Services()).ReportUsage();
}

void BoosterButtonsView::DisarmTarget() {
    if (std::exchange(_targetBoosterIsActive, false)) {
        _helper->Hide();
        Signals().Fire(core::TargetBoosterActivatedSignal{.Status = false});
        _picking.End();
        FadeTargetTint(kDisarmTime);
    }
}

void BoosterButtonsView::ListenOpenLetterSignal(core::LetterPositionData cell, BoosterPayment payment) {
    // A word may open the cell while the payment is on its way; the payment is given back then.
    const auto opening = [cell](BaseCrosswordManager& manager) {
        return manager.CurrentLevelData().GetLetter(cell) != nullptr &&
               manager.OpenTargetLetter(cell, core::LetterState::OPEN_TARGET);
    };
    Booster(BoosterKind::Target, Services()).Pay(payment, OnThisLevel(opening));
    DisarmTarget();
    PlaySound(SoundsNames::ArrowBoosterPressesLetter);
}

void BoosterButtonsView::TintTarget(engine::Color color) {
    _tinting.Renew();
    _openTargetLetterButton->Icon().SetColor(color);
}

void BoosterButtonsView::FadeTargetTint(engine::Seconds duration) {
    Animate(_tinting, _openTargetLetterButton->Icon()).Tint(Qt::white, duration).Eased(engine::Ease::InExpo);
}

}  // namespace play
