/*
 * Turns a settings row into checked prize data, so that a misspelt name is reported when the table
 * is read and not when a prize is won.
 */
#include "meta/popups/rewards/PrizeTable.h"

#include "core/CurrencyNames.h"

namespace meta {
namespace {

template <class Value>
Value ReadNamed(const core::DataRow& row, const std::string& key, std::optional<Value> (*named)(std::string_view)) {
    // Gives no value for an unknown name; Fail must then not return, as *value needs one.
    const std::optional<Value> value = named(row.Text(key));
    if (!value) {
        row.Fail(fmt::format("\"{}\" is not a known name", key));
    }
    return *value;
}

}  // namespace

PrizeData::PrizeData(const core::DataRow& row)
    : currencyType(ReadNamed(row, "currencyType", core::CurrencyNamed)), sprite{row.Text("sprite")} {
    // Sound is the default: without the flag, or with it false, soundName must be valid. With it
    // true, soundName is not read.
    if (!row.Has("isNotHaveSound") || !row.Flag("isNotHaveSound")) {
        soundName = ReadNamed(row, "soundName", core::SoundNamed);
    }
}

void FailForMissingPrize(core::TypeCurrency currency) {
    throw std::invalid_argument(
        fmt::format("[CongratulationPopupController] Type {} is not contains in map", core::NameOf(currency)));
}

}  // namespace meta
