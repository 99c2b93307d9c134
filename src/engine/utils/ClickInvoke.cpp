/*
 * Passes on the clicks of an area as its own event, with a pause after each one accepted.
 */
#include "engine/utils/ClickInvoke.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr Seconds kLockTime{0.5};

}  // namespace

void ClickInvoke::Awake() {
    _area->OnClick(Life(), [this] { Click(); });
}

void ClickInvoke::geometryChange(const QRectF& now, const QRectF& before) {
    Component::geometryChange(now, before);
    _area->setSize(now.size());
}

void ClickInvoke::Click() {
    if (!std::exchange(_isAllowedClicked, false)) {
        return;
    }
    Log::Info("[Invoker] Clicked");
    // Bound to being enabled, so a click just before disabling does not reopen the gate
    // afterwards.
    After(WhileEnabled(), kLockTime, [this] { _isAllowedClicked = true; });
    _onClick.Raise();
}

}  // namespace engine
