#pragma once

#include <optional>
#include <string_view>

namespace core {

enum class PopupNames {
    SETTINGS_POPUP = 1,
    WIN_POPUP,
    FREE_COINS_POPUP,
    DICTIONARY_POPUP,
    PRELOADER_SETTINGS_POPUP,
    SCRATCH_POPUP,
    ANIMATION_BUCKS_POPUP,
    ANIMATION_COINS_POPUP,
    BLOCK_SCREEN_POPUP,
    ANIMATION_BRAIN_POPUP,
    ANIMATION_HEART_POPUP,
    CASH_BALANCE_POPUP,
    NOT_ENOUH_CASH_POPUP,
    YES_NO_ALERT_POPUP,
    CASHOUT_CONGRATULATION_POPUP,
    GENIUS_POINTS_BALANCE_POPUP,
    NOT_ENOUH_BRAIN_POPUP,
    LEVEL_LOCKED_POUP,
    BUY_HEARTS_POUP,
    BONUS_WORDS_POUP,
    CONGRATULATION_POPUP,
    DAILY_BONUS_POUP,
    IN_APPS_POUP,
    WAITING_POUP,
    CHOOSE_PAYMENT_GP_POPUP,
    CHOOSE_PAYMENT_POPUP,
    PLANE_FLY_POUP,
    DAILY_REWARD_CONFIRM_POPUP,
    CONFIRM_EMAIL_POPUP,
    SCRATCH_SILVER_POPUP,
    SKY_BG_POPUP,
    GENIUS_POINTS_TUTORIALS_POPUP,
    CASH_OUT_TUTORIALS_POPUP,
    MERGE_CURRENT_PROGRESS,
    ERN_FREE_COINS,
    LEVEL_CONGRATULATION_GIFT,
    INFO_GLOBAL_MAP,
    DAILY_PUZZELES_COME_BACK_LATER,
    ASK_FOR_FB_LOGIN_POPUP_DEPRECATED,
};

// The popups that the list above has no value for. Their numbers are their own and are never stored or sent.
enum class UnlistedPopups {
    BANK_POPUP = 1,
};

// What the popup manager knows a popup by: a value of either list.
class PopupKey {
public:
    // Names no popup.
    constexpr PopupKey() = default;
    constexpr PopupKey(PopupNames name) : _listed(name) {}        // NOLINT(google-explicit-constructor)
    constexpr PopupKey(UnlistedPopups name) : _unlisted(name) {}  // NOLINT(google-explicit-constructor)

    // Exactly one of them has a value.
    constexpr std::optional<PopupNames> Listed() const {
        return _listed == PopupNames{} ? std::nullopt : std::optional(_listed);
    }
    constexpr std::optional<UnlistedPopups> Unlisted() const {
        return _unlisted == UnlistedPopups{} ? std::nullopt : std::optional(_unlisted);
    }

    friend constexpr auto operator<=>(const PopupKey&, const PopupKey&) = default;

private:
    PopupNames _listed{};
    UnlistedPopups _unlisted{};
};

std::string_view NameOf(PopupKey popup);
// Either kind, by the name that the popup table and the test scene use.
std::optional<PopupKey> PopupKeyNamed(std::string_view name);
std::optional<PopupNames> PopupNamed(std::string_view name);

}  // namespace core
