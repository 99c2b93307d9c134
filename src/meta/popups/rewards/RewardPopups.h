/*
 * One base view does the work for four currencies, with two virtual methods as the points where
 * they differ. Each controller asks for its currency's own model type and passes it to the view as
 * the common base. The back key and the button share one handler, so both collect.
 */
#pragma once

#include "core/popups/BasePopupController.h"
#include "meta/popups/rewards/RewardPopupModels.h"

namespace meta {

// Shows an amount with a collect button. The four currencies differ in how it reads and in what flies.
class RewardPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(engine::Label* rewardText MEMBER _rewardText REQUIRED)
    Q_PROPERTY(engine::Button* btnCollect MEMBER _btnCollect REQUIRED)

public:
    // Fills in the amount and connects the button; the model must not be null.
    void Init(std::shared_ptr<RewardPopupModel> model);
    // Also called by the controller for the back key, when no button was clicked; the flight still
    // starts at the button.
    void OnClickCollectButton();
    // Hides the scratch popups as well as this one.
    void Hide();

protected:
    // The amount as a plain number, unless a subclass formats it.
    virtual std::string AmountText(int amount) const { return std::to_string(amount); }
    // Does nothing by default, so a currency without an override collects with no flight.
    virtual void Fly(engine::Vec2 /*start*/, int /*amount*/) const {}

private:
    engine::Injected<core::PopupManager> _popupManager{this};
    engine::Label* _rewardText = nullptr;
    engine::Button* _btnCollect = nullptr;
    std::shared_ptr<RewardPopupModel> _model;
};

// Keeps the plain number and sends brains flying from the button.
class AnimatioBrainPopupView : public meta::RewardPopupView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Fly(engine::Vec2 start, int amount) const override;
};

// Amounts are in cents, so only the text differs; the empty Fly is kept.
class AnimationBucksPopupView : public meta::RewardPopupView {
    Q_OBJECT
    QML_ELEMENT

protected:
    std::string AmountText(int amount) const override;
};

class AnimationCoinsPopupView : public meta::RewardPopupView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Fly(engine::Vec2 start, int amount) const override;
};

// Overrides neither method: its flight starts at the icon, and only when the model's action is
// invoked.
class AnimationHeartPopupView : public meta::RewardPopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* heartIcon MEMBER _heartIcon REQUIRED)

public:
    engine::Vec2 GetHeartIconPosition() const { return _heartIcon->WorldPosition(); }

private:
    engine::Node* _heartIcon = nullptr;
};

class RewardPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(meta::RewardPopupView* view MEMBER _view REQUIRED)

protected:
    void OnBackKey() override { _view->OnClickCollectButton(); }

    // Typed as the base view; protected, because the subclasses fill it in their own Init.
    RewardPopupView* _view = nullptr;
};

class AnimatioBrainPopupController : public meta::RewardPopupController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init(std::shared_ptr<core::BasePopupModel> model) override {
        _view->Init(ModelAs<AnimatioBrainPopupModel>(model));
    }
};

class AnimationBucksPopupController : public meta::RewardPopupController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init(std::shared_ptr<core::BasePopupModel> model) override {
        _view->Init(ModelAs<AnimationBucksPopupModel>(model));
    }
};

class AnimationCoinsPopupController : public meta::RewardPopupController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init(std::shared_ptr<core::BasePopupModel> model) override {
        _view->Init(ModelAs<AnimationCoinsPopupModel>(model));
    }
};

class AnimationHeartPopupController : public meta::RewardPopupController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;

private:
    void ShowFlyHeartAnimation() const;

    // Kept beside the view's copy, so that ShowFlyHeartAnimation can read the amount when it is
    // called.
    std::shared_ptr<AnimationHeartPopupModel> _model;
};

}  // namespace meta
