/*
 * Turns sounds into their names and back through one table, in which a sound's enumerator value is
 * the index of its name.
 */
#include "core/audio/SoundsNames.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

constexpr auto kNames = std::to_array<std::string_view>({
    "ButtonClick_1",
    "ButtonClick_2",
    "ButtonClick_3",
    "ButtonClick_4",
    "ButtonClick_5",
    "OpenLetterHelp",
    "OpenOneWords",
    "OpenAllWords",
    "MapMusic",
    "GameMusic",
    "MenuButtonClick",
    "Scratching",
    "CongratulationRealMoney",
    "CongratulationCoins",
    "ArrowBoosterPressesLetter",
    "ArrowBoosterHitsTarget",
    "BonusWord",
    "CashBalanceUpdated",
    "CoinsBalanceUpdated",
    "GpBalanceUpdated",
    "ScratchOff",
    "AirplaneArrived",
    "AirplanePassing",
    "AirplaneFull",
    "ClampRewardLevelCompleted",
    "CoinsWinScratch",
    "BoosterWinScratch",
    "CashWinScratch",
    "CashRing",
    "LevelCompleteAnimation",
    "DollarAnimation",
    "WinScreenGpWin",
    "WinScreenCashWin",
});
// Only the counts are compared, so the order is kept by hand: GameMusic is 9, and its name must
// stay at index 9.
static_assert(kNames.size() == static_cast<std::size_t>(SoundsNames::WinScreenCashWin) + 1);

}  // namespace

std::string_view NameOf(SoundsNames sound) {
    // A value cast from outside the enum makes at() throw std::out_of_range. The view points at a
    // string literal, so it stays valid for the whole run.
    return kNames.at(static_cast<std::size_t>(sound));
}

std::optional<SoundsNames> SoundNamed(std::string_view name) {
    // The whole name must match, case included; an unknown or empty one gives nullopt.
    const auto found = std::ranges::find(kNames, name);
    return found == kNames.end() ? std::nullopt : std::optional(static_cast<SoundsNames>(found - kNames.begin()));
}

}  // namespace core
