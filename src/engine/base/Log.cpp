/*
 * Passes finished lines to Qt's logging under one category, and turns a caught exception into an
 * error line.
 */
#include "engine/base/Log.h"

#include <QLoggingCategory>

namespace engine {
namespace {

Q_LOGGING_CATEGORY(gameLog, "quillory.game", QtWarningMsg)

}  // namespace

void Log::Unhandled(const std::exception_ptr& failure) {
    try {
        // An exception_ptr shows what it holds only by being thrown and caught again.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Error("Unhandled error: {}", error.what());
    } catch (...) {
        Error("Unhandled error of an unknown kind");
    }
}

void Log::Write(Level level, std::string_view line) {
    // The length goes along because a string_view need not end in a zero.
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    switch (level) {
        case Level::Info: qCInfo(gameLog).noquote() << text; break;
        case Level::Warning: qCWarning(gameLog).noquote() << text; break;
        case Level::Error: qCCritical(gameLog).noquote() << text; break;
    }
}

}  // namespace engine
