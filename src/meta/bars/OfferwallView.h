/*
 * Ties one button to the offerwall: the click handler is attached in Awake and bound to the
 * component's Life(), and each click is logged before the manager is asked to show the offerwall.
 */
#pragma once

#include "core/services/OfferwallManager.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"

namespace meta {

// The button that opens the offerwall.
class OfferwallView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* button MEMBER _button REQUIRED)

protected:
    void Awake() override {
        _button->OnClick(Life(), [this] { Click(); });
    }

private:
    void Click() {
        engine::Log::Info("click");
        _offerwallManager->ShowOfferwall();
    }

    engine::Button* _button = nullptr;
    engine::Injected<core::OfferwallManager> _offerwallManager{this};
};

}  // namespace meta
