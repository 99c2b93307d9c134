#pragma once

#include <string>

#include "engine/base/Event.h"

namespace platform {

// A kit that pays a currency of its own for completed offers. Its notifications arrive on the main thread.
class Offerwall {
public:
    struct Notifications {
        engine::Event<> connected;
        // With the name of the placement.
        engine::Event<std::string> contentReady;
        engine::Event<std::string> contentDismissed;
        // With the name of the currency and the amount earned.
        engine::Event<std::string, int> earned;
        // With the name of the currency and the balance that is left.
        engine::Event<std::string, int> balanceAnswered;
        engine::Event<std::string, int> spent;
        // With the error's text.
        engine::Event<std::string> balanceFailed;
        engine::Event<std::string> spendFailed;
    };

    virtual ~Offerwall() = default;

    virtual const Notifications& On() const = 0;
    virtual bool IsConnected() const = 0;
    virtual void Connect() = 0;

    // A placement's content is shown once for each request.
    virtual void RequestContent(const std::string& placement) = 0;
    virtual bool IsContentReady(const std::string& placement) const = 0;
    virtual void ShowContent(const std::string& placement) = 0;

    virtual void GetCurrencyBalance() = 0;
    virtual void SpendCurrency(int amount) = 0;
};

}  // namespace platform
