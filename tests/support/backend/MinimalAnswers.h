#pragma once

#include "backend/ServerCall.h"

namespace backend {

// The answers of a backend that was written from the wire alone: the fields that the game is not meant to read
// are left at their defaults (a message among them is sent, but empty), and the call that no screen makes is not
// served. A game that plays the same against
// it reads nothing that a peer backend need not send.
class MinimalAnswers {
public:
    static Outcome Pare(const std::string& method, Outcome outcome);
};

}  // namespace backend
