/*
 * Translates popup keys into the names of two tables and back. A name's place in its table is its
 * enumerator's value less one, so the tables must follow the order of the enumerations. Lookups by
 * name try the listed popups first and then the unlisted ones.
 */
#include "core/popups/PopupNames.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

// In the order of the enumeration, which starts at 1.
constexpr auto kNames = std::to_array<std::string_view>({
    "SETTINGS_POPUP",
    "WIN_POPUP",
    "FREE_COINS_POPUP",
    "DICTIONARY_POPUP",
    "PRELOADER_SETTINGS_POPUP",
    "SCRATCH_POPUP",
    "ANIMATION_BUCKS_POPUP",
    "ANIMATION_COINS_POPUP",
    "BLOCK_SCREEN_POPUP",
    "ANIMATION_BRAIN_POPUP",
    "ANIMATION_HEART_POPUP",
    "CASH_BALANCE_POPUP",
    "NOT_ENOUH_CASH_POPUP",
    "YES_NO_ALERT_POPUP",
    "CASHOUT_CONGRATULATION_POPUP",
    "GENIUS_POINTS_BALANCE_POPUP",
    "NOT_ENOUH_BRAIN_POPUP",
    "LEVEL_LOCKED_POUP",
    "BUY_HEARTS_POUP",
    "BONUS_WORDS_POUP",
    "CONGRATULATION_POPUP",
    "DAILY_BONUS_POUP",
    "IN_APPS_POUP",
    "WAITING_POUP",
    "CHOOSE_PAYMENT_GP_POPUP",
    "CHOOSE_PAYMENT_POPUP",
    "PLANE_FLY_POUP",
    "DAILY_REWARD_CONFIRM_POPUP",
    "CONFIRM_EMAIL_POPUP",
    "SCRATCH_SILVER_POPUP",
    "SKY_BG_POPUP",
    "GENIUS_POINTS_TUTORIALS_POPUP",
    "CASH_OUT_TUTORIALS_POPUP",
    "MERGE_CURRENT_PROGRESS",
    "ERN_FREE_COINS",
    "LEVEL_CONGRATULATION_GIFT",
    "INFO_GLOBAL_MAP",
    "DAILY_PUZZELES_COME_BACK_LATER",
    "ASK_FOR_FB_LOGIN_POPUP_DEPRECATED",
});
// Catches a missing or surplus name, but not two that are swapped. An enumerator added at the end
// must take the place of the last one here.
static_assert(kNames.size() == static_cast<std::size_t>(PopupNames::ASK_FOR_FB_LOGIN_POPUP_DEPRECATED));

constexpr auto kUnlistedNames = std::to_array<std::string_view>({
    "BANK_POPUP",
});
static_assert(kUnlistedNames.size() == static_cast<std::size_t>(UnlistedPopups::BANK_POPUP));

template <class Name, std::size_t N>
std::optional<Name> Named(const std::array<std::string_view, N>& names, std::string_view name) {
    const auto* found = std::ranges::find(names, name);
    // Places count from 0 and the enumerations from 1: WIN_POPUP is found at place 1 and gives the
    // value 2.
    return found == names.end() ? std::nullopt : std::optional(static_cast<Name>(found - names.begin() + 1));
}

}  // namespace

std::string_view NameOf(PopupKey popup) {
    if (const std::optional<PopupNames> listed = popup.Listed()) {
        // A value beyond the table makes at throw std::out_of_range.
        return kNames.at(static_cast<std::size_t>(*listed) - 1);
    }
    if (const std::optional<UnlistedPopups> unlisted = popup.Unlisted()) {
        return kUnlistedNames.at(static_cast<std::size_t>(*unlisted) - 1);
    }
    // For the key that names no popup. The word is in neither table, so PopupKeyNamed gives
    // nothing for it.
    return "NONE";
}

std::optional<PopupNames> PopupNamed(std::string_view name) {
    return Named<PopupNames>(kNames, name);
}

std::optional<PopupKey> PopupKeyNamed(std::string_view name) {
    if (const std::optional<PopupNames> listed = PopupNamed(name)) {
        return *listed;
    }
    if (const std::optional<UnlistedPopups> unlisted = Named<UnlistedPopups>(kUnlistedNames, name)) {
        return *unlisted;
    }
    return std::nullopt;
}

}  // namespace core
