/*
 * Asks the backend for the smallest number of genius points it converts and for their course, and
 * hands each to a callback. The two differ when an answer is unusable: the minimum falls back to
 * the game's own number, while a missing rate leaves the caller without a call. Describe chains
 * them, minimum first, so its two texts always come together.
 */
#include "meta/popups/cash_out/ConversionTerms.h"

#include "core/WholeNumber.h"
#include "engine/base/Log.h"

namespace meta {
namespace {

// Empty both when the key is absent and when its value does not parse; ReadMinimum treats the two
// alike.
std::optional<int> MinimumIn(const balance::ResponseSettingsGetDto& answer) {
    const auto& settings = answer.settings();
    const auto found = std::ranges::find(settings, core::BalanceSettings::MIN_GP_OUT, &balance::SettingsDto::key);
    return found == settings.end() ? std::nullopt : core::ParseWholeNumber(found->value());
}

}  // namespace

void ConversionTerms::ReadMinimum(const engine::LifetimeRef& life, std::function<void(int)> onMinimum) const {
    // The fallback is copied and this is not captured, because the object may be a temporary that
    // is gone before the answer comes.
    const auto onSettings = [onMinimum, fallback = _fallbackMinimum](const balance::ResponseSettingsGetDto& settings) {
        const std::optional<int> minimum = MinimumIn(settings);
        if (!minimum) {
            engine::Log::Warning("[ConversionTerms] Cannot read {}", core::BalanceSettings::MIN_GP_OUT);
        }
        onMinimum(minimum.value_or(fallback));
    };
    // A failed call has been logged already.
    _client->GetSettings().Then(life, onSettings, [onMinimum, fallback = _fallbackMinimum] { onMinimum(fallback); });
}

void ConversionTerms::ReadCourse(const engine::LifetimeRef& life, std::function<void(GpCourse)> onCourse) const {
    const auto deliver = [onCourse = std::move(onCourse)](const balance::ResponseCurrencyRatesDto& rates) {
        // Only the first row is looked at, and an answer without rows counts as a rate of 0.
        if (const auto course = GpCourse::FromRate(rates.data().empty() ? 0 : rates.data(0).rate())) {
            onCourse(*course);
        } else {
            engine::Log::Warning("[ConversionTerms] Genius points have no rate");
        }
    };
    _client->GetCurrencyRate(life, core::TypeCurrency::GP_CURRENCY, deliver);
}

void ConversionTerms::Describe(const engine::LifetimeRef& life,
                               std::function<void(const std::string&, const std::string&)> onTexts) const {
    // Copies the terms for the same reason: the second request starts from inside the first one's
    // answer.
    ReadMinimum(life, [terms = *this, life, onTexts = std::move(onTexts)](int minimum) {
        terms.ReadCourse(life, [minimum, onTexts](GpCourse course) {
            onTexts(GroupThousands(minimum), course.ShortDollars(minimum));
        });
    });
}

}  // namespace meta
