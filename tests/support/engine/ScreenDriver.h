#pragma once

#include <QImage>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/engine/Headless.h"

namespace test {

// Stands in for the player and the passing of time: it touches a window that is not on any display with real pointer
// events, and reads what is shown there.
//
// Items are named by their objectName, "outer/inner" narrows the search, and only what is shown can be found.
// Whatever goes wrong throws, which fails the test. So does a warning or error in the log that was not expected.
class ScreenDriver {
public:
    static constexpr QSize kPhone{540, 960};
    static constexpr QSize kTallPhone{540, 1260};

    virtual ~ScreenDriver();

    // Time moves only here, a frame at a time; each frame waits for loads and answers that are under way.
    void Wait(engine::Seconds time);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "a condition",
                   engine::Seconds limit = 30s);
    void WaitFor(const std::string& name);
    void WaitUntilGone(const std::string& name);
    // Lets loads and answers arrive while no game time passes.
    void Settle();

    // Waits, as a player would, until the item is shown, at rest, enabled and uncovered, and taps it.
    void Tap(const std::string& name);
    void Tap(QQuickItem& item);
    // Whether a tap on its centre would reach it now.
    bool CanTap(const std::string& name) const;
    static bool CanTap(QQuickItem& item);

    // In the world, on whatever lies there.
    void TapAt(engine::Vec2 position);
    void PressAt(engine::Vec2 position);
    void MoveTo(engine::Vec2 position);
    void Release();
    void Drag(engine::Vec2 from, engine::Vec2 to, engine::Seconds duration = 0.3s);
    // Negative notches scroll down.
    void TurnWheel(engine::Vec2 position, int notches);

    void PressKey(Qt::Key key);
    void PressBack() { PressKey(Qt::Key_Escape); }
    // Taps the field and replaces its text.
    void Type(const std::string& field, const std::string& text);

    bool IsShown(const std::string& name) const { return !FindAll(name).empty(); }
    // Of a label, button or field; of anything else, that of the labels in it, a blank between them.
    std::string Text(const std::string& name) const;
    // Whether the player can make out some item of that name: shown, and not hidden under a backdrop drawn above it.
    bool Sees(const std::string& name) const;
    // The texts of the labels in it that the player can make out, in drawing order.
    std::vector<std::string> SeenTexts(const std::string& name) const;
    // Whether some label on the screen holds the text.
    bool Shows(const std::string& text) const;
    static engine::Vec2 PositionOf(const QQuickItem& item);

    // In drawing order, so the topmost is the last.
    std::vector<QQuickItem*> FindAll(const std::string& name) const;

    template <class Item = engine::Node>
    Item& Find(const std::string& name) const {
        return dynamic_cast<Item&>(Topmost(name));
    }

    void Resize(QSize size);
    QImage Screenshot();
    // Whether anything has asked to be drawn again since the last screenshot.
    bool NeedsRedraw() const { return _needsRedraw; }

    const LogCapture& Log() const { return _log; }
    // Warnings and errors that hold this text do not fail the test.
    void TolerateInLog(std::string text) { _tolerated.push_back(std::move(text)); }

protected:
    explicit ScreenDriver(QSize size);

    QQuickWindow& Window() { return _window; }
    // In drawing order.
    std::vector<QQuickItem*> ShownItems() const;
    // Of whichever field has the keyboard.
    void ReplaceText(const std::string& text);
    [[noreturn]] void Fail(const std::string& reason) const;

    // How many answers are being kept from the game on purpose.
    virtual int HeldBack() const { return 0; }
    // After the clock has moved.
    virtual void OnFrame() {}

private:
    class AnimationTime;

    void Frame();
    QQuickItem& Topmost(const std::string& name) const;
    void TapWhenReady(const std::function<QQuickItem*()>& find, const std::string& name);

    LogCapture _log;
    std::vector<std::string> _tolerated;
    std::unique_ptr<AnimationTime> _animationTime;
    QQuickRenderControl _renderControl;
    QQuickWindow _window{&_renderControl};
    QPoint _pointer;
    int _pointerDelay = 0;
    bool _needsRedraw = false;
};

}  // namespace test
