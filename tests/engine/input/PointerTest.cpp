/*
 * Plays mouse, touch and back-key input against three round buttons in a row and a veil that can
 * cover them. Each button writes its down, up, click and enter events, with its name, into one
 * shared list, so a test can check order as well as content. The veil starts hidden; the tests
 * that need it switch it on.
 */
#include <QTest>

#include <gmock/gmock.h>

#include "engine/scene/Stage.h"
#include "support/engine/EngineDriver.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Pointer : testing::Test, test::EngineDriver {
    Pointer() {
        Show(R"(
            Row {
                anchors.centerIn: parent; spacing: 100
                Button { objectName: "a"; width: 150; height: 150; round: true }
                Button { objectName: "b"; width: 150; height: 150; round: true }
                Button { objectName: "c"; width: 150; height: 150; round: true }
            }
            Node { id: holder; objectName: "holder"; anchors.fill: parent; Veil { visible: false } })");
        for (const std::string name : {"a", "b", "c"}) {
            auto& button = Find<Button>(name);
            // The inner lambda copies the text and the name, because the handlers outlive this
            // pass of the loop. It accepts any arguments, so it fits each of the four events.
            const auto note = [&](const char* what) { return [=, this](auto...) { heard.push_back(what + name); }; };
            button.OnDown(Life(), note("down "));
            button.OnUp(Life(), note("up "));
            button.OnClick(Life(), note("click "));
            button.OnEnter(Life(), note("enter "));
        }
    }

    Vec2 At(const std::string& name) const { return Find(name).WorldPosition(); }
    Blocker& Veil() const { return *engine::FindAll<Blocker>(Find("holder")).front(); }

    std::vector<std::string> heard;
};

TEST_F(Pointer, AFastSwipeEntersWhatLiesBetweenTwoSamplesAndIsReleasedWhereItBegan) {
    PressAt(At("a"));
    // One jump from a to c gives no sample over b. The centres are 250 apart in a line, so b is
    // found on the path between the two samples.
    MoveTo(At("c"));
    Release();

    // The release goes to a, where the press began, and there is no click because the pointer is
    // no longer over it.
    EXPECT_THAT(heard, ElementsAre("down a", "enter b", "enter c", "up a"));
}

TEST_F(Pointer, AFingerDoesWhatTheMouseDoes) {
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto at = [&](const std::string& name) { return Stage::Current().WorldToWindow(At(name)).toPoint(); };

    // The touch sequence is sent when the temporary is destroyed, so each statement delivers an
    // event of its own.
    QTest::touchEvent(&Window(), screen.get()).press(0, at("a"));
    QTest::touchEvent(&Window(), screen.get()).move(0, at("c"));
    QTest::touchEvent(&Window(), screen.get()).release(0, at("c"));
    QTest::touchEvent(&Window(), screen.get()).press(0, at("b"));
    QTest::touchEvent(&Window(), screen.get()).release(0, at("b"));

    EXPECT_THAT(heard, ElementsAre("down a", "enter b", "enter c", "up a", "down b", "up b", "click b"));
}

TEST_F(Pointer, EachOfTwoQuickTapsClicks) {
    TapAt(At("a"));
    TapAt(At("a"));

    EXPECT_EQ(std::ranges::count(heard, "click a"), 2);
}

TEST_F(Pointer, CoveredAndDisabledButtonsTakeNoTaps) {
    // The tap on a disabled button leaves no trace in heard, not even a "down".
    Find<Button>("a").SetInteractable(false);
    TapAt(At("a"));
    EXPECT_FALSE(CanTap("a"));
    EXPECT_TRUE(CanTap("b"));

    Veil().SetActive(true);
    TapAt(At("b"));

    EXPECT_FALSE(CanTap("b"));
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Pointer, AButtonHiddenUnderTheFingerIsLetGoWithoutAClick) {
    PressAt(At("a"));
    Find("a").SetActive(false);
    Release();

    // Hiding the button must not swallow the "up", or whoever heard the "down" would wait for its
    // end.
    EXPECT_THAT(heard, ElementsAre("down a", "up a"));
}

TEST_F(Pointer, TheBackKeyActsOnceOnTheTopmostListenerThatIsShown) {
    Input::Current().OnBack(Life(), Veil(), [&] {
        heard.emplace_back("veil");
        // The veil hides itself in its handler. The same key press must not go on to the listener
        // beneath, which gets its turn with the second press.
        Veil().SetActive(false);
    });
    Input::Current().OnBack(Life(), Find("a"), [&] { heard.emplace_back("screen"); });
    Veil().SetActive(true);

    PressBack();
    EXPECT_THAT(heard, ElementsAre("veil"));
    PressBack();
    EXPECT_THAT(heard, ElementsAre("veil", "screen"));
}

}  // namespace
}  // namespace engine
