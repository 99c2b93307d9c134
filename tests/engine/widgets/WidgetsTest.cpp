/*
 * Shows widgets in a real scene and judges them mostly by screenshots: two looks must differ, or a
 * widget must look the same whichever way it came to the screen. Many of the tests aim at the
 * picture cache and at painting on helper threads, where a wrong key or a late result would put
 * the wrong image on a widget. The rest cover typing, scrolling, animation cues and a scene that
 * comes to rest. Scenes shown within a loop are destroyed before the next pass, so that they do
 * not show up in its screenshots.
 */
#include <QPainter>
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "support/engine/EngineDriver.h"

namespace engine {
namespace {

struct Widgets : testing::Test, test::EngineDriver {
    // Counts exact matches, so blended edge pixels are left out. RGB32 takes four bytes a pixel
    // with no padding between rows, which lets the whole buffer be read as one array; alpha reads
    // as 0xFF, so colours must be passed opaque.
    int PixelsOf(QRgb color) {
        const QImage image = Screenshot().convertToFormat(QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
        return static_cast<int>(std::count(pixels, pixels + image.sizeInBytes() / sizeof(QRgb), color));
    }
};

TEST_F(Widgets, ALabelReadsMarkupOnlyWhenAskedTo) {
    Show(R"(Label { objectName: "label"; anchors.centerIn: parent; style: Theme.counter })");
    auto& label = Find<Label>("label");
    const std::string text = "Swipe <color=#E89D50>CAT</color>";

    label.SetText(text);
    const double plainWidth = label.width();
    // Unasked, the tags are shown as ordinary letters, which also makes the label more than twice
    // as wide as the marked-up one below.
    EXPECT_EQ(PixelsOf(0xFFE89D50), 0);

    label.SetMarkup(text);
    EXPECT_GT(PixelsOf(0xFFE89D50), 0);
    EXPECT_LT(label.width(), plainWidth / 2);
}

TEST_F(Widgets, ALabelStaysInsideTheRoomItIsGiven) {
    for (const char* wrap : {"false", "true"}) {
        Node& screen = Show(fmt::format(R"(
            Label {{ x: 400; y: 400; width: 300; height: 100; size: 90; wrap: {}; color: "red"
                     text: "No room for these" }})",
                                        wrap));
        EXPECT_GT(PixelsOf(0xFFFF0000), 0) << wrap;
        // The cover reaches 4 pixels past the label on each side. Red that is still visible has
        // been painted outside the label's room; the check before it makes sure there was red at
        // all.
        Node& cover = Show("Rectangle { x: 396; y: 396; width: 308; height: 108 }");
        EXPECT_EQ(PixelsOf(0xFFFF0000), 0) << wrap;
        screen.Destroy();
        cover.Destroy();
    }
}

TEST_F(Widgets, WidgetsThatDifferInOneTraitDoNotShareAnImage) {
    // The widget texts lack their closing brace, so that a variant can be appended. The empty
    // variant is the plain look that the others must differ from.
    const std::map<std::string, std::vector<std::string>> traits{
        {R"(Panel { width: 300; height: 200; borderWidth: 20; )",
         {"", "color: 'red'", "radius: 60", "borderColor: 'red'", "lip: 20"}},
        {R"(Label { width: 300; height: 300; text: "<color=red>a</color> b"; wrap: true; style: Theme.title; )",
         {"", "color: 'red'", "outlineColor: 'red'", "markup: true", "align: Qt.AlignLeft", "size: 16"}},
    };
    std::vector<QImage> seen;
    for (const auto& [widget, variants] : traits) {
        for (const std::string& variant : variants) {
            Node& screen = Show(widget + variant + "}");
            // If a trait were missing from what tells images apart, the widget would get the image
            // of an earlier variant and match a screenshot already seen.
            EXPECT_EQ(std::ranges::count(seen, Screenshot()), 0) << widget << variant;
            seen.push_back(Screenshot());
            screen.Destroy();
        }
    }
}

// Many widgets that come in in one frame are rasterised side by side; each must get its own image.
TEST_F(Widgets, WidgetsThatComeInTogetherLookAsEachDoesAlone) {
    const std::vector<std::string> widgets{
        R"(Label { x: 40; y: 100; style: Theme.display; text: "One" })",
        R"(Label { x: 540; y: 100; style: Theme.title; color: "red"; text: "Two <sprite=0>"; markup: true
                   sprites: ["icons/coin.svg"] })",
        R"(Label { x: 40; y: 500; style: Theme.caption; color: "blue"; text: "Three" })",
        R"(Panel { x: 540; y: 500; width: 300; height: 200; radius: 40; color: "green" })",
        R"(Label { x: 40; y: 900; width: 400; wrap: true; style: Theme.title; text: "Four words in two lines" })",
        R"(Picture { x: 540; y: 900; width: 300; height: 300; source: "backdrops/boot.svg"; color: "#80FF8000" })",
    };
    std::string all;
    for (const std::string& widget : widgets) {
        all += widget + "\n";
    }
    // One Show for all six, so that their images are wanted in the same frame.
    Node& together = Show(all);
    Wait(0.2s);
    const QImage shown = Screenshot();
    together.Destroy();

    // Starts as the empty screen and is then pieced together from the widgets shown singly, to be
    // compared with the shot of all of them.
    QImage alone = Screenshot();
    QPainter painter(&alone);
    for (const std::string& widget : widgets) {
        Node& screen = Show(widget);
        Wait(0.2s);
        const QImage one = Screenshot();
        for (QQuickItem* item : screen.childItems()) {
            // With room for outlines and shadows, which reach past the item.
            constexpr int kBleed = 20;
            const QRect rect =
                item->mapRectToScene(item->boundingRect()).toAlignedRect().adjusted(-kBleed, -kBleed, kBleed, kBleed);
            // Copies just the widget's own patch. The widgets have to lie far enough apart for the
            // patches not to cut into each other, bleed included.
            painter.drawImage(rect.topLeft(), one.copy(rect));
        }
        screen.Destroy();
    }
    painter.end();
    EXPECT_EQ(shown, alone);
}

// A label on the screen starts painting its new text as soon as it changes, while it may still change again.
TEST_F(Widgets, ALabelWhoseTextChangesLooksAsIfItHadComeInWithIt) {
    const auto labels = [](const char* text, const char* color) {
        return fmt::format(
            R"(Label {{ objectName: "counter"; x: 100; y: 100; style: Theme.counter; text: "{}"; color: "{}" }}
                              Label {{ objectName: "title"; x: 100; y: 500; width: 500; style: Theme.title; text: "{}" }})",
            text, color, text);
    };
    const std::vector<std::pair<const char*, const char*>> changes{{"Words Left 7/7", "white"},
                                                                   {"Words Left 6/7", "white"},
                                                                   {"A much longer count 10/12", "white"},
                                                                   {"Left 1/12", "red"}};

    Node& changing = Show(labels(changes.front().first, changes.front().second));
    // Brings the labels onto the screen with their first text, so that the changes below meet
    // labels already in view.
    Screenshot();
    std::vector<QImage> shown;
    for (std::size_t change = 1; change < changes.size(); ++change) {
        // This text is replaced before the next screenshot. A painting begun for it must not turn
        // up in the picture.
        Find<Label>("counter").SetText("Left between frames");
        Find<Label>("title").SetText("Left between frames");
        for (const char* name : {"counter", "title"}) {
            Find<Label>(name).SetText(changes[change].first);
        }
        // The colour comes after the text, so in the last case a painting begun with the new text
        // still has the old colour and must not be used.
        Find<Label>("counter").SetColor(QColor(changes[change].second));
        shown.push_back(Screenshot());
    }
    changing.Destroy();

    for (std::size_t change = 1; change < changes.size(); ++change) {
        Node& alone = Show(labels(changes[change].first, changes[change].second));
        // A highlight that no link takes gives the labels looks of their own, which are painted here afresh rather than
        // taken from the cache.
        for (const char* name : {"counter", "title"}) {
            Find<Label>(name).HighlightLink(std::nullopt, Qt::green);
        }
        // The first entry is just the starting state and has no screenshot, so shown runs one
        // behind changes.
        EXPECT_EQ(shown[change - 1], Screenshot()) << changes[change].first;
        alone.Destroy();
    }
}

TEST_F(Widgets, AStillSceneIsNotDrawnAgain) {
    // Each of these could keep a scene busy: a button that reacts to a tap, a hidden sunburst and
    // a burst of particles.
    Show(R"(Backdrop { source: "backdrops/boot.svg" }
            PillButton { objectName: "play"; anchors.centerIn: parent; text: "Play" }
            Sunburst { visible: false }
            Particles { objectName: "confetti"; sources: ["effects/sparkle.svg"]; burst: 5 })");
    Wait(0.2s);
    // All five particles are there shortly after the start and must be removed a second later, or
    // they would go on asking for frames.
    EXPECT_EQ(Find("confetti").childItems().size(), 5);
    Tap("play");
    Wait(1s);
    EXPECT_EQ(Find("confetti").childItems().size(), 0);
    // Draws whatever is still outstanding, so that a redraw wanted after the wait can only come
    // from something that does not rest.
    Screenshot();

    Wait(5s);

    EXPECT_FALSE(NeedsRedraw());
    EXPECT_FALSE(Clock::Current().NeedsFrames());
}

TEST_F(Widgets, AMissingPictureIsLoggedAndNobodyWaitsForItInVain) {
    TolerateInLog("nowhere.svg");
    Show(R"(Picture { objectName: "picture"; width: 100; height: 100 })");
    auto& picture = Find<Picture>("picture");

    picture.SetSource("nowhere.svg");
    // Asked for after the source was set, this must complete although no image will ever come.
    // Otherwise a screen that waits for its pictures would stay closed.
    const Task<> drawn = picture.WhenDrawn();
    Settle();

    EXPECT_TRUE(drawn.IsDone());
    EXPECT_TRUE(Log().Has("[Picture] Cannot load nowhere.svg"));
}

// A hidden picture holds no image of its own, yet is whole in the first frame after it is shown while the cache has it.
TEST_F(Widgets, APictureThatIsShownAgainIsDrawnAsBefore) {
    // The picture is hidden once by itself and once through its parent, since both ways must let
    // go of the image and bring it back.
    for (const char* hidden : {"picture", "holder"}) {
        for (const bool cacheLetsGo : {false, true}) {
            Node& screen = Show(R"(Node {
                objectName: "holder"; anchors.fill: parent
                Picture { objectName: "picture"; anchors.fill: parent; source: "backdrops/boot.svg"; mode: Picture.Crop }
            })");
            Wait(0.2s);
            const QImage shown = Screenshot();
            QQuickItem& item = Find(hidden);

            item.setVisible(false);
            // Makes sure the picture really went away; without this the comparison at the end
            // would prove nothing.
            EXPECT_NE(Screenshot(), shown) << hidden;
            if (cacheLetsGo) {
                PictureCache::Current().ReleaseUnused();
            }
            item.setVisible(true);
            if (cacheLetsGo) {
                // Once the cache has let go, the image has to be made again and is given time for
                // it. In the other case there is no wait, so the very first frame must be right.
                Wait(0.2s);
            }
            EXPECT_EQ(Screenshot(), shown) << hidden << (cacheLetsGo ? ", drawn anew" : ", from the cache");
            screen.Destroy();
        }
    }
}

// What a widget holds costs the cache nothing, so a later request shares it however many pictures have come since.
TEST_F(Widgets, ThePictureCacheSharesAPictureThatIsHeldAndLetsGoOfTheOldestOfTheRest) {
    PictureCache& cache = PictureCache::Current();
    const PictureRequest held{.source = "flags/cuba.svg", .size = {8, 8}};
    const auto large = [](int index) {
        // The index changes the width, so each request is a picture of its own and not a repeat
        // from the cache.
        return PictureRequest{.source = "flags/japan.svg", .size = {1000 + index, 1000}};
    };
    // The task keeps the small image in use for the whole test. It is the oldest entry, so by age
    // alone it would be the first to go.
    const Task<QImage> holder = cache.Get(held);
    Settle();
    for (int index = 0; index < 4; ++index) {
        cache.Get(large(index));
        Settle();
    }

    EXPECT_TRUE(cache.Get(held).IsDone());
    // Done at once means it came from the cache; pending means it has to be made again. The newest
    // large picture is kept, while the first had to make room.
    EXPECT_TRUE(cache.Get(large(3)).IsDone());
    EXPECT_TRUE(cache.Get(large(0)).IsPending());
    // Lets the picture requested just above finish before the test ends.
    Settle();
}

// A frame that wants a look which a helper is painting ahead waits for it rather than paint it twice; a painting that
// fails is painted anew by the next that asks; and the cache goes only once the paintings it started are through.
TEST(PaintedAhead, IsPaintedOnceAndOutlastsNoCache) {
    using namespace std::chrono_literals;
    std::atomic<int> begun = 0;
    std::atomic<int> paintings = 0;
    // Makes a painting that counts its start and its end apart, with 30 ms between them, so a test
    // can act while one is under way.
    const auto slowly = [&](QColor color, bool fails = false) {
        return [&begun, &paintings, color, fails] {
            ++begun;
            std::this_thread::sleep_for(30ms);
            ++paintings;
            if (fails) {
                throw std::runtime_error("no ink");
            }
            QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
            image.fill(color);
            return image;
        };
    };
    auto cache = std::make_unique<PictureCache>();

    cache->PaintAhead("ahead", slowly(Qt::red));
    cache->PaintAhead("ahead", slowly(Qt::blue));
    // Red shows that the first painting was waited for and used; blue and green under the same key
    // were not painted, as the count of 1 confirms.
    EXPECT_EQ(cache->Painted("ahead", slowly(Qt::green)).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(paintings, 1);

    cache->PaintAhead("failing", slowly(Qt::red, true));
    // The helper's exception comes out here, on the thread that asks, and green is not tried. The
    // failure is not remembered, so the next request paints.
    EXPECT_THROW(cache->Painted("failing", slowly(Qt::green)), std::runtime_error);
    EXPECT_EQ(cache->Painted("failing", slowly(Qt::green)).pixelColor(0, 0), QColor(Qt::green));

    begun = 0;
    paintings = 0;
    cache->PaintAhead("last", slowly(Qt::red));
    // Waits until the helper is inside the painting, so that the cache is destroyed while work is
    // under way and not before it began.
    while (begun == 0) {
        std::this_thread::yield();
    }
    // The destructor has to wait for the helper. If it returned early, the count below would still
    // be 0 and the helper would go on using counters of a test that is over.
    cache.reset();
    EXPECT_EQ(paintings, 1);
}

TEST_F(Widgets, AFieldTakesTypingAndTextFromTheGame) {
    Show(R"(InputField { objectName: "field"; anchors.centerIn: parent })");
    auto& field = Find<TextField>("field");
    std::string latest;
    field.OnChanged(Life(), [&](const std::string& text) { latest = text; });

    Type("field", "12.5");
    EXPECT_EQ(latest, "12.5");

    field.SetText("7");
    PressKey(Qt::Key_3);
    // The key goes in after the 7, so text set by the game leaves the cursor at its end and typing
    // carries on from there.
    EXPECT_EQ(latest, "73");
}

TEST_F(Widgets, AViewScrollsByDragAndWheelWithoutClickingWhatIsDragged) {
    Show(R"(VerticalScroll { objectName: "view"; anchors.fill: parent
                             Button { objectName: "row"; width: 1080; height: 5000 } })");
    auto& view = Find<ScrollView>("view");
    // The button fills the whole view, so the drag starts and ends on it and would count as a
    // click if the view did not take it over.
    Find<Button>("row").OnClick(Life(), [] { FAIL(); });

    Drag({0, -2}, {0, 2});
    Wait(3s);
    const double dragged = view.Offset();
    // The drag covers 4 units, or 768 pixels at 192 to a unit, so 600 leaves room for the distance
    // it takes to be recognised as a drag.
    EXPECT_GT(dragged, 600);

    TurnWheel({0, 0}, 1);
    EXPECT_LT(view.Offset(), dragged);
    // Far more turns than the content is long: the offset must stop at the end, where the
    // normalized position is 0, and not run past it.
    TurnWheel({0, 0}, -100);
    Wait(1s);
    EXPECT_EQ(view.NormalizedPosition(), 0);
}

TEST_F(Widgets, AnAnimatorsClipRunsOnGameTimeAndGivesItsCue) {
    // The flag starts the sequence, which pauses for the clip's length of 1000 ms and then gives
    // the cue.
    Show(R"(Animator { id: chest; objectName: "chest"; clipLength: 1000
                       SequentialAnimation { running: chest.flag
                                             PauseAnimation { duration: chest.clipLength }
                                             ScriptAction { script: chest.cue() } } })");
    auto& chest = Find<Animator>("chest");
    int cues = 0;
    chest.OnCue(Life(), [&] { ++cues; });

    // Time that passes before the flag is set must not count towards the clip. From the flag on,
    // 0.9 s is still too early and 1.1 s is past the cue.
    Wait(3s);
    chest.SetFlag(true);
    Wait(0.9s);
    EXPECT_EQ(cues, 0);
    Wait(0.2s);
    EXPECT_EQ(cues, 1);
}

}  // namespace
}  // namespace engine
