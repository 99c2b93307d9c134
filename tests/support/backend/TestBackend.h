#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "backend/BackendRules.h"
#include "backend/ServedMethods.h"
#include "backend/Server.h"

namespace backend {

struct TestBackendOptions {
    static constexpr Instant kDefaultStart = Day(std::chrono::year(2025) / 3 / 14) + std::chrono::hours(12);

    // A JSON merge patch on data/backend.json, such as R"({"hearts": {"secondsEach": 5}})".
    std::string rulesPatch = "{}";
    std::filesystem::path dataDir;
    Instant now = kDefaultStart;
    std::uint64_t seed = 1;
    // Answers that carry only what the game is meant to read.
    bool minimalAnswers = false;
};

// The real local backend with a test's hand on its clock, its books and every call. Methods are named
// by the constants of ServedMethods.h; kAnyMethod stands for all that have no treatment of their own.
class TestBackend {
public:
    using Edit = std::function<void(Books&)>;
    using Distortion = std::function<void(Message&)>;

    static constexpr const char* kAnyMethod = "";

    explicit TestBackend(const TestBackendOptions& options = {});

    std::map<std::string, int> Ports() const { return _server.Ports(); }
    const Rules& GetRules() const { return _rules; }

    // The clock stands still unless it is moved.
    Instant Now() const { return _now; }
    void SetNow(Instant now) { _now = now; }
    void Advance(std::chrono::milliseconds time) { _now = Now() + time; }

    // The books of whoever logged in last or, before any login, of whoever will log in first.
    Books PlayerBooks() { return _server.BooksOf(PlayerId()); }
    void Seed(const Edit& edit) { _server.EditBooks(PlayerId(), edit); }
    int PlayerId();

    // Shows the player's books after every call that is booked from now on, on whichever thread books it.
    void Audit(std::function<void(const Books&)> auditor);

    // The books of a particular device or social login, for tests with more than one account.
    Books BooksOf(const Identity& identity) { return _server.BooksOf(_server.AccountOf(identity)); }
    void Seed(const Identity& identity, const Edit& edit) { _server.EditBooks(_server.AccountOf(identity), edit); }

    // Each of these treats the method's calls from now on, until another one, Release or Heal.
    void Fail(const std::string& method, Status status = Status::Unavailable);
    void LoseAnswer(const std::string& method);                     // Booked, but the caller sees a failure.
    void Answer(const std::string& method, const Message& answer);  // Not booked.
    void Hold(const std::string& method);                           // Booked and answered on its release.
    void HoldAnswer(const std::string& method);                     // Booked at once, answered on its release.
    void Distort(const std::string& method, Distortion distort);    // Booked, and its answer edited.

    // Confines the method's treatment to one call, 1 being the next.
    void TreatOnly(const std::string& method, int ordinal);

    // Ends the holding and lets the held calls go on, oldest first.
    void Release(const std::string& method = kAnyMethod);
    // Lets one held call go on, 0 being the oldest. Later calls are still held.
    void ReleaseOne(std::size_t index = 0);
    // Books one held call now and goes on holding its answer.
    void BookOne(std::size_t index);
    // Ends one held call with a failure, booked or not.
    void FailOne(std::size_t index);
    // Ends every treatment and releases what is held.
    void Heal();

    int HeldCount(const std::string& method = kAnyMethod) const;
    // The method and request of each held call, oldest first.
    std::vector<std::string> HeldCalls() const;
    int CallCount(const std::string& method = kAnyMethod) const;
    // The method of every call that has arrived, in order.
    std::vector<std::string> Methods() const;
    void ForgetCalls();

    // Blocks until that many calls have arrived and been treated. False if they never come.
    bool WaitForCalls(const std::string& method, int count = 1) const;

    // The method's requests in protobuf's text form, a line each.
    std::vector<std::string> CallTexts(const std::string& method) const;

    template <class Request>
    std::vector<Request> Calls(const std::string& method) const {
        std::vector<Request> requests;
        const std::scoped_lock lock(_mutex);
        for (const Call& call : _calls) {
            if (call.method == method) {
                requests.push_back(dynamic_cast<const Request&>(*call.request));
            }
        }
        return requests;
    }

private:
    struct Treatment {
        CallHook treat;
        bool holds = false;
        std::optional<int> callsUntilItsTurn = std::nullopt;

        bool TakesNextCall() { return !callsUntilItsTurn || --*callsUntilItsTurn == 0; }
    };

    void OnCall(Call call);
    Outcome BookAudited(const Call& call);
    Outcome BookLogin(const Call& login);
    void Treat(const std::string& method, Treatment treatment);

    const bool _minimalAnswers;
    const std::string _rulesText;
    const Rules _rules;
    std::atomic<Instant> _now;

    mutable std::recursive_mutex _mutex;
    mutable std::condition_variable_any _callArrived;
    std::map<std::string, Treatment> _treatments;
    std::vector<Call> _calls;
    std::vector<Call> _held;
    std::function<void(const Books&)> _auditor;
    std::optional<int> _player;
    bool _anyoneLoggedIn = false;

    Server _server;  // Last, so that it stops before what its hook uses is gone.
};

}  // namespace backend
