/*
 * Keeps named secrets in the system keychain through asynchronous QtKeychain jobs, with the
 * changes of this run held in memory beside them. Write and Remove record the change first and
 * then start a job, and Read looks at the recorded changes before it asks the keychain. So a
 * secret written in this run can be read back at once, even while its job is still running or
 * after it has failed.
 */
#include "platform/KeychainStorage.h"

#include <qt6keychain/keychain.h>

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace platform {
namespace {

using Secret = std::optional<std::string>;

// Entries are looked up under this name, so changing it would orphan the ones already stored.
constexpr const char* kService = "Quillory";
// Long enough to unlock a keychain that asks for its password; one that never answers must not stop the game.
constexpr engine::Seconds kReadPatience{20};

void LogFailure(const QKeychain::Job* job) {
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        engine::Log::Info("[KeychainStorage] Secrets last for this run only: {}", job->errorString().toStdString());
    }
}

}  // namespace

// The canonical path becomes part of each key, so different spellings of one directory find the
// same secrets.
KeychainStorage::KeychainStorage(const std::filesystem::path& dataDir)
    : _dataDir(std::filesystem::weakly_canonical(dataDir)) {}

// A job deletes itself when it has finished.
template <class Job>
Job& KeychainStorage::MakeJob(const std::string& name) const {
    auto* job = new Job(kService);
    // Without a keychain the job fails instead of storing the secret in plain text.
    job->setInsecureFallback(false);
    job->setKey(QString::fromStdString((_dataDir / name).string()));
    QObject::connect(job, &Job::finished, &_listener, &LogFailure);
    return *job;
}

engine::Task<Secret> KeychainStorage::Read(const std::string& name) {
    if (const auto changed = _changed.find(name); changed != _changed.end()) {
        return engine::CompletedTask<Secret>(changed->second);
    }
    const engine::TaskSource<Secret> source;
    auto& job = MakeJob<QKeychain::ReadPasswordJob>(name);
    QObject::connect(&job, &QKeychain::Job::finished, &_listener, [source, &job] {
        const bool found = job.error() == QKeychain::NoError;
        engine::Guarded([&] { source.Resolve(found ? Secret(job.textData().toStdString()) : std::nullopt); });
    });
    // A keychain that stays silent for 20 s reads as having no secret, just as a failed read does.
    engine::After(Life(), kReadPatience, [source] { source.Resolve(std::nullopt); });
    job.start();
    return source.GetTask();
}

void KeychainStorage::Write(const std::string& name, const std::string& secret) {
    _changed.insert_or_assign(name, secret);
    auto& job = MakeJob<QKeychain::WritePasswordJob>(name);
    job.setTextData(QString::fromStdString(secret));
    job.start();
}

void KeychainStorage::Remove(const std::string& name) {
    // Recorded as nullopt and not erased: without an entry Read would ask the keychain, which may
    // still hold the secret.
    _changed.insert_or_assign(name, std::nullopt);
    MakeJob<QKeychain::DeletePasswordJob>(name).start();
}

}  // namespace platform
