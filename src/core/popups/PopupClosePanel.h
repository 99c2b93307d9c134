#pragma once

#include "core/popups/BasePopupController.h"

namespace core {

// Lies behind a popup's body and reports the first press on it, once for each time that it is shown.
class PopupClosePanel : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::PointerArea* area MEMBER _area REQUIRED)

public:
    const engine::Event<>& OnClick() const { return _onClick; }

protected:
    void OnEnable() override;

private:
    engine::PointerArea* _area = nullptr;
    bool _enableClick = false;
    engine::Event<> _onClick;
};

struct BlockScreenPopupModel : BasePopupModel {};

// A popup that only covers the screen.
class BlockScreenPopupController : public core::BasePopupController {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Init(std::shared_ptr<BasePopupModel> baseModel) override;

private:
    std::shared_ptr<BlockScreenPopupModel> _model;
};

}  // namespace core
