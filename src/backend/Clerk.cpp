/*
 * Runs each piece of work under one mutex and inside one ledger transaction, with a fresh Visit
 * that is given the rules, the ledger and the time. Book adds the answer and turns exceptions into
 * a status, while Transact lets them through to its caller.
 */
#include "backend/Clerk.h"

#include "backend/Defaults.h"

namespace backend {
namespace {

Instant SystemTime() {
    return std::chrono::floor<Instant::duration>(std::chrono::system_clock::now());
}

}  // namespace

Clerk::Clerk(const ServerOptions& options)
    : _rules(Rules::Parse(options.rules ? *options.rules : kDefaultRules)),
      _glossary(kScowlDir, kWordNetDir),
      _clock(options.clock ? options.clock : SystemTime),
      _ledger(options.dataDir),
      _random(options.seed ? *options.seed : std::random_device()()) {}

Outcome Clerk::Book(const Route& route, const Message& request) {
    try {
        Outcome outcome;
        // The answer is returned only once the whole transaction has gone through; if closing the
        // visit throws, the answer is dropped and the status tells why.
        Transact([&](Visit& visit) { outcome.answer = route.serve(visit, request); });
        return outcome;
    } catch (const Refusal& refusal) {
        return {refusal.GetStatus(), refusal.what(), nullptr};
    } catch (const std::exception& failure) {
        return {Status::Internal, failure.what(), nullptr};
    }
}

void Clerk::Transact(const std::function<void(Visit&)>& work) {
    // Taken before the visit is made, as it also guards the random generator that visits share.
    const std::scoped_lock lock(_mutex);
    _ledger.Transact([&] {
        Visit visit(_rules, _glossary, _ledger, _random, _clock());
        work(visit);
        visit.Close();
    });
}

}  // namespace backend
