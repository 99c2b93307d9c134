#pragma once

#include <vector>

#include "core/Currency.h"
#include "core/levels/LetterModelData.h"
#include "engine/base/Math.h"
#include "engine/time/Clock.h"

// What components tell each other over the signal bus. Positions are in the world unless said otherwise.
namespace core {

// A word that is already open was entered again; its cells jump. Declared by the two play screens.
struct SelectWordSignal {
    std::vector<LetterPositionData> selectedCeils;
};

// A closed cell was tapped.
struct OpenLetterSignal {
    core::LetterPositionData LetterPositionData;
};

// The swipe line gave back its last letter, which stands at this place on the wheel.
struct RemoveLetterFromWheelSignal {
    engine::Vec2 position;
};

// Shuffle the wheel.
struct ChangeOrderLettersOnWheelSignal {
    static constexpr engine::Seconds AnimationTime{0.2};
};

struct CoinsFlyAnimationSignal {
    engine::Vec2 startPositionInWorldCoordinate;
    int coins = 0;
};

struct HeartFlyAnimationSignal {
    engine::Vec2 startPosition;
    int count = 0;
};

struct GpFlyAnimationSignal {
    engine::Vec2 StartPositionInWorldCoordinate;
    int CountBrains = 0;
};

// The genius points have reached their counter.
struct GpFlyAnimationEndSignal {};

struct RealMoneyFlySignal {
    engine::Vec2 StartPositionInWorldCoordinate;
    // In cents.
    int CountMoney = 0;
};

struct BoosterFlySignal {
    engine::Vec2 StartPosition;
    int Count = 0;
    TypeCurrency TypeBooster = TypeCurrency::EMPTY;
};

// The target booster has begun, or ceased, to wait for a tap on a cell.
struct TargetBoosterActivatedSignal {
    bool Status = false;
};

// A full-screen panel covers or uncovers a play screen.
struct ChangeGameScreenSignal {
    bool HideAllControls = false;
};

struct ShowScretchPopupSignal {
    bool isScretchPopupActive = false;
};

struct BlockScrollingMap {
    bool isBlockScrolling = false;
};

// Open or close the list of countries. Declared by the world map.
struct MapListCountriesPanelSignal {
    bool isShowPanel = false;
};

}  // namespace core
