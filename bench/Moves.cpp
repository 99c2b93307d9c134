/*
 * Plays the game through LiveGame as a player would: swiping words, getting past the win, opening
 * the map and scrolling it. Each move waits for the state that it needs before it touches the
 * screen, and throws if that never comes. Looks at the screen outside WaitUntil go through Aside
 * where they would weigh on the frames' measured work.
 */
#include "bench/Moves.h"

#include <span>

#include "core/player/PlayerController.h"
#include "meta/map/world/GlobalMapView.h"
#include "play/level/BaseCrosswordManager.h"
#include "play/wheel/WheelView.h"
#include "support/engine/Sight.h"

namespace bench {
namespace {

using engine::Vec2;

constexpr int kFramesToALetter = 4;
constexpr auto kPauseAfterWord = 0.4s;
constexpr int kFramesOfADrag = 24;
// From the middle of the list, in world units.
constexpr double kDragReach = 2.5;
// Long enough for a gift to come over the button, or for a button that is leaving to go.
constexpr auto kPauseBeforeTap = 1.3s;

// Finds the item by name, then the first Item that the search from it yields. Both a missing name
// and a missing type throw.
template <class Item>
Item& Named(const LiveGame& game, const std::string& name) {
    QQuickItem* item = game.Find(name);
    if (!item) {
        throw std::runtime_error(name + " is not on the screen");
    }
    return *engine::FindAll<Item>(*item).at(0);
}

void TapThroughWin(LiveGame& game) {
    const std::vector<std::string> covers{"sky", "gift", "interstitialAd"};
    // In order of preference: the first that can be tapped is taken, so an advertisement or a gift
    // is dealt with before the win's own buttons.
    const std::vector<std::string> waysOn{"interstitialAd/accept", "gift/collect", "flight/next", "win/claim",
                                          "win/next"};
    const auto isThrough = [&] { return std::ranges::none_of(covers, [&](auto& name) { return game.Find(name); }); };
    const auto wayOn = [&] { return std::ranges::find_if(waysOn, [&](auto& name) { return game.CanTap(name); }); };

    // Needed first, because before the win appears none of the covers may be there and the loop
    // would end at once.
    game.WaitUntil([&] { return game.Find("win"); }, "the win");
    while (!game.Frames().Aside(isThrough)) {
        game.WaitUntil([&] { return isThrough() || wayOn() != waysOn.end(); }, "a way on from the win");
        game.Wait(kPauseBeforeTap);
        // Looked up afresh, since the pause may have covered or removed the button. If nothing can
        // be tapped now, the loop waits again.
        if (const auto way = game.Frames().Aside(wayOn); way != waysOn.end()) {
            game.PressAt(game.Frames().Aside([&] { return test::sight::PositionOf(*game.Find(*way)); }));
            game.Release();
        }
    }
}

// A direction of 1 goes from 2.5 below the middle to 2.5 above it in y, and -1 goes the other way.
void Drag(LiveGame& game, Vec2 middle, double direction) {
    const Vec2 reach{0, kDragReach * direction};
    game.PressAt(middle - reach);
    game.GlideTo(middle + reach, kFramesOfADrag);
    game.Release();
}

}  // namespace

void WaitForWheel(LiveGame& game) {
    const auto isAtRest = [](const play::LetterItemController* letter) {
        return engine::Distance(letter->LocalPosition(), letter->GetLocalPosition()) < 1;
    };
    game.WaitUntil(
        [&] {
            // The wheel is searched only once a letter can be tapped.
            return game.CanTap("wheelLetter") &&
                   std::ranges::all_of(engine::FindAll<play::LetterItemController>(*game.Find("wheel")), isAtRest);
        },
        "the wheel");
}

void SwipeNextWord(LiveGame& game) {
    WaitForWheel(game);
    const auto& words = game.Service<play::BaseCrosswordManager>().CurrentLevelData().words;
    // At least one word must still be closed, which PlayLevel makes sure of before each swipe.
    // This is a reference into the level's data, so the check after the swipe sees the word's new
    // state.
    const core::WordData& word = *std::ranges::find(words, false, &core::WordData::IsOpened);
    const auto* wheel = game.Frames().Aside([&] { return &Named<play::WheelView>(game, "wheel"); });
    const auto letters = wheel->ItemsSpelling(word.GetWord());

    game.PressAt(letters.at(0)->WorldPosition());
    for (const play::LetterItemController* letter : std::span(letters).subspan(1)) {
        // By way of the hub, so as to brush no other letter.
        game.GlideTo(wheel->WorldPosition(), kFramesToALetter);
        // Each further letter takes 4 moves to the hub and 4 out again, so a word of three letters
        // takes 16.
        game.GlideTo(letter->WorldPosition(), kFramesToALetter);
    }
    game.Release();
    // Nothing is awaited after the release, so the level has to open the word without the
    // backend's answer.
    if (!word.IsOpened()) {
        throw std::runtime_error("The level has refused " + word.GetWord());
    }
    game.Wait(kPauseAfterWord);
}

void PlayLevel(LiveGame& game) {
    while (!game.Service<play::BaseCrosswordManager>().CheckCompleteLevel()) {
        SwipeNextWord(game);
    }
    TapThroughWin(game);
    WaitForWheel(game);
}

void GoToMap(LiveGame& game) {
    game.Tap("backToMap");
    game.WaitUntil(
        [&] { return game.Find("countryCards") && Named<meta::GlobalMapView>(game, "countryCards").IsScrollable(); },
        "the map");
}

void ScrollThroughMap(LiveGame& game) {
    auto& list = *game.Frames().Aside([&] { return &Named<engine::ScrollView>(game, "mapScroll"); });
    const double start = list.Offset();
    // Drags until a drag no longer raises the offset. With offsets of 0, 5, 8 and 8 the
    // comparisons are -1 < 0, 0 < 5, 5 < 8 and 8 < 8, which makes three drags.
    for (double before = -1; std::exchange(before, list.Offset()) < list.Offset();) {
        Drag(game, list.WorldPosition(), 1);
    }
    // Being within 1 of the start is enough, as a drag can't be expected to land on it exactly.
    while (list.Offset() > start + 1) {
        Drag(game, list.WorldPosition(), -1);
    }
}

std::string NextLevelButton(const LiveGame& game) {
    // If GetLevel() is 59, the button is "worldMap/level60".
    return fmt::format("worldMap/level{}", game.Service<core::PlayerController>().GetLevel() + 1);
}

}  // namespace bench
