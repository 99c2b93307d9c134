#pragma once

#include "core/gateway/Client.h"
#include "core/settings/BalanceSettings.h"
#include "meta/popups/cash_out/Amounts.h"

namespace meta {

// On what terms the backend turns genius points into money.
class ConversionTerms {
public:
    ConversionTerms(core::Client& client, const core::BalanceSettings& settings)
        : _client(&client), _fallbackMinimum(settings.GetMinGpSumForConvert()) {}

    // The backend's minimum, or the game's own if that cannot be read.
    void ReadMinimum(const engine::LifetimeRef& life, std::function<void(int points)> onMinimum) const;
    // Calls nothing unless the backend has a usable rate.
    void ReadCourse(const engine::LifetimeRef& life, std::function<void(GpCourse)> onCourse) const;
    // The minimum and its worth in dollars, written for the player. Calls nothing without a rate.
    void Describe(const engine::LifetimeRef& life,
                  std::function<void(const std::string& points, const std::string& dollars)> onTexts) const;

private:
    core::Client* _client;
    int _fallbackMinimum;
};

}  // namespace meta
