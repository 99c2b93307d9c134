/*
 * The model carries the flags, the name and two hooks between the caller, the controller and the
 * view. The view owns the animation and knows nothing of sounds or closing; it reaches the
 * controller only through the model's hooks. The controller sets those hooks before it starts the
 * view.
 */
#pragma once

#include "core/audio/MusicManager.h"
#include "core/popups/BasePopupController.h"

namespace meta {

// Each flight needs a model of its own, because the click clears the event's subscribers, the
// caller's callback among them.
struct PlaneFlyModel : core::BasePopupModel {
    PlaneFlyModel(engine::Sprite prevCountryFlag, engine::Sprite nextCountryFlag, std::string nameNextCountry,
                  engine::Action callBack);

    const engine::Sprite PrevCountyFlag;
    const engine::Sprite NextCountryFlag;
    // The bare name; the view adds an exclamation mark.
    const std::string NameNextCountry;
    // Raised at most once. The caller's callback is its first subscriber.
    engine::Event<> OnClickNextLevel;
    // Set by the controller, and invoked by the view once the first panel has faded in.
    engine::Action OnStartPlayAnimation;

private:
    // Declared after the event, so it is destroyed before it.
    engine::Lifetime _life;
};

class PlaneFlyView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* planeFlyAnimation MEMBER _planeFlyAnimation REQUIRED)
    Q_PROPERTY(engine::Node* planeFlyPanel MEMBER _planeFlyPanel REQUIRED)
    Q_PROPERTY(engine::Node* nextCountyPanel MEMBER _nextCountyPanel REQUIRED)
    Q_PROPERTY(engine::Button* nextLvlBtn MEMBER _nextLvlBtn REQUIRED)
    Q_PROPERTY(engine::Node* iconFinalCountryTr MEMBER _iconFinalCountryTr REQUIRED)
    Q_PROPERTY(engine::Picture* prevCountry MEMBER _prevCountry REQUIRED)
    Q_PROPERTY(engine::Picture* nextCountry MEMBER _nextCountry REQUIRED)
    Q_PROPERTY(engine::Picture* finalCountry MEMBER _finalCountry REQUIRED)
    Q_PROPERTY(engine::Label* nameCountry MEMBER _nameCountry REQUIRED)
    // In seconds.
    Q_PROPERTY(double durationFade MEMBER _durationFade)

public:
    // Resets the panels and starts the flight at once, so the model's hooks must be in place.
    void InitView(std::shared_ptr<PlaneFlyModel> model);
    // Renews the lifetime for the new run, which ClickNextLvl can then end on its own.
    void StartAnimation() { Fly(_flight.Renew()); }
    void ClickNextLvl();

private:
    // Used when QML sets no durationFade.
    static constexpr double kUsualFade = 0.5;

    engine::Task<> Fly(engine::LifetimeRef flight);
    // Gives the fades one duration and one easing, so those that start together on a click also
    // end together.
    engine::Tween Fade(const engine::LifetimeRef& life, engine::Node& node, double alpha) const;

    engine::Animator* _planeFlyAnimation = nullptr;
    engine::Node* _planeFlyPanel = nullptr;
    engine::Node* _nextCountyPanel = nullptr;
    engine::Button* _nextLvlBtn = nullptr;
    engine::Node* _iconFinalCountryTr = nullptr;
    engine::Picture* _prevCountry = nullptr;
    engine::Picture* _nextCountry = nullptr;
    engine::Picture* _finalCountry = nullptr;
    engine::Label* _nameCountry = nullptr;
    double _durationFade = kUsualFade;
    // Shared with the closing fade, which keeps its own reference.
    std::shared_ptr<PlaneFlyModel> _model;
    // A part of the view's Life(), so a flight cannot outlast the view.
    engine::Lifetime _flight{Life()};
};

// The flight from a completed country to the next.
class PlaneFlyPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::PlaneFlyView* view MEMBER _view REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    // Switches at once, as the view does its own fading.
    void Show() override { SetActive(true); }
    void Hide() override { SetActive(false); }
    // Same path as the button, so the caller's callback still runs, even in mid-flight.
    void OnBackKey() override { _view->ClickNextLvl(); }

private:
    void OnStartPlayAnimation();
    void PlayArrivedSound() { _musicManager->PlaySound(core::SoundsNames::AirplaneArrived); }
    // Subscribed to OnClickNextLevel after the caller's callback.
    void ClosePopup() { Close(); }

    engine::Injected<core::MusicManager> _musicManager{this};
    PlaneFlyView* _view = nullptr;
};

}  // namespace meta
