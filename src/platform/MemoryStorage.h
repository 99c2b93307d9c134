#pragma once

#include <map>

#include "platform/ProtectedStorage.h"

namespace platform {

// Holds secrets for as long as it lives itself.
class MemoryStorage : public ProtectedStorage {
public:
    std::optional<std::string> Find(const std::string& name) const {
        const auto found = _secrets.find(name);
        return found == _secrets.end() ? std::nullopt : std::optional(found->second);
    }

    engine::Task<std::optional<std::string>> Read(const std::string& name) override {
        return engine::CompletedTask<std::optional<std::string>>(Find(name));
    }

    void Write(const std::string& name, const std::string& secret) override { _secrets[name] = secret; }
    void Remove(const std::string& name) override { _secrets.erase(name); }

private:
    std::map<std::string, std::string> _secrets;
};

}  // namespace platform
