/*
 * Awaits the work with the button off, catching its exception so that the button comes back on
 * either way.
 */
#include "engine/widgets/DisableDuring.h"

#include "engine/base/Log.h"

namespace engine {

Task<> DisableDuring(PointerArea& button, Task<> work) {
    button.SetInteractable(false);
    try {
        co_await work;
    } catch (...) {
        Log::Unhandled(std::current_exception());
    }
    button.SetInteractable(true);
}

}  // namespace engine
