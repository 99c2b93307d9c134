#pragma once

#include "core/popups/BasePopupController.h"

namespace meta {

// Turns a picture for as long as it is shown.
class SpriteRotator : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* imageTransform MEMBER _imageTransform REQUIRED)
    // Degrees a step, counter-clockwise.
    Q_PROPERTY(double rotationSpeed MEMBER _rotationSpeed REQUIRED)

protected:
    void OnEnable() override;

private:
    engine::Node* _imageTransform = nullptr;
    double _rotationSpeed = 0;
};

// The spinner over a remote call or a purchase; it comes and goes at once. Open it through core::WaitingCover.
class WaitingPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init(std::shared_ptr<core::BasePopupModel> /*baseModel*/) override {}
    void Show() override { SetActive(true); }
    void Hide() override { SetActive(false); }
};

}  // namespace meta
