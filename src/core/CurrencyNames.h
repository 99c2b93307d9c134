#pragma once

#include <string>

#include "core/Currency.h"

namespace core {

// For log lines. A code that is no currency reads as its number.
inline std::string NameOf(TypeCurrency currency) {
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
    return std::to_string(static_cast<int>(currency));
}

}  // namespace core
