/*
 * Numbers the sounds from 0 without gaps, so that a value can index the table of names, and
 * declares the lookups in both directions.
 */
#pragma once

#include <optional>
#include <string_view>

namespace core {

// A new sound goes in at the same position here and in the table of names.
enum class SoundsNames {
    ButtonClick_1,
    ButtonClick_2,
    ButtonClick_3,
    ButtonClick_4,
    ButtonClick_5,
    OpenLetterHelp,
    OpenOneWords,
    OpenAllWords,
    MapMusic,
    GameMusic,
    MenuButtonClick,
    Scratching,
    CongratulationRealMoney,
    CongratulationCoins,
    ArrowBoosterPressesLetter,
    ArrowBoosterHitsTarget,
    BonusWord,
    CashBalanceUpdated,
    CoinsBalanceUpdated,
    GpBalanceUpdated,
    ScratchOff,
    AirplaneArrived,
    AirplanePassing,
    AirplaneFull,
    ClampRewardLevelCompleted,
    CoinsWinScratch,
    BoosterWinScratch,
    CashWinScratch,
    CashRing,
    LevelCompleteAnimation,
    DollarAnimation,
    WinScreenGpWin,
    WinScreenCashWin,
};

// As the data files spell it.
std::string_view NameOf(SoundsNames sound);
// Empty when no sound has exactly this name.
std::optional<SoundsNames> SoundNamed(std::string_view name);

}  // namespace core
