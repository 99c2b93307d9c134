/*
 * Draws a grid cell by turning each state of its model into changes of the tile. Init creates the
 * tile and subscribes to the model; after that, states arrive in OnChangeLetterState, which
 * closes, opens or clears the cell. The open states pass through MarkOpen, so a letter that is
 * already open is not revealed again. Clicks go the other way: they fire a signal with the cell's
 * position and leave the model alone.
 */
#include "play/level/LetterView.h"

#include "core/signals/Signals.h"
#include "play/boosters/CellAnimations.h"
#include "play/level/Capitals.h"

namespace play {
namespace {

using core::LetterState;

constexpr double kClosedAlpha = 0.5;
constexpr engine::Seconds kFadeTime{0.5};
constexpr double kFlyingScale = 2;
// The cell begins to take its colour after this part of the flight, and needs as long again.
constexpr double kTintShare = 0.6;

constexpr double kJumpPower = 0.15;
constexpr int kJumps = 3;
constexpr engine::Seconds kJumpTime{1.2};

}  // namespace

// Keeps the addresses of the model and the booster data, so both must outlive their use here. The
// tile has to exist before the subscription, because the handlers of all states but EMPTY use it
// unchecked.
void LetterView::Init(const LetterModel& model, engine::Vec2 startPointForFly, const BoosterEffectsData& boosterData) {
    _model = &model;
    _startPointForFly = startPointForFly;
    _boosterData = &boosterData;
    if (IsEmpty()) {
        CreateTile();
    }
    model.State().Subscribe(Life(), [this](LetterState value) { OnChangeLetterState(value); });
}

void LetterView::ActivateSelectAnimation() {
    // A jump that begins in mid-air would leave the cell hanging there.
    ResetPosition();
    // Renewing the lifetime ends a jump that is still running, so two jumps never move the cell at
    // once.
    Animate(_jump.Renew(), *this).Jump(WorldPosition(), kJumpPower, kJumps, kJumpTime).OnComplete([this] {
        ResetPosition();
    });
}

void LetterView::ActivateClickResponse() {
    if (!IsEmpty()) {
        _tile->clickResponse->Click();
    }
}

void LetterView::ActiveWinAnimation(bool active) {
    if (_particles) {
        // The old particles go even when new ones are wanted, so repeated calls with true do not
        // pile them up.
        std::exchange(_particles, nullptr)->Destroy();
    }
    if (active && !IsEmpty()) {
        _particles = &Instantiate(_tile->particles, *_tile);
    }
}

void LetterView::CreateTile() {
    _tile = &Instantiate<LetterTile>(_tileTemplate, *this);
    _tile->clickInvoke->OnClick().Subscribe(Life(), [this] { ClickHandler(); });
}

void LetterView::OnChangeLetterState(LetterState value) {
    switch (value) {
        case LetterState::EMPTY:
            // The particles are made under the tile, so they are dropped first, while their
            // pointer is still good.
            ActiveWinAnimation(false);
            if (_tile) {
                std::exchange(_tile, nullptr)->Destroy();
            }
            _currentState = value;
            return;
        case LetterState::CLOSED: ShowClosed(); return;
        case LetterState::OPEN: OpenLetterWithFlyAnimation(); return;
        case LetterState::OPEN_MAGIC_WAND:
            OpenWithBooster(_boosterData->WandAnimation, *_boosterData->CrosswordZeroPoint);
            return;
        case LetterState::OPEN_LIGHT_BULB:
            OpenWithBooster(_boosterData->LightBulbAnimation, *_boosterData->LightBulbBtnPoint);
            return;
        case LetterState::OPEN_TARGET:
            OpenWithBooster(_boosterData->TargetAnimation, *_boosterData->TargetBtnPoint);
            return;
        case LetterState::OPEN_SAVED:
            if (MarkOpen()) {
                OpenLetterWithFadeAnimation();
            }
            return;
    }
    // Each case returns, so only a value outside the enumeration gets here.
    throw std::out_of_range("value");
}

void LetterView::ShowClosed() {
    _tile->symbolTxt->SetActive(false);
    _tile->background->SetColor(engine::WithAlpha(ClosedColor(), kClosedAlpha));
    _tile->clickInvoke->SetActive(true);
    _currentState = LetterState::CLOSED;
}

// Marks the cell open before any animation starts, so a second open state that arrives in
// mid-flight finds it open. From CLOSED the first call returns true and the next one false.
bool LetterView::MarkOpen() {
    _tile->clickInvoke->SetActive(false);
    return std::exchange(_currentState, LetterState::OPEN) != LetterState::OPEN;
}

void LetterView::OpenWithBooster(QQmlComponent* animation, const engine::Node& point) {
    if (MarkOpen()) {
        auto& effect = Instantiate<CellAnimation>(animation, *this);
        effect.Presetting(point, *_boosterData->GlobalParentTransform);
        // The callback is bound to the tile's life, because it uses the tile without a check and
        // the cell may be cleared while the effect plays.
        effect.AnimationStart(_tile->Life().Guard([this] { OpenLetterWithFadeAnimation(); }));
    }
}

engine::Task<> LetterView::OpenLetterWithFlyAnimation() {
    // Distance over speed: 6 units at 12 units a second take 0.5 s. It is worked out for an open
    // cell too, which waits as long so that its shine comes when a letter would have landed.
    const engine::Seconds flight(engine::Distance(WorldPosition(), _startPointForFly) /
                                 _animationSettings->SpeedLetterFly());
    if (MarkOpen()) {
        const engine::Curve& curve = _animationSettings->CurveLettersFly();
        engine::Label& symbol = *_tile->symbolTxt;
        ShowSymbol();
        // It flies over the other cells, not between them.
        symbol.SetParent(*_boosterData->GlobalParentTransform);
        symbol.SetWorldPosition(_startPointForFly);
        symbol.SetScale(kFlyingScale);
        // For a flight of 0.5 s the tint starts at 0.3 s and lasts 0.3 s, so it ends 0.1 s after
        // the landing.
        Animate(*_tile->background).Tint(OpenColor(), flight * kTintShare).Delayed(flight * kTintShare);
        Animate(symbol).Scale(1, flight).Eased(curve);
        co_await Animate(symbol).Move(WorldPosition(), flight).Eased(curve);
        // Back under the tile, so that the letter moves with its cell again and is destroyed with
        // it.
        symbol.SetParent(*_tile);
        symbol.ResetPosition();
    } else {
        co_await engine::Delay(flight);
    }
    // The cell may have been cleared during the wait, so the tile is checked again.
    if (!IsEmpty()) {
        Instantiate<ShineLetterAnimationController>(_tile->shineLetter, *_tile).PlayAnimation();
    }
}

void LetterView::OpenLetterWithFadeAnimation() {
    // Made transparent before it is switched on, or the letter would show at full strength before
    // its fade.
    _tile->symbolTxt->SetAlpha(0);
    ShowSymbol();
    Animate(*_tile->background).Tint(OpenColor(), kFadeTime);
    Animate(*_tile->symbolTxt).Fade(1, kFadeTime);
}

void LetterView::ShowSymbol() {
    _tile->symbolTxt->SetText(Capitals(_model->Symbol()));
    _tile->symbolTxt->SetActive(true);
}

void LetterView::ClickHandler() {
    engine::Log::Info("[Letter] Click handler");
    // The model's state decides here, so a click on a cell in any other state does nothing.
    if (_model->State().Value() == LetterState::CLOSED) {
        Signals().Fire(core::OpenLetterSignal{_model->Position()});
    }
}

}  // namespace play
