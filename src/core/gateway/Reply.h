#pragma once

#include <functional>

#include "engine/base/Task.h"
#include "engine/time/Clock.h"

namespace core {

// Who hears how a call has ended. Either callback may be absent, and neither runs once the lifetime has ended.
template <class OnAnswer>
struct Reply {
    engine::LifetimeRef life;
    OnAnswer onAnswer;
    engine::Action onFailure;

    // A callback without a parameter only learns that the answer has come.
    template <class Answer>
    void Succeed(const Answer& answer) const {
        if (!life.Alive() || !onAnswer) {
            return;
        }
        if constexpr (std::invocable<OnAnswer>) {
            onAnswer();
        } else {
            onAnswer(answer);
        }
    }

    void Fail() const {
        if (life.Alive() && onFailure) {
            onFailure();
        }
    }
};

template <class OnAnswer>
Reply(engine::LifetimeRef, OnAnswer, engine::Action) -> Reply<OnAnswer>;

// What becomes of a failure once the caller has been told. A callback that throws is a failure too.
enum class FailurePattern {
    Plain,     // It fails the task, and so is logged as unhandled unless someone awaits that.
    CatchAll,  // It ends there.
};

// Waits for the call, for as long as the gateway lives, and tells the caller how it has ended.
template <class Answer, class OnAnswer>
engine::Task<> Deliver(engine::LifetimeRef /*gateway*/, engine::Task<Answer> call, Reply<OnAnswer> reply,
                       FailurePattern pattern = FailurePattern::Plain) {
    try {
        reply.Succeed(co_await call);
    } catch (...) {
        reply.Fail();
        if (pattern == FailurePattern::Plain) {
            throw;
        }
    }
}

// How long a screen waits for an answer before it lets the player go on without it.
inline constexpr engine::Seconds kAnswerPatience{15};

// The same, for a call that can move a balance. When its answer comes to nobody, or so late that the screen has gone
// on without it, or it fails and so may have been booked all the same, the balances on the screen are in doubt until
// they are read again.
template <class Answer, class OnAnswer>
engine::Task<> Deliver(engine::LifetimeRef /*gateway*/, engine::Task<Answer> call, Reply<OnAnswer> reply,
                       engine::Action inDoubt, FailurePattern pattern = FailurePattern::Plain) {
    try {
        const engine::Seconds sent = engine::Clock::Current().Now();
        const Answer answer = co_await call;
        const bool heard = reply.life.Alive() && engine::Clock::Current().Now() - sent < kAnswerPatience;
        reply.Succeed(answer);
        if (!heard) {
            inDoubt();
        }
    } catch (...) {
        reply.Fail();
        inDoubt();
        if (pattern == FailurePattern::Plain) {
            throw;
        }
    }
}

}  // namespace core
