#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/Currency.h"
#include "core/audio/SoundsNames.h"
#include "core/settings/SettingsFile.h"
#include "engine/storage/Assets.h"

namespace meta {

// How a popup presents a prize of one currency.
struct PrizeData {
    explicit PrizeData(const core::DataRow& row);

    core::TypeCurrency currencyType;
    engine::Sprite sprite;
    // None for a silent prize.
    std::optional<core::SoundsNames> soundName;
};

[[noreturn]] void FailForMissingPrize(core::TypeCurrency currency);

// One list of data/prizes.json, with a row for each currency.
template <std::derived_from<PrizeData> Row>
class PrizeTable {
public:
    explicit PrizeTable(const std::string& list, const core::DataRow& file = core::ReadSettingsFile("prizes.json")) {
        for (const core::DataRow& source : file.Rows(list)) {
            const Row row(source);
            if (!_dataMap.emplace(row.currencyType, row).second) {
                source.Fail("its currency has a row already");
            }
        }
    }

    const Row& RowFor(core::TypeCurrency currency) const {
        const auto found = _dataMap.find(currency);
        if (found == _dataMap.end()) {
            FailForMissingPrize(currency);
        }
        return found->second;
    }

private:
    std::map<core::TypeCurrency, Row> _dataMap;
};

}  // namespace meta
