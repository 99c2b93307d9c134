#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>
#include <optional>

namespace test {

// Qt for a program that needs no display, graphics card or sound card. Nor do the programs that it starts.
class Offscreen {
public:
    Offscreen(int& argc, char** argv) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("XDG_RUNTIME_DIR", _runtimeFolder.path().toUtf8());
        _application.emplace(argc, argv);
    }

private:
    QTemporaryDir _runtimeFolder;
    std::optional<QGuiApplication> _application;
};

}  // namespace test
