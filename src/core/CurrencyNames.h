#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Currency.h"

namespace core {

// For log lines. A code that is no currency reads as its number.
std::string NameOf(TypeCurrency currency);

// By its name as NameOf writes it.
std::optional<TypeCurrency> CurrencyNamed(std::string_view name);

// An amount as the player reads it: "250", or "$2.50" for cash.
std::string FormatAmount(int value, TypeCurrency currency);

}  // namespace core
