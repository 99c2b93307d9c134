#pragma once

#include <map>
#include <utility>
#include <vector>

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
        if (!_holdingReads) {
            return engine::CompletedTask<std::optional<std::string>>(Find(name));
        }
        return _heldReads.emplace_back(name, engine::TaskSource<std::optional<std::string>>()).second.GetTask();
    }

    // Until the release, reads wait as a slow keychain's do, and then see what is held by then.
    void HoldReads() { _holdingReads = true; }
    void ReleaseReads() {
        _holdingReads = false;
        for (const auto& [name, read] : std::exchange(_heldReads, {})) {
            read.Resolve(Find(name));
        }
    }

    void Write(const std::string& name, const std::string& secret) override { _secrets[name] = secret; }
    void Remove(const std::string& name) override { _secrets.erase(name); }

private:
    std::map<std::string, std::string> _secrets;
    bool _holdingReads = false;
    std::vector<std::pair<std::string, engine::TaskSource<std::optional<std::string>>>> _heldReads;
};

}  // namespace platform
