#pragma once

#include <QtGlobal>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Ambient.h"

namespace test {

// Collects what is logged while it lives, in place of printing it. QUILLORY_TEST_LOG=1 prints it as well.
class LogCapture : public engine::Ambient<LogCapture> {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> Lines() const;
    // The warnings and errors among them, Qt's own too.
    std::vector<std::string> Problems() const;

    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }

private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler _previousHandler;
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _problems;
};

}  // namespace test
