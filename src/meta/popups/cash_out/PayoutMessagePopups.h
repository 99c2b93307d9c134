/*
 * Declares a shared base that owns the label and the main button, and five popups that differ in
 * their text, their button's action and what closing them takes along. Each binds the button in
 * its Init; those that override CloseCallback also hide the amount popup the player came from.
 */
#pragma once

#include "meta/popups/cash_out/PayoutPopupController.h"

// The popups around a payout that only tell something and have one main button.
namespace meta {

// Carries no data: the limit in the text is a constant.
struct NotEnoughCashPopupModel : core::BasePopupModel {};

// Carries no data: the controller asks the backend for the minimum and its worth at each showing.
struct NotEnoughBrainPopupModel : core::BasePopupModel {};

struct CashOutCongratulationsPopupModel : core::BasePopupModel {
    explicit CashOutCongratulationsPopupModel(std::int64_t cents) : money(cents) {}

    // In cents.
    std::int64_t money;
    // Without one, the button closes the popup.
    engine::Action playMoreCallback;
};

class PayoutMessagePopupController : public meta::PayoutPopupController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(engine::Label* message MEMBER _message REQUIRED)
    Q_PROPERTY(engine::Button* mainButton MEMBER _mainButton REQUIRED)

protected:
    // Without an action, the button closes the popup.
    void BindMainButton(engine::Action action = {});

    // Set by the popups that have a text to fill in; the two tutorials leave it alone.
    engine::Label* _message = nullptr;

private:
    // Private, so subclasses reach it only through BindMainButton, which supplies closing when
    // they give no action.
    engine::Button* _mainButton = nullptr;
};

class NotEnoughCashPopupController : public meta::PayoutMessagePopupController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    void CloseCallback() override;
};

class NotEnoughBrainPopupController : public meta::PayoutMessagePopupController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    void CloseCallback() override;
};

class CashOutCongratulationsPopupController : public meta::PayoutMessagePopupController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
    // Hides the amount popups of both roads, unlike the two refusals, which hide one each.
    void CloseCallback() override;
};

class CashOutTutorialPopupController : public meta::PayoutMessagePopupController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
};

class GeniusPointsTutorialPopupController : public meta::PayoutMessagePopupController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init(std::shared_ptr<core::BasePopupModel> baseModel) override;
};

}  // namespace meta
