/*
 * Runs the one part of the benchmark that the argument names. A part that throws ends in a message
 * and a failure code, while a figure above its ceiling doesn't, since Report only prints the two.
 */
#include <QGuiApplication>
#include <map>

#include <fmt/format.h>

#include "bench/Figures.h"
#include "bench/Parts.h"

int main(int argc, char** argv) {
    const std::map<std::string, void (*)()> parts{{"launch", bench::MeasureLaunch},
                                                  {"play", bench::MeasurePlay},
                                                  {"calls", bench::MeasureCalls},
                                                  {"memory", bench::MeasureMemory},
                                                  {"idle", bench::MeasureIdle}};
    // With no argument, or more than one, the empty name is looked up, which no part has, and the
    // usage is shown.
    const auto part = parts.find(argc == 2 ? argv[1] : "");
    if (part == parts.end()) {
        fmt::print(stderr, "usage: quillory-bench launch|play|calls|memory|idle\n");
        return EXIT_FAILURE;
    }

    // The programs that are launched inherit these.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QSG_RHI_BACKEND", "opengl");
    // FrameMeter relies on a render thread of its own. Qt reads the platform's name while the
    // application object is built, so these settings come before it.
    qputenv("QSG_RENDER_LOOP", "threaded");
    qunsetenv("QT_QUICK_BACKEND");
    const QGuiApplication display(argc, argv);
    try {
        part->second();
        bench::Note("load average {:.1f}", bench::LoadAverage());
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillory-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
