#pragma once

#include "app/Application.h"
#include "backend/Server.h"
#include "bench/FrameMeter.h"
#include "bench/SavedGame.h"
#include "engine/Engine.h"
#include "engine/time/FrameLoop.h"

namespace bench {

// The game as the program composes it, in a window on the display and in real time, with a finger on it. Items are
// named as in the tests. Whatever goes wrong throws.
class LiveGame {
public:
    // Returns once a returning player's next level is on the screen.
    explicit LiveGame(int level);
    ~LiveGame();

    QQuickWindow& Window() { return _window; }
    FrameMeter& Frames() { return _frames; }

    template <class Wanted>
    Wanted& Service() const {
        return _game.Services().Resolve<engine::SceneManager>().SceneServices().template Resolve<Wanted>();
    }

    // From now on the backend takes this long over every answer.
    void DelayAnswers(std::chrono::milliseconds delay) { _answerDelay = delay; }
    // From now on game time leaps ahead with every frame, unless a load or an answer is awaited.
    void Hurry();

    void Wait(engine::Seconds time);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);
    // Until the scene as it is now has reached the screen.
    void WaitForFrame();

    // The topmost, or none.
    QQuickItem* Find(const std::string& name) const;
    bool CanTap(const std::string& name) const;
    // Waits until the item can be tapped and is at rest.
    engine::Vec2 Aim(const std::string& name);

    void PressAt(engine::Vec2 position);
    void MoveTo(engine::Vec2 position);
    // A move in every frame, as a finger makes them.
    void GlideTo(engine::Vec2 position, int frames);
    void Release();
    void Tap(const std::string& name);

private:
    void Answer(const backend::Call& call);

    SavedGame _saved;
    std::atomic<std::chrono::milliseconds> _answerDelay{};
    QObject _mainThread;
    backend::Server _backend;
    QQuickWindow _window;
    FrameMeter _frames{_window};
    app::Application _game;
    engine::FrameLoop _frameLoop{engine::Clock::Current()};
    engine::Vec2 _pointer;
    bool _hurried = false;
};

}  // namespace bench
