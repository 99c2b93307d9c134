/*
 * Converts currencies to log names and back, and amounts to text for the player. CurrencyNamed
 * keeps no table of its own but tries NameOf on each code, so the switch is the single source of
 * names.
 */
#include "core/CurrencyNames.h"

#include "core/Money.h"

namespace core {

std::string NameOf(TypeCurrency currency) {
    switch (currency) {
        case TypeCurrency::EMPTY: return "EMPTY";
        case TypeCurrency::REAL_CURRENCY: return "REAL_CURRENCY";
        case TypeCurrency::COIN_CURRENCY: return "COIN_CURRENCY";
        case TypeCurrency::PREMIUM_CURRENCY: return "PREMIUM_CURRENCY";
        case TypeCurrency::HEART_CURRENCY: return "HEART_CURRENCY";
        case TypeCurrency::GP_CURRENCY: return "GP_CURRENCY";
        case TypeCurrency::BOOSTER_LIGHT_BULB: return "BOOSTER_LIGHT_BULB";
        case TypeCurrency::BOOSTER_TARGET: return "BOOSTER_TARGET";
        case TypeCurrency::BOOSTER_WAND: return "BOOSTER_WAND";
    }
    // Reached only by a value outside the enum, so 42 reads as "42".
    return std::to_string(static_cast<int>(currency));
}

std::optional<TypeCurrency> CurrencyNamed(std::string_view name) {
    // This relies on codes that run without gaps from 0 to BOOSTER_WAND. A currency added after
    // that one is not found until the bound is moved.
    for (int code = 0; code <= static_cast<int>(TypeCurrency::BOOSTER_WAND); ++code) {
        if (const auto currency = static_cast<TypeCurrency>(code); NameOf(currency) == name) {
            return currency;
        }
    }
    return std::nullopt;
}

std::string FormatAmount(int value, TypeCurrency currency) {
    return currency == TypeCurrency::REAL_CURRENCY ? "$" + FormatCents(value) : std::to_string(value);
}

}  // namespace core
