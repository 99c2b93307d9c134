#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded };
enum class BannerPosition { BottomCenter };

// A kit that serves advertisements. Its notifications arrive on the main thread.
class AdMediation {
public:
    // Each carries the id of its ad unit, and a failure also the kit's error code.
    struct UnitNotifications {
        engine::Event<std::string> loaded;
        engine::Event<std::string, int> loadFailed;
        engine::Event<std::string, int> displayFailed;
        // A video that has earned its reward says so before it is hidden.
        engine::Event<std::string> rewardReceived;
        engine::Event<std::string> hidden;
    };

    struct Notifications {
        engine::Event<> initialized;
        UnitNotifications interstitial;
        UnitNotifications rewarded;
        engine::Event<std::string, int> bannerLoadFailed;
    };

    virtual ~AdMediation() = default;

    virtual const Notifications& On() const = 0;
    virtual void Initialize(const std::string& sdkKey) = 0;

    // A full-screen ad is shown once for each load.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    // The banner stays hidden until it is shown.
    virtual void CreateBanner(const std::string& unitId, BannerPosition position, engine::Color background) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;

    virtual void ShowDebugger() = 0;
};

}  // namespace platform
