/*
 * Runs coroutines, background work and timers against a headless engine whose clock the tests move
 * by hand. Screen owns a lifetime and the coroutines bound to it; they write into its steps or
 * into a shared counter, which the tests read after waiting. Ending that lifetime, from outside or
 * from within the coroutine, is what cancels them. The second half moves the clock directly to
 * check timers, time scale and fixed steps.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "support/engine/Headless.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Screen : Living {
    Task<> Blink(std::shared_ptr<int> blinks) {
        // The loop has no exit of its own; it stops when the lifetime ends during a wait.
        while (true) {
            co_await Delay(1s);
            ++*blinks;
        }
    }

    Task<> CloseItself() {
        co_await Delay(1s);
        EndLife();
        steps.emplace_back("ended");
        // This task is already complete, yet awaiting it is still the point where a coroutine with
        // an ended lifetime stops, so "went on" is never noted.
        co_await CompletedTask();
        steps.emplace_back("went on");
    }

    Task<int> Fetch(bool fails) {
        co_await Delay(1s);
        if (fails) {
            throw std::runtime_error("no luck");
        }
        co_return 42;
    }

    // Awaiting yields the task's value or rethrows its exception, so either outcome ends up in
    // steps.
    Task<> Note(Task<int> task) {
        try {
            steps.push_back(std::to_string(co_await task));
        } catch (const std::exception& error) {
            steps.emplace_back(error.what());
        }
    }

    std::vector<std::string> steps;
};

struct Routines : testing::Test, test::Headless {
    Screen screen;
};

TEST_F(Routines, StopAndLetGoOfWhatTheyHoldWhenTheirLifetimeEnds) {
    const auto blinks = std::make_shared<int>();
    screen.Blink(blinks);
    Wait(2.5s);

    screen.EndLife();
    // A coroutine started on an ended lifetime must not keep its argument either, hence the use
    // count of 1 below.
    screen.Blink(blinks);

    EXPECT_EQ(blinks.use_count(), 1);
    Wait(5s);
    EXPECT_EQ(*blinks, 2);
}

TEST_F(Routines, DoNotGoPastTheNextWaitOnceTheyHaveEndedTheirOwnLifetime) {
    const Task<> task = screen.CloseItself();
    Wait(2s);

    EXPECT_THAT(screen.steps, ElementsAre("ended"));
    // A cancelled task is neither pending nor done, so callers cannot take "not pending" for
    // success.
    EXPECT_FALSE(task.IsPending() || task.IsDone());
}

TEST_F(Routines, PassValuesAndFailuresToAllWhoWaitAndLogAFailureThatNobodySees) {
    const Task<int> shared = screen.Fetch(false);
    screen.Note(shared);
    screen.Note(shared);
    screen.Note(screen.Fetch(true));
    Wait(1s);
    EXPECT_THAT(screen.steps, ElementsAre("42", "42", "no luck"));
    EXPECT_THAT(log.Problems(), ElementsAre());

    // The returned task is dropped and nobody awaits it, so its failure goes to the log instead.
    screen.Fetch(true);
    Wait(1s);
    EXPECT_THAT(log.Problems(), ElementsAre("Unhandled error: no luck"));
}

TEST_F(Routines, AreCancelledWithWhatTheyWaitFor) {
    auto popup = std::make_unique<Screen>();
    const Task<> waiting = screen.Note(popup->Fetch(false));

    // Fetch dies with the popup, and Note, which waits for it, is cancelled too: its catch block
    // does not run and steps stays empty.
    popup.reset();
    Wait(2s);

    EXPECT_FALSE(waiting.IsPending());
    EXPECT_THAT(screen.steps, ElementsAre());
}

TEST_F(Routines, WaitForTheNextRaiseOfAnEvent) {
    Event<int> event;
    const Task<> raised = NextRaise(life, event);
    EXPECT_TRUE(raised.IsPending());

    event.Raise(1);

    EXPECT_TRUE(raised.IsDone());
    EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(Routines, BackgroundWorkAnswersOnTheMainThreadAndOnlyToTheLiving) {
    const auto whichThread = [] { return std::this_thread::get_id(); };
    std::vector<std::thread::id> threads;
    dispatcher.RunInBackground(whichThread).Then(life, [&](std::thread::id worker) {
        threads = {worker, whichThread()};
    });
    dispatcher.RunInBackground(whichThread).Then(screen.Life(), [](std::thread::id) { FAIL(); });

    screen.EndLife();
    Settle();

    EXPECT_THAT(threads, ElementsAre(testing::Ne(whichThread()), whichThread()));
}

using Time = Routines;

TEST_F(Time, TimersRunInOrderWithoutDriftAndOneThatThrowsStopsNoOther) {
    const auto blinks = std::make_shared<int>();
    screen.Blink(blinks);
    After(life, 0.5s, [] { throw std::runtime_error("broken"); });
    // Blinks fall on whole seconds, so 300 have run by 300.5 s. One jump of ten minutes must
    // therefore run the timers in order of their due times, not one timer after another.
    After(life, 300.5s, [&] { EXPECT_EQ(*blinks, 300); });

    clock.Advance(10min);

    EXPECT_EQ(*blinks, 600);
    EXPECT_TRUE(log.Has("broken"));
}

TEST_F(Time, StandsStillAtScaleZeroWhileTheCalendarGoesOn) {
    bool rang = false;
    After(life, 1s, [&] { rang = true; });

    clock.SetTimeScale(0);
    clock.Advance(24h);
    EXPECT_FALSE(rang);
    EXPECT_EQ(clock.UtcNow(), test::kTestDate + 24h);

    clock.SetTimeScale(1);
    Wait(1s);
    EXPECT_TRUE(rang);
}

TEST_F(Time, StepsComeSixtyTimesASecondOnAnyDisplay) {
    for (const int rate : {30, 60, 144}) {
        Lifetime motion;
        int steps = 0;
        EveryStep(motion, [&] { ++steps; });
        // As many frames as the rate make up one second: at 30 each frame has to cover two steps,
        // at 144 many frames have none.
        for (int frame = 0; frame < rate; ++frame) {
            clock.Advance(Seconds(1.0 / rate));
        }
        EXPECT_EQ(steps, 60) << rate;
    }
    // Each motion ended with its pass of the loop, so nothing may still ask for frames.
    EXPECT_FALSE(clock.NeedsFrames());
}

}  // namespace
}  // namespace engine
