#pragma once

#include "core/popups/BasePopupController.h"

namespace meta {

// The backdrop of the win popup and the flight, behind which the next level is built.
class SkyBGPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* rawImage MEMBER _rawImage REQUIRED)

protected:
    void Init(std::shared_ptr<core::BasePopupModel> /*baseModel*/) override {}
    void Show() override;
    void Hide() override;

private:
    engine::Node* _rawImage = nullptr;
};

}  // namespace meta
