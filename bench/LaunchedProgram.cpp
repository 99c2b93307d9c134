/*
 * Starts a program with Qt's frame timing log switched on and reads that log from standard error.
 * Lines are consumed as they are read, so each wait goes on from where the last one ended.
 */
#include "bench/LaunchedProgram.h"

#include <QCoreApplication>
#include <array>

namespace bench {
namespace {

// What Qt's own log says in the course of a frame, from taking the scene's state to the swap.
constexpr std::array kLinesOfAFrame{"polishAndSync: start", "syncAndRender: start", "time in renderer",
                                    "frame rendered in"};

}  // namespace

LaunchedProgram::LaunchedProgram(const QString& name, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.render*=true;quillory.*=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    _process.setProcessEnvironment(environment);
    _process.setReadChannel(QProcess::StandardError);
    // Restarted here, so that preparing the environment isn't counted.
    _sinceLaunch = {};
    _process.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
}

LaunchedProgram::~LaunchedProgram() {
    _process.kill();
    _process.waitForFinished();
}

void LaunchedProgram::WaitForLine(const QByteArray& text) {
    // waitForReadyRead gives up when the program ends or stays silent for its default time, and
    // the wait then throws.
    while (_process.canReadLine() || _process.waitForReadyRead()) {
        if (_process.canReadLine() && _process.readLine().contains(text)) {
            return;
        }
    }
    throw std::runtime_error(fmt::format("{} never logged \"{}\"", _process.program().toStdString(), text.data()));
}

double LaunchedProgram::WaitForFrame() {
    // The order matters: if the log stands in the middle of a frame, the rest of that frame is
    // passed over until the next "polishAndSync: start".
    for (const char* line : kLinesOfAFrame) {
        WaitForLine(line);
    }
    return _sinceLaunch.Milliseconds();
}

}  // namespace bench
