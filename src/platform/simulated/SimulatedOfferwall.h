#pragma once

#include "engine/base/Task.h"
#include "engine/storage/Preferences.h"
#include "platform/Offerwall.h"

namespace platform {

struct Offer;

// An offerwall whose offers are completed with a tap, each once a day. Its balance lasts between runs.
class SimulatedOfferwall : public Offerwall, public engine::Living {
public:
    static constexpr const char* kCurrency = "Coins";

    struct Script {
        bool neverConnects = false;
        bool hasNoContent = false;
        bool balanceFails = false;
        bool spendFails = false;
        // The currency is spent, and the kit never says so.
        bool spendIsUnanswered = false;
    };

    explicit SimulatedOfferwall(engine::Preferences& preferences) : _preferences(preferences) {}

    Script script;
    Notifications notifications;

    const Notifications& On() const override { return notifications; }
    bool IsConnected() const override { return _connected; }
    void Connect() override;

    void RequestContent(const std::string& placement) override;
    bool IsContentReady(const std::string& /*placement*/) const override {
        return _contentReady && !script.hasNoContent;
    }
    void ShowContent(const std::string& placement) override { ShowOffers(placement); }

    void GetCurrencyBalance() override;
    void SpendCurrency(int amount) override;

    int Balance() const;
    void SetBalance(int balance);

private:
    engine::Task<> ShowOffers(std::string placement);
    bool IsOpen(const Offer& offer) const;
    void Complete(const Offer& offer);

    engine::Preferences& _preferences;
    bool _connected = false;
    bool _contentReady = false;
};

}  // namespace platform
