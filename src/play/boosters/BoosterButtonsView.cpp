/*
 * Runs the three booster buttons of a level. The light bulb and the wand plan their cells and pay
 * on the tap, while the target is first armed and pays when a letter is picked. All of them pay
 * through Booster, with a callback that opens the cells once the purchase allows it. A button
 * stays disabled while its handler runs, and the tutorial can keep it disabled beyond that.
 */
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
    // Completing the level also ends an aim that was never used.
    _crosswordManager->OnCompleteLevel().Subscribe(Life(), [this] { DisarmTarget(); });
}

void BoosterButtonsView::SetButtonsState(bool value) {
    // Remembered for HandleTap, which would otherwise enable a button again when its handler ends
    // in the middle of a locked tutorial step.
    _tutorialInteractionInteruptor = !value;
    for (const BoosterButtonView* view : {_openRandomLetterButton, _openTargetLetterButton, _wandButton}) {
        view->Button().SetInteractable(value);
    }
}

void BoosterButtonsView::Bind(BoosterButtonView& view, BoosterKind kind, Handler handler, CountDisplay display) {
    // This booster may end with the method, as the stock it hands out belongs to the player model.
    const Booster booster(kind, Services());
    view.ShowPrice(booster.Price());
    booster.Stock().Subscribe(Life(), [this, display](int count) { (this->*display)(count); });
    view.Button().OnClick(Life(), [this, &view, handler] { HandleTap(&view.Button(), handler); });
}

engine::Task<> BoosterButtonsView::HandleTap(engine::Button* button, Handler handler) {
    // Disabled for the whole handler, including the time a popup is awaited, so that a second tap
    // cannot start another purchase.
    button->SetInteractable(false);
    try {
        co_await (this->*handler)();
    } catch (...) {
        // Caught here so that a failed handler still reaches the line that enables the button.
        engine::Log::Unhandled(std::current_exception());
    }
    button->SetInteractable(!_tutorialInteractionInteruptor);
}

engine::Task<> BoosterButtonsView::OnClickOpenRandomLetterButton() {
    const auto opening = [](BaseCrosswordManager& manager, const Cells& cells) {
        // front() needs at least one cell, which UseAtOnce ensures by returning early on an empty
        // plan.
        return manager.OpenBoughtLetter(cells.front(), core::LetterState::OPEN_LIGHT_BULB);
    };
    return UseAtOnce(BoosterKind::LightBulb, SoundsNames::OpenOneWords, &BaseCrosswordManager::PlanRandomLetter,
                     opening);
}

engine::Task<> BoosterButtonsView::OnClickWandButton() {
    const auto opening = [](BaseCrosswordManager& manager, const Cells& cells) {
        return manager.OpenBoughtWord(cells);
    };
    return UseAtOnce(BoosterKind::Wand, SoundsNames::OpenLetterHelp, &BaseCrosswordManager::PlanRandomWord, opening);
}

engine::Task<> BoosterButtonsView::OnClickOpenTargetLetterButton() {
    // A second tap takes the aim back, and nothing has been charged by then.
    if (_targetBoosterIsActive) {
        DisarmTarget();
    } else if (Booster(BoosterKind::Target, Services()).WayToPay()) {
        ArmTarget();
    } else {
        co_await RefuseTarget();
    }
}

engine::Task<> BoosterButtonsView::RefuseTarget() {
    // The red tint comes after the offer has ended, since the popup is awaited first.
    co_await OfferFreeCoins();
    TintTarget(Qt::red);
    FadeTargetTint(kRefusalTime);
}

// Nothing is charged when there is nothing left to open, as after the last word while the win plays.
engine::Task<> BoosterButtonsView::UseAtOnce(BoosterKind kind, SoundsNames sound, Plan plan, Opening opening) {
    const Booster booster(kind, Services());
    // Checked before the plan, so a player who cannot pay gets the offer even if no cell is left
    // to open.
    const auto payment = booster.WayToPay();
    if (!payment) {
        co_await OfferFreeCoins();
        co_return;
    }
    const Cells cells = ((*_crosswordManager).*plan)();
    if (cells.empty()) {
        co_return;
    }
    PlaySound(sound);
    // A use from the stock is reported as soon as the payment is handed over, one for coins only
    // when they are paid. That callback holds its own copy of the booster because it can run after
    // this coroutine has ended.
    if (*payment == BoosterPayment::Stock) {
        Buy(booster, *payment, cells, std::move(opening));
        booster.ReportUsage();
    } else {
        Buy(booster, *payment, cells, std::move(opening), [booster] { booster.ReportUsage(); });
    }
}

engine::Task<> BoosterButtonsView::OfferFreeCoins() const {
    return Services().Resolve<core::PopupManager>().ShowPopup(core::PopupNames::ERN_FREE_COINS,
                                                              std::make_shared<core::ErnMoreCoinsModel>());
}

void BoosterButtonsView::Buy(const Booster& booster, BoosterPayment payment, const Cells& cells, Opening opening,
                             engine::Action onPaid) const {
    BaseCrosswordManager& manager = *_crosswordManager;
    // The cells are copied since this runs later. The manager may be held by reference because
    // show is tied to the level's life.
    const auto show = [&manager, cells, opening = std::move(opening)] {
        // Once the level is complete the opening is not even tried, and the result is false.
        return !manager.CheckCompleteLevel() && opening(manager, cells);
    };
    booster.Buy(payment, manager.Board(), cells, manager.LevelLife(), show, std::move(onPaid));
}

void BoosterButtonsView::ArmTarget() {
    _targetBoosterIsActive = true;
    _helper->Show();
    // The subscription lives as long as this renewed lifetime, which DisarmTarget ends, so letters
    // are listened to only while the target is armed.
    Signals().Subscribe<core::OpenLetterSignal>(
        _picking.Renew(), [this](const auto& signal) { ListenOpenLetterSignal(signal.LetterPositionData); });
    TintTarget(Qt::green);
    Signals().Fire(core::TargetBoosterActivatedSignal{.Status = true});
    PlaySound(SoundsNames::ArrowBoosterHitsTarget);
    // The target's use is reported on arming, which is why its later purchase passes no onPaid.
    Booster(BoosterKind::Target, Services()).ReportUsage();
}

void BoosterButtonsView::DisarmTarget() {
    // Makes a repeated call do nothing: completing a level with no aim active sends no signal and
    // starts no fade.
    if (std::exchange(_targetBoosterIsActive, false)) {
        _helper->Hide();
        Signals().Fire(core::TargetBoosterActivatedSignal{.Status = false});
        _picking.End();
        FadeTargetTint(kDisarmTime);
    }
}

// The way to pay is the one of the moment the charge goes: the stock or the coins that covered the target when it was
// armed may have been spent since. A word may open the cell while the payment is on its way; it is given back then.
void BoosterButtonsView::ListenOpenLetterSignal(core::LetterPositionData cell) {
    const Booster booster(BoosterKind::Target, Services());
    const Cells cells = _crosswordManager->PlanTargetLetter(cell);
    // Empty in two cases, with nothing to open at that cell or with no way to pay. The last check
    // of this method tells them apart by the cells.
    const std::optional<BoosterPayment> payment = cells.empty() ? std::nullopt : booster.WayToPay();
    if (payment) {
        const auto opening = [](BaseCrosswordManager& manager, const Cells& bought) {
            return manager.OpenBoughtLetter(bought.front(), core::LetterState::OPEN_TARGET);
        };
        Buy(booster, *payment, cells, opening);
    }
    // The aim ends after one pick, whether or not it was paid for. This also ends the subscription
    // that led here, and the cell is held by value.
    DisarmTarget();
    PlaySound(SoundsNames::ArrowBoosterPressesLetter);
    if (!cells.empty() && !payment) {
        // Comes after disarming, so the red tint replaces the fade to white that DisarmTarget
        // started.
        RefuseTarget();
    }
}

void BoosterButtonsView::TintTarget(engine::Color color) {
    // Ends a fade that is still running, which would otherwise paint over the new colour.
    _tinting.Renew();
    _openTargetLetterButton->Icon().SetColor(color);
}

void BoosterButtonsView::FadeTargetTint(engine::Seconds duration) {
    // White leaves the icon in its own colours. The fade belongs to _tinting, so the next tint can
    // stop it.
    Animate(_tinting, _openTargetLetterButton->Icon()).Tint(Qt::white, duration).Eased(engine::Ease::InExpo);
}

}  // namespace play
