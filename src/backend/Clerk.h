#pragma once

#include <functional>
#include <mutex>
#include <random>
#include <string>

#include "backend/BackendRules.h"
#include "backend/Server.h"
#include "backend/calls/Routes.h"
#include "backend/ledger/Ledger.h"
#include "backend/words/Glossary.h"

namespace backend {

// Does the backend's work: one call at a time, each in a transaction of its own.
class Clerk {
public:
    explicit Clerk(const ServerOptions& options);

    // Null for a method that the backend does not serve.
    const Route* FindRoute(const std::string& method) const { return _routes.Find(method); }

    // Never throws: a refusal or a failure becomes the outcome's status.
    Outcome Book(const Route& route, const Message& request);

    // Keeps all that the work changed or, if it throws, nothing.
    void Transact(const std::function<void(Visit&)>& work);

private:
    const Rules _rules;
    const Glossary _glossary;
    const Routes _routes;
    const std::function<Instant()> _clock;

    std::mutex _mutex;
    Ledger _ledger;
    std::mt19937_64 _random;
};

}  // namespace backend
