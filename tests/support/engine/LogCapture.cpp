/*
 * Diverts Qt's messages into the current LogCapture while it lives, and hands them out as copies
 * under a mutex, since threads may log at once.
 */
#include "support/engine/LogCapture.h"

#include <QLoggingCategory>
#include <algorithm>

#include <fmt/format.h>

namespace test {

LogCapture::LogCapture() : _previousHandler(qInstallMessageHandler(Record)) {
    QLoggingCategory::setFilterRules("quillory.*=true");
}

LogCapture::~LogCapture() {
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(_previousHandler);
}

std::vector<std::string> LogCapture::Lines() const {
    const std::scoped_lock lock(_mutex);
    return _lines;
}

std::vector<std::string> LogCapture::Problems() const {
    const std::scoped_lock lock(_mutex);
    return _problems;
}

int LogCapture::Count(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    // Lines() takes the mutex, which is not recursive, so Count must not hold it. A line counts
    // once, however often it has the text.
    return static_cast<int>(std::ranges::count_if(Lines(), holdsText));
}

void LogCapture::Record(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    // A fatal message is printed at once because Qt aborts the program after the handler returns.
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("QUILLORY_TEST_LOG")) {
        fmt::print(stderr, "{}\n", message.toStdString());
    }
    LogCapture& capture = Current();
    const std::scoped_lock lock(capture._mutex);
    capture._lines.push_back(message.toStdString());
    if (type != QtDebugMsg && type != QtInfoMsg) {
        capture._problems.push_back(message.toStdString());
    }
}

}  // namespace test
