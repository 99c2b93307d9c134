#pragma once

#include <string>

#include "core/levels/DataRow.h"

namespace core {

struct AdUnitIds {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
};

// The keys and ids by which the outside services know the game.
struct ServiceSettings {
    // From data/services.json.
    ServiceSettings();
    explicit ServiceSettings(const DataRow& file);

    std::string mediationSdkKey;
    // Those of the running platform.
    AdUnitIds adUnits;
    std::string offerwallPlacement;
    std::string pushApplicationCode;
    std::string pushSenderNumber;
};

}  // namespace core
