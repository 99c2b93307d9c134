#pragma once

#include <stdexcept>
#include <string>

namespace backend {

// How a call ends. The numbers are gRPC's status codes.
enum class Status {
    Ok = 0,
    InvalidArgument = 3,
    AlreadyExists = 6,
    PermissionDenied = 7,
    FailedPrecondition = 9,
    OutOfRange = 11,
    Unimplemented = 12,
    Internal = 13,
    Unavailable = 14,
    Unauthenticated = 16,
};

// Ends a call with an error status. Whatever the call had changed is rolled back.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), _status(status) {}

    Status GetStatus() const { return _status; }

private:
    Status _status;
};

inline void Require(bool condition, Status otherwise, const char* reason) {
    if (!condition) {
        throw Refusal(otherwise, reason);
    }
}

}  // namespace backend
