/*
 * Checks the rules that tie subscriptions to lifetimes: when a lifetime ends or is renewed, what
 * hung on it falls silent at once, even in the middle of a raise. Most tests collect what their
 * handlers hear and compare it with the exact sequence expected, so a call too many fails as
 * surely as a missing one. The later tests build on the same rules with observable values, lists
 * that react to each other, and containers nested inside one another.
 */
#include <gmock/gmock.h>

#include "engine/base/Container.h"
#include "engine/base/Observable.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Lifetime, EndsItsChildrenBeforeAnyCleanUpCanReachThem) {
    Lifetime parent;
    Lifetime child{LifetimeRef(parent)};
    Event<> event;
    int heard = 0;
    event.Subscribe(child, [&] { ++heard; });
    // The clean-up raises the very event the child listens to. Were clean-ups run before the
    // children had ended, heard would become 1.
    LifetimeRef(parent).OnEnd([&] { event.Raise(); }).Keep();

    parent.End();

    EXPECT_EQ(heard, 0);
    // Renewing a child whose parent has ended gives a dead reference, so nothing new can be hung
    // on it.
    EXPECT_FALSE(child.Renew().Alive());
}

TEST(Lifetime, RenewingCancelsOnlyWhatHungOnItBefore) {
    Lifetime life;
    Event<int> event;
    std::vector<int> heard;
    event.Subscribe(life, [&](int value) { heard.push_back(-value); });
    // This reference belongs to the span before Renew. Subscribing through it afterwards must have
    // no effect.
    const LifetimeRef before = life;

    event.Subscribe(life.Renew(), [&](int value) { heard.push_back(value); });
    event.Subscribe(before, [&](int value) { heard.push_back(-value); });
    event.Raise(7);

    EXPECT_THAT(heard, ElementsAre(7));
}

TEST(Event, AHandlerMaySubscribeUnsubscribeAndEndItsOwnLifetime) {
    Event<> event;
    auto first = std::make_unique<Lifetime>();
    Lifetime second;
    Lifetime others;
    std::vector<std::string> heard;
    // The handler ends its own lifetime and then still reads its capture. The name is long enough
    // to live on the heap, so a closure destroyed too early would leave the read below on freed
    // memory.
    event.Subscribe(*first, [&, name = std::string("a name that is too long to be stored in place")] {
        first.reset();
        second.End();
        event.Subscribe(others, [&] { heard.emplace_back("late"); });
        heard.push_back(name.substr(0, 1));
    });
    event.Subscribe(second, [&] { heard.emplace_back("second"); });
    event.Subscribe(others, [&] { heard.emplace_back("third"); });

    event.Raise();
    event.Raise();

    // The first raise gives "a" and "third": second has ended by its turn, and "late" joined too
    // late for that round. The second raise gives "third" and "late".
    EXPECT_THAT(heard, ElementsAre("a", "third", "third", "late"));
}

TEST(Event, AHandlerMayDestroyIt) {
    Lifetime life;
    auto value = std::make_unique<Observable<int>>();
    int heard = 0;
    value->SubscribeToChanges(life, [&](int) { value.reset(); });
    value->SubscribeToChanges(life, [&](int) { ++heard; });

    value->Set(1);

    EXPECT_EQ(heard, 0);
}

TEST(Observable, GivesTheCurrentValueThenChangesAndForcedWrites) {
    Lifetime life;
    Observable<int> coins(5);
    std::vector<int> seen;
    coins.Subscribe(life, [&](int value) { seen.push_back(value); });

    coins.Set(5);
    coins.Set(6);
    coins.SetAndNotify(6);

    // Subscribing delivers 5 at once, Set(5) changes nothing and stays silent, Set(6) notifies,
    // and SetAndNotify(6) repeats the value.
    EXPECT_THAT(seen, ElementsAre(5, 6, 6));
}

TEST(Observable, AWriteFromAHandlerLeavesNobodyWithAStaleValue) {
    Lifetime life;
    Observable<int> hearts;
    int shown = 0;
    // Setting 12 makes this handler write 10 while 12 is still being announced. The next handler
    // must not be left with 12 as the last value it got.
    hearts.Subscribe(life, [&](int value) { hearts.Set(std::min(value, 10)); });
    hearts.Subscribe(life, [&](int value) { shown = value; });

    hearts.Set(12);

    EXPECT_EQ(shown, 10);
}

TEST(ObservableList, ListsThatClearEachOtherComeToRest) {
    Lifetime life;
    ObservableList<char> wheel;
    ObservableList<char> input;
    wheel.Add('a');
    input.Add('a');
    int notifications = 0;
    wheel.Count().SubscribeToChanges(life, [&](int) { ++notifications, input.Clear(); });
    input.Count().SubscribeToChanges(life, [&](int) { ++notifications, wheel.Clear(); });

    wheel.Clear();

    // Wheel goes from 1 to 0 and clears input, which goes from 1 to 0 and clears wheel again. That
    // last clear changes no count, so the chain stops at two.
    EXPECT_EQ(notifications, 2);
}

TEST(Container, ASceneSeesTheRunsServicesAndSignalsButNotTheOtherWayRound) {
    struct RunSignal {};
    struct SceneSignal {};
    Lifetime life;
    Container run;
    run.Make<std::string>("shared");
    run.Signals().Declare<RunSignal>();
    Container scene(&run);
    scene.Make<int>(3);
    scene.Signals().Declare<SceneSignal>();
    int heard = 0;
    scene.Signals().Subscribe<RunSignal>(life, [&](const RunSignal&) { ++heard; });

    run.Signals().Fire(RunSignal{});
    scene.Signals().Fire(SceneSignal{});

    EXPECT_EQ(heard, 1);
    EXPECT_EQ(&scene.Resolve<std::string>(), &run.Resolve<std::string>());
    EXPECT_THROW(run.Resolve<int>(), std::logic_error);
    EXPECT_THROW(run.Signals().Fire(SceneSignal{}), std::logic_error);
}

}  // namespace
}  // namespace engine
