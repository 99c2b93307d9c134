/*
 * Supplies the QML fragments and the two helpers that HUD tests build on. A test passes a fragment
 * to GameDriver::PutOnStage and can then call Fly, which announces a flight on the signal bus of
 * the scene that SceneManager holds at that moment.
 */
#pragma once

#include "core/audio/MusicManager.h"
#include "hud/flights/FlyAnimationInvoker.h"
#include "support/game/GameDriver.h"

namespace test {

// The counters of each kind of screen, for GameDriver::PutOnStage.
inline constexpr auto kPlayCounters = R"(
    Row { x: 30; y: 40; spacing: 20; CoinsCounter {} GpCounter {} HeartsCounter {} CashCounter {} })";
// The hearts counter refers to the other two by id, so all three have to stay in one fragment.
inline constexpr auto kMapCounters = R"(
    Row {
        x: 30; y: 40; spacing: 20
        MapCoinsCounter { id: coins }
        MapGpCounter { id: points }
        MapHeartsCounter { objectName: "moneyPanel"; coinsPanelController: coins; gpPanelController: points }
        MapCashCounter {}
    })";

// The parent named here is the full-size Blocker that PutOnStage wraps round the fragment.
// BoosterFlights is bound to the buttons by id, so an id cannot be renamed alone.
inline constexpr auto kBoosterButtons = R"(
    Row {
        anchors { bottom: parent.bottom; bottomMargin: 80; horizontalCenter: parent.horizontalCenter }
        spacing: 160
        IconButton { id: bulb; objectName: "bulb"; icon: "icons/light_bulb.svg" }
        IconButton { id: target; objectName: "target"; icon: "icons/target.svg" }
        IconButton { id: wand; objectName: "wand"; icon: "icons/wand.svg" }
    }
    BoosterFlights { lightBulb: bulb; target: target; wand: wand })";

inline constexpr auto kBonusWordButton = R"(
    Picture { id: jar; objectName: "jar"; x: 40; y: 1400; width: 140; height: 140; source: "icons/bonus_words.svg" }
    BonusWordFlight { objectName: "wordFlight"; anchors.centerIn: jar; image: jar })";

inline const engine::SignalBus& SignalsOf(const GameDriver& game) {
    return game.Service<engine::SceneManager>().SceneServices().Signals();
}

inline void Fly(const GameDriver& game, core::TypeCurrency currency, int count = 1) {
    hud::AnnounceFlight(SignalsOf(game), currency, {}, count);
}

}  // namespace test
