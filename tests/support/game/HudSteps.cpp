/*
 * Puts HUD fragments into a launched, logged-in game and compares the counters on the screen with
 * the backend's books.
 */
#include <gtest/gtest.h>

#include "core/Money.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "support/game/GameDriver.h"

namespace test {

void GameDriver::ExpectCountersMatchBackend() {
    Settle();
    const backend::Balances books = Books().balances;
    // Each balance is written the way its counter spells it: 3 hearts of at most 5 must read
    // "3/5".
    const std::pair<const char*, std::string> counters[] = {
        {"coins", std::to_string(books.coins)},
        {"gp", std::to_string(books.geniusPoints)},
        {"cash", "$" + core::FormatCents(books.cash)},
        {"hearts", fmt::format("{}/{}", books.hearts, Player().GetMaxCountHearts())},
    };
    // Hidden counters are skipped, so without this flag a screen with no counters would pass with
    // nothing compared.
    bool anyShown = false;
    for (const auto& [name, balance] : counters) {
        if (IsShown(name)) {
            anyShown = true;
            EXPECT_EQ(Text(name), balance) << "on the counter of " << name;
        }
    }
    EXPECT_TRUE(anyShown) << "No counter is on the screen";
}

engine::Node& GameDriver::PutOnStage(const std::string& qml) {
    Launch();
    WaitFor("boot");
    Wait(2s);
    Service<core::Client>().TryLogin(Player().Life(),
                                     [this](const auto& profile) { Player().SetProfileData(profile); });
    Settle();

    // The fragment becomes the body of a Blocker. Doubled braces are fmt's escape for a literal
    // brace; those inside the fragment need none, as it goes in as an argument.
    const std::string file = fmt::format(
        "import QtQuick; import Quillory.Engine; import Quillory.Hud; import Quillory.Play\n"
        "Blocker {{ anchors.fill: parent\n{}}}",
        qml);
    QQmlComponent blueprint(&engine::Templates::Current().Qml());
    blueprint.setData(QByteArray::fromStdString(file), {});
    engine::Node& root =
        engine::Templates::Instantiate(blueprint, engine::Stage::Current().SceneLayer(), Game().Services());
    Settle();
    return root;
}

}  // namespace test
