#pragma once

#include <QObject>
#include <filesystem>
#include <map>

#include "platform/ProtectedStorage.h"

namespace platform {

// Keeps secrets in the system's keychain, apart for each data folder. Where there is no keychain they last for the
// run only: nothing is ever written in the clear.
class KeychainStorage : public ProtectedStorage, public engine::Living {
public:
    explicit KeychainStorage(const std::filesystem::path& dataDir);

    engine::Task<std::optional<std::string>> Read(const std::string& name) override;
    void Write(const std::string& name, const std::string& secret) override;
    void Remove(const std::string& name) override;

private:
    template <class Job>
    Job& MakeJob(const std::string& name) const;

    const std::filesystem::path _dataDir;
    // What was written or removed in this run, which holds whatever the keychain made of it.
    std::map<std::string, std::optional<std::string>> _changed;
    QObject _listener;
};

}  // namespace platform
