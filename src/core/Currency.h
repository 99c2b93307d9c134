#pragma once

namespace core {

// The numbers are the backend's.
enum class TypeCurrency {
    EMPTY = 0,
    REAL_CURRENCY = 1,
    COIN_CURRENCY = 2,
    PREMIUM_CURRENCY = 3,
    HEART_CURRENCY = 4,
    GP_CURRENCY = 5,
    BOOSTER_LIGHT_BULB = 6,
    BOOSTER_TARGET = 7,
    BOOSTER_WAND = 8,
};

// Why a balance changes.
enum class TypeBalance {
    PER_LEVEL = 1,
    PER_SCRATCH_CARD = 2,
    PER_IN_APP = 3,
    GENERATE_HEART = 4,
    CURRENCY_CONVERT = 10,
    REDUCE = 11,
    WITHHDRAWA = 12,
};

}  // namespace core
