/*
 * Runs a popup through its showings: a new model, the entrance, the time it stands open, and the
 * exit. Separate lifetimes carry the showing, the running transition and the fade under another
 * popup, so renewing or ending one drops just the callbacks and animations that hang on it. A
 * shield catches taps until the entrance is over.
 */
#include "core/popups/BasePopupController.h"

#include <limits>

#include "core/popups/PathMapSwitches.h"
#include "core/signals/Signals.h"

namespace core {
namespace {

// A target alpha above this means that the vignette comes, one below that it goes.
constexpr double kVignetteThreshold = 0.1;
// Far longer than any box takes to open.
constexpr engine::Seconds kLongestHold{3};

}  // namespace

// A popup without a body to grow only fades its vignette, and goes when that has faded.
void BasePopupController::Show() {
    if (_transformPopup) {
        _transformPopup->SetScale(0);
    }
    BlockPathMap(true);
    SetActive(true);
    if (_transformPopup) {
        Animate(Transition(), *_transformPopup).Scale(_normalScale, _durationShow).Eased(_curvePopupShow);
    }
    VignetteAnimation(1, _durationShow);
}

void BasePopupController::Hide() {
    UnBlockScroll();
    // Hangs on the transition, so a popup opened again during its exit is not switched off by the
    // old callback.
    const auto deactivate = [this] { SetActive(false); };
    if (_transformPopup) {
        Animate(Transition(), *_transformPopup).Scale(0, _durationHide).Eased(_curvePopupHide).OnComplete(deactivate);
    } else {
        engine::After(Transition(), _durationHide, deactivate);
    }
    VignetteAnimation(0, _durationHide);
}

void BasePopupController::CachedData() {
    // Has to run while the body stands at its full size, because Show sets the scale to 0 and
    // grows it back to this value.
    _normalScale = _transformPopup ? _transformPopup->Scale() : 1;
    _curvePopupShow = _animationSettings->CurvePopupShow();
    _curvePopupHide = _animationSettings->CurvePopupHide();
    _durationShow = engine::Seconds(_animationSettings->DurationShowPopup());
    _durationHide = engine::Seconds(_animationSettings->DurationHidePopup());
}

void BasePopupController::VignetteAnimation(double targetAlpha, engine::Seconds duration) {
    if (_vignette) {
        // Starts from the opposite end: for a target of 1 the vignette jumps to 0 and fades to
        // _maxAlphaValue, not to 1.
        _vignette->SetAlpha(targetAlpha > kVignetteThreshold ? 0 : _maxAlphaValue);
        Animate(Transition(), *_vignette).Fade(targetAlpha < kVignetteThreshold ? 0 : _maxAlphaValue, duration);
    }
}

void BasePopupController::HoldOthersBack() {
    _holdsOthersBack = true;
    // Bound to this showing, so a late timer cannot release the hold of the next one.
    engine::After(Showing(), kLongestHold, [this] { LetOthersIn(); });
}

void BasePopupController::BeginShowing(std::shared_ptr<BasePopupModel> model) {
    const engine::LifetimeRef showing = _showing.Renew();
    _holdsOthersBack = false;
    Init(std::move(model));
    // A popup may find in Init that it has nothing to show, and close.
    if (!showing.Alive()) {
        return;
    }
    if (_takesBackKey) {
        engine::Input::Current().OnBack(showing, *this, [this] { OnBackKey(); });
    }
    _transition.Renew();
    // Releases those still waiting on the previous showing before the next line replaces the
    // source they wait on.
    EndEntrance();
    _entered = {};
    _covered = false;
    // Stops a cover fade left from the last showing, which would otherwise go on changing the
    // alpha set below.
    _covering.Renew();
    if (_transformPopup) {
        _transformPopup->SetAlpha(1);
    }
    BringToFront();
    Show();
    RaiseShield();
}

void BasePopupController::EndShowing() {
    _showing.End();
    _holdsOthersBack = false;
    _transition.Renew();
    EndEntrance();
    // The timer that lowers the shield hung on the transition renewed above and will not fire, so
    // it is lowered here.
    if (_shield) {
        _shield->SetActive(false);
    }
    Hide();
}

void BasePopupController::RaiseShield() {
    if (!_shield) {
        _shield = new engine::Blocker(this);
        _shield->setZ(std::numeric_limits<float>::max());
    }
    const QQuickItem& screen = *parentItem();
    // The shield is a child of the popup, so the screen's origin is converted into the popup's
    // coordinates.
    _shield->setPosition(mapFromItem(&screen, QPointF()));
    _shield->setSize(screen.size());
    _shield->SetActive(true);
    engine::After(Transition(), _durationShow, [this] {
        _shield->SetActive(false);
        EndEntrance();
    });
}

void BasePopupController::SetCovered(bool covered) {
    // The new state is stored even without a body; a repeated state starts no second fade.
    if (std::exchange(_covered, covered) == covered || !_transformPopup) {
        return;
    }
    Animate(_covering.Renew(), *_transformPopup).Fade(covered ? 0 : 1, _durationShow);
}

void BasePopupController::BlockPathMap(bool blocked) const {
    const engine::Container& scene = Services().Resolve<engine::SceneManager>().SceneServices();
    // A scene without a path map has nothing to block, so neither the signal nor the switch is
    // used.
    if (auto* map = scene.TryResolve<PathMapSwitches>()) {
        Signals().Fire(BlockScrollingMap{.isBlockScrolling = blocked});
        map->SetBlocked(blocked);
    }
}

BasePopupController& BasePopupView::Popup() {
    if (auto* popup = engine::FindAbove<BasePopupController>(this)) {
        return *popup;
    }
    throw std::logic_error(fmt::format("[{}] lies in no popup", metaObject()->className()));
}

}  // namespace core
