/*
 * Declares the simulated advertisement kit together with the script that steers it and the
 * counters that tell what was asked of it. State is kept for each format rather than each unit id,
 * so two ids of one format share a single loaded mark.
 */
#pragma once

#include <map>

#include "engine/base/Task.h"
#include "engine/scene/Node.h"
#include "platform/AdMediation.h"

namespace platform {

// Shows make-believe advertisements: a banner, an interstitial and a short rewarded video.
class SimulatedAds : public AdMediation, public engine::Living {
public:
    // Goes out with loadFailed and bannerLoadFailed.
    static constexpr int kNoFill = 204;
    // Goes out with displayFailed, also when nothing was loaded.
    static constexpr int kDisplayError = 500;

    struct UnitScript {
        bool loadFails = false;
        bool displayFails = false;
    };

    struct Script {
        bool neverInitializes = false;
        bool bannerFails = false;
        UnitScript interstitial;
        UnitScript rewarded;
    };

    // May be changed at any time, as each step looks at it afresh.
    Script script;
    Notifications notifications;

    const Notifications& On() const override { return notifications; }
    void Initialize(const std::string& sdkKey) override;

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;

    void CreateBanner(const std::string& unitId, BannerPosition position, engine::Color background) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;

    void ShowDebugger() override;

    int LoadCount(AdFormat format) const { return _units[format].loads; }
    int ShowCount(AdFormat format) const { return _units[format].shows; }
    bool IsBannerShown() const { return _banner && _banner->IsActive(); }

private:
    struct Unit {
        bool loaded = false;
        // Counts requests, including those that fail.
        int loads = 0;
        // Counts only the displays that were let through.
        int shows = 0;
    };

    const UnitScript& ScriptOf(AdFormat format) const;
    UnitNotifications& NotificationsOf(AdFormat format);
    engine::Task<> PlayInterstitial(std::string unitId);
    engine::Task<> PlayVideo(std::string unitId);
    engine::Task<> LoadBanner(std::string unitId, engine::Color background);
    void SetBannerWanted(bool wanted);

    // Mutable because the const getters use operator[], which adds an empty Unit for a format not
    // seen before.
    mutable std::map<AdFormat, Unit> _units;
    // Null until LoadBanner has succeeded.
    engine::Node* _banner = nullptr;
    // Kept even while there is no banner, for LoadBanner to apply.
    bool _bannerWanted = false;
};

}  // namespace platform
