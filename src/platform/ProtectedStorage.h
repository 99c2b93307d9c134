#pragma once

#include <optional>
#include <string>

#include "engine/base/Task.h"

namespace platform {

// The device's store for secrets. A read sees every write and removal that was asked for before it.
class ProtectedStorage {
public:
    virtual ~ProtectedStorage() = default;

    // Never fails: a secret that cannot be read counts as absent.
    virtual engine::Task<std::optional<std::string>> Read(const std::string& name) = 0;
    virtual void Write(const std::string& name, const std::string& secret) = 0;
    virtual void Remove(const std::string& name) = 0;
};

}  // namespace platform
