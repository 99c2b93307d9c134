#pragma once

#include <memory>

#include "core/popups/BasePopupModel.h"
#include "core/popups/PopupManager.h"
#include "core/settings/AnimationSettings.h"
#include "engine/Engine.h"
#include "engine/input/PointerArea.h"

namespace core {

// The root of every popup. It gives them all the same entrance and exit: the body grows while a vignette fades in.
// A popup is made once and gets a new model at each showing.
class BasePopupController : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    // The body that grows and shrinks.
    Q_PROPERTY(engine::Node* transformPopup MEMBER _transformPopup)
    // A popup may have none.
    Q_PROPERTY(engine::Node* vignette MEMBER _vignette)
    Q_PROPERTY(double maxAlphaValue MEMBER _maxAlphaValue)
    // Whether the back key stops at this popup.
    Q_PROPERTY(bool takesBackKey MEMBER _takesBackKey)

public:
    PopupKey PopupName() const { return _popupName; }
    void SetPopupName(PopupKey name) { _popupName = name; }

    // From just before Init until just before Hide. Bindings of buttons hang on it, so a closing popup takes no taps.
    engine::LifetimeRef Showing() const { return _showing; }

    // Asks the manager to hide this popup.
    void Close() { _popupManager->HidePopup(_popupName); }

    // One with a vignette hides the open popups under it, so that one popup is read at a time.
    bool CoversThoseBelow() const { return _vignette != nullptr; }
    // While its prize comes out, a popup that would open over it waits, so that the player sees what it was.
    bool HoldsOthersBack() const { return _holdsOthersBack; }
    // Ends when the entrance of this showing is over and the popup stands whole, or when the showing ends first.
    engine::Task<> Entered() const { return _entered.GetTask(); }

protected:
    virtual void Init(std::shared_ptr<BasePopupModel> baseModel) = 0;
    virtual void Show();
    virtual void Hide();
    // Does nothing unless the popup has a way out.
    virtual void OnBackKey() {}

    // From a Show or Hide until the next one, which so stops the running entrance or exit.
    engine::LifetimeRef Transition() const { return _transition; }

    // The popup does not open if its model is of another type.
    template <class Model>
    std::shared_ptr<Model> ModelAs(const std::shared_ptr<BasePopupModel>& baseModel) const {
        if (auto model = std::dynamic_pointer_cast<Model>(baseModel)) {
            return model;
        }
        throw std::invalid_argument(fmt::format("[{}] Wrong type of model", NameOf(_popupName)));
    }

    void CachedData();
    void VignetteAnimation(double targetAlpha, engine::Seconds duration);
    void UnBlockScroll() { BlockPathMap(false); }
    // Until LetOthersIn, the end of the showing or, should the popup never say, a few seconds.
    void HoldOthersBack();
    void LetOthersIn() { _holdsOthersBack = false; }
    // An entrance of its own says when it is over; any other is over when the popup begins to take taps.
    void EndEntrance() const { _entered.Resolve(); }

    engine::Injected<PopupManager> _popupManager{this};
    engine::Injected<AnimationSettings> _animationSettings{this};
    engine::Node* _transformPopup = nullptr;

    engine::Curve _curvePopupShow;
    engine::Curve _curvePopupHide;
    engine::Seconds _durationShow{};
    engine::Seconds _durationHide{};
    double _normalScale = 1;

private:
    friend class PopupManager;

    void BeginShowing(std::shared_ptr<BasePopupModel> model);
    void EndShowing();
    void BlockPathMap(bool blocked) const;
    // Until the entrance has ended, a tap on the screen reaches neither the popup nor what lies behind it.
    void RaiseShield();
    // Its body goes while another popup lies over it, and comes back when that one has gone.
    void SetCovered(bool covered);

    static constexpr double kUsualVignetteAlpha = 0.72;

    PopupKey _popupName;
    engine::Node* _vignette = nullptr;
    double _maxAlphaValue = kUsualVignetteAlpha;
    bool _takesBackKey = true;
    engine::Lifetime _showing{Life()};
    engine::Lifetime _transition{Life()};
    engine::Blocker* _shield = nullptr;
    bool _covered = false;
    bool _holdsOthersBack = false;
    engine::Lifetime _covering{Life()};
    // Over while it is not showing.
    engine::TaskSource<> _entered = [] {
        const engine::TaskSource<> over;
        over.Resolve();
        return over;
    }();
};

// The base of a popup's view, which lies somewhere below its controller.
class BasePopupView : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    engine::LifetimeRef Showing() { return Popup().Showing(); }
    void ClosePopup() { Popup().Close(); }

private:
    BasePopupController& Popup();
};

}  // namespace core
