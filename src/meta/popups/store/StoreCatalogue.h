#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings/SettingsFile.h"

namespace meta {

// A pack as the shop describes it. What a purchase really gives is booked by the backend.
struct StorePack {
    std::string name;
    std::string productId;
    std::string price;
    int coins = 0;
    int hearts = 0;
    int lightBulbs = 0;
    int targets = 0;
    int wands = 0;
    bool removesAds = false;
};

// The packs of data/store.json.
class StoreCatalogue {
public:
    explicit StoreCatalogue(const core::DataRow& file = core::ReadSettingsFile("store.json"));

    const std::vector<StorePack>& Packs() const { return _packs; }
    // Throws if no pack has that name.
    const StorePack& Named(std::string_view name) const;

private:
    std::vector<StorePack> _packs;
};

}  // namespace meta
