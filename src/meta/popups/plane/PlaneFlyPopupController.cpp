/*
 * Plays a flight between two countries and then waits for the player to go on. The controller
 * hooks itself to the model and passes it to the view, whose coroutine fades the panels, starts
 * the plane and reports the start back through the model. A click ends the coroutine, fades
 * everything out and raises the model's event, which runs the caller's callback and closes the
 * popup.
 */
#include "meta/popups/plane/PlaneFlyPopupController.h"

namespace meta {
namespace {

// Counted from the start of the plane's animation, not from the opening: with a fade of 0.5 s the
// sound comes about 3 s after InitView.
constexpr engine::Seconds kUntilArrivalSound = 2.5s;

}  // namespace

PlaneFlyModel::PlaneFlyModel(engine::Sprite prevCountryFlag, engine::Sprite nextCountryFlag,
                             std::string nameNextCountry, engine::Action callBack)
    : PrevCountyFlag(std::move(prevCountryFlag)),
      NextCountryFlag(std::move(nextCountryFlag)),
      NameNextCountry(std::move(nameNextCountry)) {
    OnClickNextLevel.Subscribe(_life, [callBack = std::move(callBack)] { engine::Invoke(callBack); });
}

void PlaneFlyView::InitView(std::shared_ptr<PlaneFlyModel> model) {
    _model = std::move(model);
    _nextLvlBtn->OnClick(Showing(), [this] { ClickNextLvl(); });
    _prevCountry->SetSprite(_model->PrevCountyFlag);
    _nextCountry->SetSprite(_model->NextCountryFlag);
    _finalCountry->SetSprite(_model->NextCountryFlag);
    _nameCountry->SetText(_model->NameNextCountry + "!");

    // The state that Fly starts from, so it must be set before StartAnimation. The icon comes in
    // by its scale but leaves by its alpha, hence 0 for the one and 1 for the other.
    _planeFlyAnimation->SetFlag(false);
    _planeFlyPanel->SetAlpha(0);
    _nextCountyPanel->SetAlpha(0);
    _iconFinalCountryTr->SetScale(0);
    _iconFinalCountryTr->SetAlpha(1);
    StartAnimation();
}

void PlaneFlyView::ClickNextLvl() {
    // Ends the running sequence first, so that its later fades do not work against those below.
    _flight.End();
    Fade(Showing(), *_planeFlyPanel, 0);
    Fade(Showing(), *_iconFinalCountryTr, 0);
    // The lambda holds the model itself, not the view's field. Clearing the event after raising it
    // leaves a second click's fade with no subscriber to call.
    Fade(Showing(), *_nextCountyPanel, 0).OnComplete([model = _model] {
        model->OnClickNextLevel.Raise();
        model->OnClickNextLevel.Clear();
    });
}

// Takes the lifetime by value, because a coroutine outlives the call and a reference to the
// argument could dangle.
engine::Task<> PlaneFlyView::Fly(engine::LifetimeRef flight) {
    const engine::Seconds fade(_durationFade);
    co_await Fade(flight, *_planeFlyPanel, 1);
    engine::Invoke(_model->OnStartPlayAnimation);
    _planeFlyAnimation->SetFlag(true);

    // The panel stays for the whole clip and one fade more: a clip of 3 s and a fade of 0.5 s make
    // a delay of 3.5 s.
    co_await Fade(flight, *_planeFlyPanel, 0).Delayed(_planeFlyAnimation->ClipLength() + fade);
    // Not awaited, so the icon grows while the next panel fades in.
    Animate(flight, *_iconFinalCountryTr).Scale(1, fade).Eased(engine::Ease::OutElastic);
    co_await Fade(flight, *_nextCountyPanel, 1);
    _planeFlyAnimation->SetFlag(false);
}

engine::Tween PlaneFlyView::Fade(const engine::LifetimeRef& life, engine::Node& node, double alpha) const {
    return Animate(life, node).Fade(alpha, engine::Seconds(_durationFade)).Eased(engine::Ease::OutExpo);
}

void PlaneFlyPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    const auto model = std::dynamic_pointer_cast<PlaneFlyModel>(baseModel);
    // A null baseModel ends here too, since casting it gives null.
    if (!model) {
        throw std::invalid_argument("[PlaneFlyPopupController] Model baseModel is don't downcast to PlaneFlyModel");
    }
    model->OnClickNextLevel.Subscribe(Showing(), [this] { ClosePopup(); });
    // Must be set before InitView, which starts the flight that invokes it.
    model->OnStartPlayAnimation = Showing().Guard([this] { OnStartPlayAnimation(); });
    _view->InitView(model);
}

void PlaneFlyPopupController::OnStartPlayAnimation() {
    _musicManager->PlaySound(core::SoundsNames::AirplaneFull);
    engine::After(Showing(), kUntilArrivalSound, [this] { PlayArrivedSound(); });
}

}  // namespace meta
