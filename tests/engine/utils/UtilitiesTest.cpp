/*
 * Exercises small scene helpers one by one: a tap source that drops quick repeats, a grid that
 * sizes its cells, scrolling a row to the middle, links inside a label and a frame-rate readout.
 * Each test shows a snippet of QML, finds the component by its object name and drives it with
 * taps, pointer moves or clock time.
 */
#include <gmock/gmock.h>

#include "engine/utils/ClickInvoke.h"
#include "engine/utils/LayoutUtilities.h"
#include "engine/utils/OpenHyperlinks.h"
#include "engine/utils/ScrollToCenterUtility.h"
#include "engine/utils/SmallComponents.h"
#include "support/engine/EngineDriver.h"

namespace engine {
namespace {

struct Utilities : testing::Test, test::EngineDriver {};

TEST_F(Utilities, ATapSourceDropsTapsForHalfASecondUnlessItIsShownAnew) {
    Show(R"(ClickInvoke { objectName: "source"; anchors.fill: parent })");
    auto& source = Find<ClickInvoke>("source");
    int clicks = 0;
    source.OnClick().Subscribe(Life(), [&] { ++clicks; });

    // Taps come at 0.3, 0.6 and 0.9 s. The second is dropped; the third is 0.6 s after the first
    // and counts, so a dropped tap does not start the pause again.
    for (int tap = 0; tap < 3; ++tap) {
        Wait(0.3s);
        TapAt({});
    }
    EXPECT_EQ(clicks, 2);

    source.SetActive(false);
    // Showing it anew lifts the pause, so the next tap counts at once.
    source.SetActive(true);
    TapAt({});
    EXPECT_EQ(clicks, 3);
}

TEST_F(Utilities, GridCellsFillTheirRectangle) {
    // Three columns give (400 - 4 * 10) / 3 = 120, two rows (300 - 10) / 2 = 145. With one count
    // given the cells are square, a fixed column count of 3 wins over the override of 9, and with
    // neither count the size is zero.
    const std::pair<const char*, QSizeF> cases[] = {
        {"numColumnsOverride: 3; numRowsOverride: 2", {120, 145}},
        {"numRowsOverride: 2", {145, 145}},
        {"numColumnsOverride: 9; constraint: GridLayoutGroupResizer.FixedColumnCount; constraintCount: 3", {120, 120}},
        {"numColumnsOverride: 1; padding: Qt.size(80, 0)", {300, 300}},
        {"", {0, 0}},
    };
    for (const auto& [settings, cell] : cases) {
        Show(fmt::format(R"(GridLayoutGroupResizer {{ objectName: "grid"; width: 400; height: 300
                                                      spacing: Qt.size(10, 10); {} }})",
                         settings));
        EXPECT_EQ(Find<GridLayoutGroupResizer>("grid").CellSize(), cell) << settings;
    }
}

TEST_F(Utilities, ARowIsScrolledToTheMiddleAsFarAsTheContentReaches) {
    Show(R"(VerticalScroll { objectName: "view"; anchors.fill: parent
                Column { Repeater { model: 20; Node { objectName: "row"; width: 1080; height: 300 } } } })");
    auto& view = Find<ScrollView>("view");
    const auto row = [&](int index) -> Node& { return dynamic_cast<Node&>(*FindAll("row").at(index)); };

    ScrollToCenterUtility::ScrollToCenter(view, row(9));
    // Row 9 has enough content on both sides to reach the middle. Row 19 is the last, so below the
    // view stops at the end of the content, where the normalized position is 0.
    EXPECT_NEAR(row(9).WorldPosition().y, 0, 0.01);

    bool arrived = false;
    ScrollToCenterUtility::ScrollToCenterTween(Life(), view, row(19), [&] { arrived = true; });
    Wait(1s);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(view.NormalizedPosition(), 0, 1e-9);

    // With content exactly as tall as the view there is nothing to scroll, and the offset has to
    // stay 0.
    view.Content().setHeight(view.height());
    ScrollToCenterUtility::ScrollToCenter(view, row(3));
    EXPECT_EQ(view.Offset(), 0);
}

TEST_F(Utilities, ALinkLightsUpUnderThePointerAndOneWithoutAnAddressOpensNothing) {
    TolerateInLog("has no address");
    Show(R"(OpenHyperlinks { objectName: "links"; anchors.fill: parent; label: text; area: touch
                PointerArea { id: touch; anchors.fill: parent }
                Label { id: text; anchors.centerIn: parent; markup: true; text: "aa <link=terms>Terms</link> aa" } })");
    const auto& links = Find<OpenHyperlinks>("links");

    MoveTo({0, 2});
    EXPECT_FALSE(links.isLinkHighlighted());
    // The same text stands on both sides of the link, so the middle of the centred label falls on
    // "Terms".
    MoveTo({0, 0});
    EXPECT_TRUE(links.isLinkHighlighted());

    TapAt({0, 0});
    EXPECT_TRUE(Log().Has("id: terms, text: Terms"));
    EXPECT_FALSE(Log().Has("url: "));
}

TEST_F(Utilities, TheFrameRateReadoutOutlivesItsScene) {
    Node& scene = Show(R"(FPSCounter { displayText: text; Label { id: text; objectName: "rate" } }
                          DestroyebleComponent { objectName: "mortal" })");
    int farewells = 0;
    Find<DestroyebleComponent>("mortal").Destroyed().Subscribe(Life(), [&] { ++farewells; });

    scene.Destroy();
    Settle();
    // A frame of 16 ms is 62.5 per second, shown as 62. The readout still updates although the
    // scene that declared it was destroyed.
    Clock::Current().Advance(16ms);

    EXPECT_EQ(Text("rate"), "62 FPS");
    EXPECT_EQ(farewells, 1);
}

}  // namespace
}  // namespace engine
