#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/base/Task.h"
#include "engine/time/Clock.h"

namespace core {

// What a failed call tells of what the backend did with it.
enum class Failure {
    Refused,  // The backend answered, and booked nothing.
    Unknown,  // It may have been booked: the call was lost on its way, its answer was, or the answer was of no use.
};

// A call that ended with an error status: gRPC's code, and what it tells.
class CallFailed : public std::runtime_error {
public:
    CallFailed(const std::string& what, int code, Failure failure)
        : std::runtime_error(what), _code(code), _failure(failure) {}

    int Code() const { return _code; }
    Failure GetFailure() const { return _failure; }

private:
    int _code;
    Failure _failure;
};

// Only a status from the backend tells that nothing was booked; any other failure leaves it unknown.
inline Failure FailureOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CallFailed& failed) {
        return failed.GetFailure();
    } catch (...) {
        return Failure::Unknown;
    }
}

// Hears a failure. Most callers need not know which kind it is, and give a callback without a parameter.
class OnFailure {
public:
    OnFailure() = default;
    OnFailure(std::nullptr_t) {}

    // A callback that can be called without the kind is, even if it could take it: a guarded one takes anything.
    template <class Callback>
        requires std::invocable<Callback&>
    OnFailure(Callback callback) {
        if constexpr (std::is_constructible_v<bool, const Callback&>) {
            if (!callback) {
                return;
            }
        }
        _hear = [callback = std::move(callback)](Failure) mutable { callback(); };
    }

    template <class Callback>
        requires(!std::invocable<Callback&> && std::invocable<Callback&, Failure> && !std::same_as<Callback, OnFailure>)
    OnFailure(Callback callback) : _hear(std::move(callback)) {}

    explicit operator bool() const { return static_cast<bool>(_hear); }
    void operator()(Failure failure) const { _hear(failure); }

private:
    std::function<void(Failure)> _hear;
};

// The account that was in as a call went. An answer belongs to an account, not to a login: it is in whenever that
// account is, also once it has come back after another.
class AccountRef {
public:
    explicit AccountRef(std::shared_ptr<const std::optional<int>> in) : _in(std::move(in)), _id(*_in) {}

    bool IsIn() const { return *_in == _id; }

private:
    std::shared_ptr<const std::optional<int>> _in;
    std::optional<int> _id;
};

// Who hears a call's answer. A screen hears it while it lives and while the account that the call was sent for is
// in: an answer that lands while another account is in writes nothing on any screen, the counters, the map or
// progress, and one that lands once its account has come back is heard as if it had never gone. The keeper of an
// account's books hears its answers whoever is in by then, and settles them in that account's journal.
class Hearer {
public:
    Hearer(engine::LifetimeRef screen) : _life(std::move(screen)) {}
    Hearer(const engine::Lifetime& screen) : _life(screen) {}

    const engine::LifetimeRef& Life() const { return _life; }
    bool OutlivesAccount() const { return _outlivesAccount; }

private:
    friend Hearer AcrossLogins(engine::LifetimeRef keeper);

    engine::LifetimeRef _life;
    bool _outlivesAccount = false;
};

// For the roads of the money journal and the other keepers of an account's books.
inline Hearer AcrossLogins(engine::LifetimeRef keeper) {
    Hearer hearer(std::move(keeper));
    hearer._outlivesAccount = true;
    return hearer;
}

// Who hears how a call has ended. Either callback may be absent, and neither runs once the lifetime has ended, nor
// while another account than the one the call was sent for, if it names one, is in.
template <class OnAnswer>
struct Reply {
    engine::LifetimeRef life;
    OnAnswer onAnswer;
    OnFailure onFailure;
    std::optional<AccountRef> account = std::nullopt;

    bool IsHeard() const { return life.Alive() && (!account || account->IsIn()); }

    // A callback without a parameter only learns that the answer has come.
    template <class Answer>
    void Succeed(const Answer& answer) const {
        if (!IsHeard() || !onAnswer) {
            return;
        }
        if constexpr (std::invocable<OnAnswer>) {
            onAnswer();
        } else {
            onAnswer(answer);
        }
    }

    void Fail(Failure failure) const {
        if (IsHeard() && onFailure) {
            onFailure(failure);
        }
    }
};

template <class OnAnswer>
Reply(engine::LifetimeRef, OnAnswer, OnFailure) -> Reply<OnAnswer>;
template <class OnAnswer>
Reply(engine::LifetimeRef, OnAnswer, OnFailure, std::optional<AccountRef>) -> Reply<OnAnswer>;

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
        reply.Fail(FailureOf(std::current_exception()));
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
        const bool heard = reply.IsHeard() && engine::Clock::Current().Now() - sent < kAnswerPatience;
        reply.Succeed(answer);
        if (!heard) {
            inDoubt();
        }
    } catch (...) {
        reply.Fail(FailureOf(std::current_exception()));
        inDoubt();
        if (pattern == FailurePattern::Plain) {
            throw;
        }
    }
}

}  // namespace core
