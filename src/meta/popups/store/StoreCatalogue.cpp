/*
 * Reads the packs from the settings rows once, at construction, and then answers lookups by name.
 * Each row passes through ReadPack, which asks ProductOf for the product id. A name without a
 * product is thus reported while loading and not when the player buys.
 */
#include "meta/popups/store/StoreCatalogue.h"

#include <map>

#include "core/services/PurchaserManager.h"

namespace meta {
namespace {

std::string ProductOf(const core::DataRow& row) {
    using Purchaser = core::PurchaserManager;
    static const std::map<std::string, std::string_view> kProducts{
        {"Bronze", Purchaser::COINS_PACKAGE_1_ANDROID},
        {"Silver", Purchaser::COINS_PACKAGE_2_ANDROID},
        {"Gold", Purchaser::COINS_PACKAGE_3_ANDROID},
        {"Platinum", Purchaser::COINS_PACKAGE_4_ANDROID},
        {"Double", Purchaser::COINS_NO_ADS_PACKAGE_1_ANDROID},
        {"Triple", Purchaser::COINS_NO_ADS_PACKAGE_2_ANDROID},
        {"Intelligent", Purchaser::COINS_ENERGY_BOOSTER_PACKAGE_1_ANDROID},
        {"Smart", Purchaser::COINS_ENERGY_BOOSTER_PACKAGE_2_ANDROID},
        {"Brilliance", Purchaser::COINS_ENERGY_BOOSTER_NO_ADS_PACKAGE_1_ANDROID},
        {"Genius", Purchaser::COINS_ENERGY_BOOSTER_NO_ADS_PACKAGE_2_ANDROID},
    };
    // The names must match the keys exactly, capitals included. A new pack in the file needs an
    // entry in this table too.
    const auto found = kProducts.find(row.Text("name"));
    if (found == kProducts.end()) {
        row.Fail("no product is sold under this name");
    }
    return std::string(found->second);
}

StorePack ReadPack(const core::DataRow& row) {
    // A missing count means none, so a row that has coins but no hearts gives hearts = 0.
    const auto count = [&row](const std::string& key) { return row.Has(key) ? row.Integer(key, 0) : 0; };
    return {.name = row.Text("name"),
            .productId = ProductOf(row),
            .price = row.Text("price"),
            .coins = count("coins"),
            .hearts = count("hearts"),
            .lightBulbs = count("lightBulbs"),
            .targets = count("targets"),
            .wands = count("wands"),
            .removesAds = row.Has("removesAds") && row.Flag("removesAds")};
}

}  // namespace

StoreCatalogue::StoreCatalogue(const core::DataRow& file) {
    for (const core::DataRow& row : file.Rows("packs")) {
        _packs.push_back(ReadPack(row));
    }
}

// The reference points into _packs, so it must not outlive the catalogue. Should two packs share a
// name, the first in the file is found.
const StorePack& StoreCatalogue::Named(std::string_view name) const {
    const auto found = std::ranges::find(_packs, name, &StorePack::name);
    if (found == _packs.end()) {
        throw std::out_of_range(fmt::format("[StoreCatalogue] There is no pack named {}", name));
    }
    return *found;
}

}  // namespace meta
