/*
 * Plays the game with random touches, typing and pauses while the backend holds its calls back,
 * with every choice drawn from one seeded generator. Play draws an antic by weight, runs it
 * through a member pointer and lets some frames pass, while OnFrame decides which held calls go
 * on, according to the state of the line. Antics and calls share _random, so one draw more or less
 * shifts all that follow: a draw may depend on the seed and the game's state, but not on addresses
 * or thread timing.
 */
#include "game/Monkey.h"

#include <numeric>
#include <span>

#include "engine/scene/Stage.h"
#include "engine/storage/Device.h"
#include "play/level/BaseCrosswordManager.h"
#include "play/wheel/WheelView.h"

namespace test {
namespace {

using engine::Vec2;

// The names of the item and of what it lies in.
std::string PathOf(const QQuickItem* item) {
    std::string path;
    // Names are put in front while climbing, so the outermost comes first, and items without a
    // name are skipped: "confirm" inside "confirmEmail" gives "/confirmEmail/confirm".
    for (; item; item = item->parentItem()) {
        if (!item->objectName().isEmpty()) {
            path = "/" + item->objectName().toStdString() + path;
        }
    }
    return path;
}

}  // namespace

Monkey::Monkey(std::uint64_t seed) : GameDriver({.seed = seed}), _random(seed) {
    TolerateFailedCalls();
    TolerateInLog("The text is not an amount");
    Backend().Seed([this](backend::Books& books) { DrawBooks(books); });
    OneIn(4) ? Launch() : ReturnAsGuest();
    // Holding begins only after the launch or return above, so that start-up does not depend on
    // the line.
    Backend().Hold(backend::TestBackend::kAnyMethod);
}

// Beginners, the ends of cities, countries and the map, empty pockets, and enough to cash out.
void Monkey::DrawBooks(backend::Books& books) {
    const int levels = Backend().GetRules().LevelCount();
    // Below(levels) is evaluated whether or not it is chosen, so this line always takes two draws.
    books.levelsCompleted = OneOf({0, 0, 1, 2, 4, 12, 19, 24, 30, levels - 2, levels - 1, Below(levels)});
    books.tutorialStep = books.levelsCompleted > 2 ? OneOf({0, 5, 5}) : 0;
    books.rewardDaysCollected = OneOf({0, 0, 3, 6});
    // Braced initialisers are evaluated from left to right, so the order of the fields is also the
    // order of the draws. Hearts start at one or more.
    books.balances = {.cash = OneOf({0, 125, 30'000}),
                      .coins = OneOf({0, 120, 300, 5000}),
                      .hearts = OneOf({1, 2, 10}),
                      .geniusPoints = OneOf({0, 900, 25'000}),
                      .lightBulbs = OneOf({0, 3, 20}),
                      .targets = OneOf({0, 2, 20}),
                      .wands = OneOf({0, 1, 20}),
                      .piggyBank = OneOf({0, 45, 300})};
}

void Monkey::Play(int events) {
    for (int event = 0; event < events; ++event) {
        const Antic& antic = DrawAntic();
        // The name goes onto the trail before the antic runs, because antics append their target
        // or text to the last entry. Logging waits until that is done.
        _trail.emplace_back(antic.name);
        (this->*antic.perform)();
        engine::Log::Info("[Monkey] {}: {}", event, _trail.back());
        WaitFrames(OneOf({0, 1, 1, 2, 5, 12}));
    }
}

void Monkey::CalmDown() {
    Lift();
    // On a prompt line OnFrame goes on until no call is held, so the frame waited for next clears
    // the backlog before the backend is healed.
    _line = Line::Prompt;
    WaitFrames(1);
    Backend().Heal();
}

const Monkey::Antic& Monkey::DrawAntic() {
    static constexpr Antic kAntics[] = {
        {"tap", 300, &Monkey::TapControl},    {"tap anywhere", 90, &Monkey::TapAnywhere},
        {"drag", 50, &Monkey::DragAnywhere},  {"hold", 20, &Monkey::HoldControl},
        {"word", 290, &Monkey::SwipeWord},    {"nonsense", 60, &Monkey::SwipeNonsense},
        {"type", 70, &Monkey::TypeSomething}, {"back", 25, &Monkey::GoBack},
        {"scroll", 20, &Monkey::Scroll},      {"hesitate", 45, &Monkey::Hesitate},
        {"doze", 3, &Monkey::Doze},           {"leave", 3, &Monkey::LeaveAndComeBack},
        {"resize", 1, &Monkey::ChangePhone},  {"line", 23, &Monkey::ChangeLine},
    };
    const auto addWeight = [](int sum, const Antic& antic) { return sum + antic.weight; };
    // The lot is below the sum of the weights, so the search always finds an antic. The weights
    // add up to 1000; a lot of 395 falls to 95 after "tap", to 5 after "tap anywhere" and below
    // zero at "drag", which is chosen.
    int lot = Below(std::accumulate(std::begin(kAntics), std::end(kAntics), 0, addWeight));
    return *std::ranges::find_if(kAntics, [&](const Antic& antic) { return (lot -= antic.weight) < 0; });
}

void Monkey::TapControl() {
    if (const QQuickItem* control = DrawControl()) {
        _trail.back() += " " + PathOf(control);
        // Taken once, before the first tap, since a tap may take the control away; further taps
        // land on the same spot, whatever is there by then.
        const Vec2 position = PositionOf(*control);
        for (int taps = OneOf({1, 1, 1, 1, 2, 3}); taps > 0; --taps) {
            Press(position);
            Lift();
        }
    }
}

void Monkey::TapAnywhere() {
    Press(Anywhere());
    Lift();
}

void Monkey::DragAnywhere() {
    Press(Anywhere());
    for (int strokes = 1 + Below(6); strokes > 0; --strokes) {
        WaitFrames(1);
        MoveTo(Anywhere());
    }
    Lift();
}

// The finger stays down through whatever comes next, until it is needed again.
void Monkey::HoldControl() {
    if (const QQuickItem* control = DrawControl()) {
        _trail.back() += " " + PathOf(control);
        Press(PositionOf(*control));
    }
}

void Monkey::SwipeWord() {
    if (ReachableLetters().empty()) {
        return OneIn(2) ? TapControl() : WaitFrames(10);
    }
    const std::vector<core::WordData>& words = Service<play::BaseCrosswordManager>().CurrentLevelData().words;
    const auto unfound = std::ranges::find(words, false, &core::WordData::IsOpened);
    // Three times in four this is the first word not yet found. Otherwise, or once all are found,
    // it is any word of the level, which may have been found before.
    const std::string word = (unfound == words.end() || OneIn(4) ? words[Below(words.size())] : *unfound).GetWord();
    _trail.back() += " " + word;
    std::vector<Vec2> letters;
    for (const auto* letter : engine::FindAll<play::WheelView>(Find("wheel")).front()->ItemsSpelling(word)) {
        letters.push_back(letter->WorldPosition());
    }
    SwipeOver(letters);
}

void Monkey::SwipeNonsense() {
    const std::vector<QQuickItem*> wheel = ReachableLetters();
    // The check for an empty wheel keeps Below from dividing by zero. The same letter may be drawn
    // more than once, and an empty list makes SwipeOver do nothing.
    std::vector<Vec2> letters(wheel.empty() ? 0 : 1 + Below(wheel.size()));
    std::ranges::generate(letters, [&] { return PositionOf(*wheel[Below(wheel.size())]); });
    SwipeOver(letters);
}

// Mostly what a form would accept, and the same into each of its fields.
void Monkey::TypeSomething() {
    const std::string text = OneIn(4) ? OneOf<std::string>({"", "-1", "1e99", "٣ é€", "<b>{}%s", std::string(400, '9')})
                             : IsShown("confirmEmail") ? "ada@example.com"
                                                       : OneOf({"250", "10000"});
    _trail.back() += " " + text;
    // Tapping or filling one field can destroy or cover another, so the pointers are guarded and
    // each field is checked again just before its turn.
    std::vector<QPointer<QQuickItem>> fields;
    std::ranges::copy_if(ShownItems(), std::back_inserter(fields),
                         [](QQuickItem* item) { return qobject_cast<engine::TextField*>(item) != nullptr; });
    for (const QPointer<QQuickItem>& field : fields) {
        if (field && CanTap(*field)) {
            Press(PositionOf(*field));
            Lift();
            ReplaceText(text);
        }
    }
    if (OneIn(3)) {
        PressKey(OneOf({Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Backspace}));
    }
}

void Monkey::Scroll() {
    const Vec2 position = Anywhere();
    TurnWheel(position, OneOf({-40, -3, -1, 1, 3, 40}));
}

void Monkey::Hesitate() {
    WaitFrames(20 + Below(60));
}

void Monkey::Doze() {
    Wait(OneOf({4s, 6s, 16s}));
}

void Monkey::LeaveAndComeBack() {
    auto& device = Service<engine::Device>();
    device.SetPaused(true);
    // The time passes between pausing and resuming, so the game meets all of it at once when it
    // comes back.
    SkipAhead(OneOf<std::chrono::seconds>({5s, 10min, 24h}));
    device.SetPaused(false);
    Settle();
}

// A finger that is down when the screen shrinks could be left outside it.
void Monkey::ChangePhone() {
    Lift();
    Resize(OneOf({kPhone, kTallPhone}));
    Settle();
}

void Monkey::ChangeLine() {
    // Repeats serve as weights: prompt two in seven, slow three, unreliable and silent one each.
    // The choice stays until this antic is drawn again, about once in 43 events.
    _line = OneOf({Line::Prompt, Line::Prompt, Line::Slow, Line::Slow, Line::Slow, Line::Unreliable, Line::Silent});
}

// Controls of one name count as one, so that a map's many cities do not crowd out its other buttons.
QQuickItem* Monkey::DrawControl() {
    // The map is sorted by name, which keeps the draw independent of item addresses. With ten
    // cities of one name and one other button, the button is drawn half the time and each city
    // once in twenty.
    std::map<QString, std::vector<QQuickItem*>> kinds;
    for (QQuickItem* item : ShownItems()) {
        if (qobject_cast<engine::PointerArea*>(item) && CanTap(*item)) {
            kinds[item->objectName()].push_back(item);
        }
    }
    if (kinds.empty()) {
        return nullptr;
    }
    const std::vector<QQuickItem*>& controls = std::next(kinds.begin(), Below(kinds.size()))->second;
    return controls[Below(controls.size())];
}

std::vector<QQuickItem*> Monkey::ReachableLetters() const {
    std::vector<QQuickItem*> letters = FindAll("wheelLetter");
    std::erase_if(letters, [](QQuickItem* letter) { return !CanTap(*letter); });
    return letters;
}

void Monkey::SwipeOver(const std::vector<Vec2>& letters) {
    if (letters.empty()) {
        return;
    }
    const Vec2 hub = engine::FindAll<play::WheelView>(Find("wheel")).front()->WorldPosition();
    Press(letters.front());
    for (const Vec2 letter : std::span(letters).subspan(1)) {
        // Going by way of the hub keeps the finger from brushing other letters that lie on the
        // straight line between two.
        MoveTo(hub);
        MoveTo(letter);
    }
    // One swipe in ten leaves the finger down, and the next Press or Lift ends it.
    if (!OneIn(10)) {
        Lift();
    }
}

void Monkey::Press(Vec2 position) {
    // Lifting first means that a press never follows another without a release between them.
    Lift();
    _isFingerDown = true;
    PressAt(position);
}

void Monkey::Lift() {
    // The flag is cleared as it is read, so lifting a finger that is already up does nothing.
    if (std::exchange(_isFingerDown, false)) {
        Release();
    }
}

Vec2 Monkey::Anywhere() {
    // A width of 400 gives 1 to 399, which leaves out the edge at zero. Two separate statements
    // also fix which coordinate is drawn first; as arguments of one call their order would be
    // open.
    const int x = 1 + Below(Window().width() - 1);
    const int y = 1 + Below(Window().height() - 1);
    return engine::Stage::Current().WindowToWorld(QPoint(x, y));
}

// Every call is held, and goes on only here and one at a time, so that no thread's timing has a say.
void Monkey::OnFrame() {
    GameDriver::OnFrame();
    Settle();
    // A silent line moves nothing and a prompt one everything. On the others each call needs a
    // chance of one in twelve, and the first miss ends the frame. Settling after each call lets
    // the game react, perhaps with new calls, before the next draw.
    while (Backend().HeldCount() > 0 && _line != Line::Silent && (_line == Line::Prompt || OneIn(12))) {
        MoveOneCallOn();
        Settle();
    }
}

void Monkey::MoveOneCallOn() {
    const std::size_t call = DrawHeldCall();
    // An unreliable line books, fails or releases with a chance of one third each; the others book
    // one third and release the rest.
    if (OneIn(3)) {
        Backend().BookOne(call);
    } else if (_line == Line::Unreliable && OneIn(2)) {
        Backend().FailOne(call);
    } else {
        Backend().ReleaseOne(call);
    }
}

// By its place in the alphabet: calls of one frame travel on different channels and arrive in any order.
std::size_t Monkey::DrawHeldCall() {
    const std::vector<std::string> held = Backend().HeldCalls();
    // Sorts places rather than names, because the backend is addressed by a call's place among the
    // held ones: held calls "b", "a" give the order 1, 0. Calls of the same name keep their held
    // order. At least one call must be held.
    std::vector<std::size_t> order(held.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t index) -> const std::string& { return held[index]; });
    return order[Below(order.size())];
}

}  // namespace test
