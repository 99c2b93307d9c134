/*
 * Puts a test between the server and its callers. The server's hook hands each call to OnCall,
 * which records it, wraps its booking in BookAudited and then completes it or gives it to the
 * treatment filed for its method. A treatment may answer, fail, edit or queue the call; queued
 * calls sit in _held until one of the release methods replies to them. Booking happens only when
 * call.book() is run, so a treatment decides whether and when the books change. One recursive
 * mutex guards this state, because these methods call each other while holding it.
 */
#include "support/backend/TestBackend.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "backend/Defaults.h"
#include "protocol/auth.pb.h"
#include "support/backend/MinimalAnswers.h"

namespace backend {
namespace {

// The longest that WaitForCalls blocks before it returns false.
constexpr std::chrono::seconds kPatience{60};

// A merge patch goes member by member: {"hearts": {"secondsEach": 5}} changes that one value and
// keeps the rest of "hearts". A null removes a member, and an array is replaced whole. Malformed
// JSON throws.
std::string PatchedRules(const std::string& patch) {
    auto rules = nlohmann::json::parse(kDefaultRules);
    rules.merge_patch(nlohmann::json::parse(patch));
    return rules.dump();
}

// The predicate refers to the caller's string, so it must not outlive it.
auto IsCallOf(const std::string& method) {
    return [&method](const Call& call) { return method == TestBackend::kAnyMethod || call.method == method; };
}

void Complete(const Call& call) {
    call.reply(call.book());
}

// The capture runs the old booking right now, and the new one merely returns the stored outcome.
// Complete can therefore run book() later without booking the call twice.
void BookAhead(Call& call) {
    call.book = [outcome = call.book()] { return outcome; };
}

std::shared_ptr<Message> CopyOf(const Message& message) {
    const std::shared_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    return copy;
}

}  // namespace

// Members are initialised in the order of their declaration: _rules parses _rulesText, and _server
// needs both that text and, through its clock, _now.
TestBackend::TestBackend(const TestBackendOptions& options)
    : _minimalAnswers(options.minimalAnswers),
      _rulesText(PatchedRules(options.rulesPatch)),
      _rules(Rules::Parse(_rulesText)),
      _now(options.now),
      _server({.dataDir = options.dataDir,
               .rules = _rulesText,
               .clock = [this] { return Now(); },
               .seed = options.seed,
               .hook = [this](Call call) { OnCall(std::move(call)); }}) {}

int TestBackend::PlayerId() {
    const std::scoped_lock lock(_mutex);
    if (!_player) {
        // Before any login, a placeholder device stands in for the player, so that books can be
        // seeded early. BookLogin carries them over to the first real identity.
        _player = _server.AccountOf({Identity::Kind::Device, "the player to come"});
    }
    return *_player;
}

// The auditor runs with _mutex held, so a slow one holds up other calls.
void TestBackend::Audit(std::function<void(const Books&)> auditor) {
    const std::scoped_lock lock(_mutex);
    _auditor = std::move(auditor);
}

// call.book() is not run, so the books stay as they were.
void TestBackend::Fail(const std::string& method, Status status) {
    Treat(method, {[status](const Call& call) { call.reply({status, "The test made this call fail.", nullptr}); }});
}

void TestBackend::LoseAnswer(const std::string& method) {
    Treat(method, {[](const Call& call) {
              call.book();
              call.reply({Status::Unavailable, "The test lost this call's answer.", nullptr});
          }});
}

// The message is copied, so the test may change or drop its own afterwards.
void TestBackend::Answer(const std::string& method, const Message& answer) {
    Treat(method, {[copy = CopyOf(answer)](const Call& call) { call.reply({.answer = copy}); }});
}

void TestBackend::Hold(const std::string& method) {
    Treat(method, {.treat = [this](Call call) { _held.push_back(std::move(call)); }, .holds = true});
}

void TestBackend::HoldAnswer(const std::string& method) {
    const auto bookAndHold = [this](Call call) {
        BookAhead(call);
        _held.push_back(std::move(call));
    };
    Treat(method, {.treat = bookAndHold, .holds = true});
}

void TestBackend::Distort(const std::string& method, Distortion distort) {
    // The edit is made on a copy of the answer. An outcome without an answer is passed on as it
    // is, and distort is not called.
    Treat(method, {[distort = std::move(distort)](const Call& call) {
              Outcome outcome = call.book();
              if (outcome.answer) {
                  const std::shared_ptr<Message> answer = CopyOf(*outcome.answer);
                  distort(*answer);
                  outcome.answer = answer;
              }
              call.reply(outcome);
          }});
}

// The treatment must be set first, as at() throws otherwise. With ordinal 2, the next call counts
// down to 1 and goes through untreated, the second reaches 0 and is treated, and later ones go
// below 0 and are untreated again.
void TestBackend::TreatOnly(const std::string& method, int ordinal) {
    const std::scoped_lock lock(_mutex);
    _treatments.at(method).callsUntilItsTurn = ordinal;
}

void TestBackend::Release(const std::string& method) {
    const std::scoped_lock lock(_mutex);
    // Only holding treatments end here; a Fail or Distort stays. Releasing a named method leaves a
    // hold filed under kAnyMethod in place, so later calls of that method can be held again.
    std::erase_if(_treatments, [&](const auto& entry) {
        return entry.second.holds && (method == kAnyMethod || entry.first == method);
    });
    const auto isReleased = IsCallOf(method);
    for (const Call& call : _held) {
        if (isReleased(call)) {
            Complete(call);
        }
    }
    std::erase_if(_held, isReleased);
}

void TestBackend::ReleaseOne(std::size_t index) {
    const std::scoped_lock lock(_mutex);
    Complete(_held.at(index));
    // Later calls move up: with A, B and C held, ReleaseOne(1) leaves C at index 1.
    _held.erase(_held.begin() + static_cast<std::ptrdiff_t>(index));
}

void TestBackend::BookOne(std::size_t index) {
    const std::scoped_lock lock(_mutex);
    BookAhead(_held.at(index));
}

void TestBackend::FailOne(std::size_t index) {
    const std::scoped_lock lock(_mutex);
    // If the call was booked before, by HoldAnswer or BookOne, that booking stands and only its
    // answer is replaced.
    _held.at(index).book = [] { return Outcome{Status::Unavailable, "The test made this call fail.", nullptr}; };
    ReleaseOne(index);
}

void TestBackend::Heal() {
    const std::scoped_lock lock(_mutex);
    // Both steps happen under one lock, so no call can arrive between them and meet half the
    // treatments.
    _treatments.clear();
    Release();
}

int TestBackend::HeldCount(const std::string& method) const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(std::ranges::count_if(_held, IsCallOf(method)));
}

std::vector<std::string> TestBackend::HeldCalls() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> texts;
    for (const Call& call : _held) {
        texts.push_back(call.method + " " + call.request->ShortDebugString());
    }
    return texts;
}

int TestBackend::CallCount(const std::string& method) const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(std::ranges::count_if(_calls, IsCallOf(method)));
}

std::vector<std::string> TestBackend::Methods() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> methods;
    std::ranges::transform(_calls, std::back_inserter(methods), &Call::method);
    return methods;
}

std::vector<std::string> TestBackend::CallTexts(const std::string& method) const {
    std::vector<std::string> texts;
    const std::scoped_lock lock(_mutex);
    for (const Call& call : _calls) {
        if (call.method == method) {
            texts.push_back(call.request->ShortDebugString());
        }
    }
    return texts;
}

void TestBackend::ForgetCalls() {
    const std::scoped_lock lock(_mutex);
    _calls.clear();
}

bool TestBackend::WaitForCalls(const std::string& method, int count) const {
    std::unique_lock lock(_mutex);
    // Waiting gives up one level of the recursive lock, so the calling thread must not already
    // hold _mutex, as it does inside an auditor; OnCall could then not get in.
    return _callArrived.wait_for(lock, kPatience, [&] { return CallCount(method) >= count; });
}

void TestBackend::OnCall(Call call) {
    const std::scoped_lock lock(_mutex);
    // The record keeps only method and request, and is made before any treatment, so failed and
    // held calls count too.
    _calls.push_back({.method = call.method, .request = call.request});
    // The wrapper captures a copy that still has the server's own booking; without it, it would
    // call itself.
    call.book = [this, original = call] { return BookAudited(original); };
    // A method's own treatment shadows the kAnyMethod one, even for calls that TreatOnly lets
    // through.
    auto treatment = _treatments.find(call.method);
    if (treatment == _treatments.end()) {
        treatment = _treatments.find(kAnyMethod);
    }
    if (treatment == _treatments.end() || !treatment->second.TakesNextCall()) {
        Complete(call);
    } else {
        treatment->second.treat(std::move(call));
    }
    // Notified after the treatment, so a woken waiter finds the call already held or answered.
    _callArrived.notify_all();
}

Outcome TestBackend::BookAudited(const Call& call) {
    Outcome outcome = call.method == rpc::kLogin ? BookLogin(call) : call.book();
    if (_auditor) {
        // After a login these are the books of the player who has just come in, since BookLogin
        // has updated _player by then.
        _auditor(PlayerBooks());
    }
    return _minimalAnswers ? MinimalAnswers::Pare(call.method, std::move(outcome)) : outcome;
}

// Follows who the player is, and hands the first one the books that were seeded before they came.
Outcome TestBackend::BookLogin(const Call& login) {
    const auto& request = dynamic_cast<const auth::AuthLogin&>(*login.request);
    if (_player && !_anyoneLoggedIn) {
        const Identity first = request.deviceid().empty() ? Identity{Identity::Kind::Social, request.fbtoken()}
                                                          : Identity{Identity::Kind::Device, request.deviceid()};
        // Must come before login.book(), so that the login already finds the seeded books. The
        // capture reads them while _player is still the placeholder. If the login gets no answer,
        // the next attempt seeds again.
        Seed(first, [seeded = PlayerBooks()](Books& books) { books = seeded; });
    }
    Outcome outcome = login.book();
    if (outcome.answer) {
        _player = dynamic_cast<const auth::ResponseLogin&>(*outcome.answer).user(0).id();
        _anyoneLoggedIn = true;
    }
    return outcome;
}

void TestBackend::Treat(const std::string& method, Treatment treatment) {
    const std::scoped_lock lock(_mutex);
    // Replaces the method's former treatment along with its countdown; calls already held stay
    // held.
    _treatments[method] = std::move(treatment);
}

}  // namespace backend
