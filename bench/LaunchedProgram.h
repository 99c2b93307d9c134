#pragma once

#include <QProcess>

#include "bench/Figures.h"

namespace bench {

// A Qt Quick program from this one's folder, started now and watched from outside, through its log.
class LaunchedProgram {
public:
    explicit LaunchedProgram(const QString& name, const QStringList& arguments = {});
    ~LaunchedProgram();

    void WaitForLine(const QByteArray& text);
    // Waits until a frame that begins from now on is on the screen. Returns the milliseconds since the launch.
    double WaitForFrame();

    Memory GetMemory() const { return MemoryOf(_process.processId()); }

private:
    QProcess _process;
    Stopwatch _sinceLaunch;
};

}  // namespace bench
