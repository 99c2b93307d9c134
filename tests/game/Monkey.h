#pragma once

#include <random>

#include "support/game/GameDriver.h"

namespace test {

// A player without a plan on a line that is anything from prompt to hopeless. The seed decides everything: the books
// that it starts with, what it does, and when each call is booked and answered.
class Monkey : public GameDriver {
public:
    explicit Monkey(std::uint64_t seed);

    void Play(int events);
    // Lifts the finger and mends the line.
    void CalmDown();

    // What it has done, a line for each event. QUILLORY_TEST_LOG=1 prints it as it goes.
    const std::vector<std::string>& Trail() const { return _trail; }

protected:
    void OnFrame() override;

private:
    enum class Line { Prompt, Slow, Unreliable, Silent };

    struct Antic {
        const char* name;
        int weight;
        void (Monkey::*perform)();
    };

    void DrawBooks(backend::Books& books);
    const Antic& DrawAntic();

    void TapControl();
    void TapAnywhere();
    void DragAnywhere();
    void HoldControl();
    void SwipeWord();
    void SwipeNonsense();
    void TypeSomething();
    void GoBack() { PressBack(); }
    void Scroll();
    void Hesitate();
    void Doze();
    void LeaveAndComeBack();
    void ChangePhone();
    void ChangeLine();

    QQuickItem* DrawControl();
    std::vector<QQuickItem*> ReachableLetters() const;
    void SwipeOver(const std::vector<engine::Vec2>& letters);
    void Press(engine::Vec2 position);
    void Lift();

    std::size_t DrawHeldCall();
    void MoveOneCallOn();

    int Below(std::size_t count) { return static_cast<int>(_random() % count); }
    bool OneIn(int times) { return Below(times) == 0; }
    engine::Vec2 Anywhere();
    void WaitFrames(int frames) { Wait(frames * engine::Clock::kStep); }

    template <class Item>
    Item OneOf(std::initializer_list<Item> items) {
        return items.begin()[Below(items.size())];
    }

    std::mt19937_64 _random;
    Line _line = Line::Prompt;
    bool _isFingerDown = false;
    std::vector<std::string> _trail;
};

}  // namespace test
