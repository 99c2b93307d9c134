#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "support/engine/Headless.h"

namespace {

// Far longer than a start takes; it only turns a hang into a failure.
constexpr int kPatienceMs = 60'000;

// What the scene manager logs once the first scene's components have started.
constexpr const char* kBootSceneIsUp = "[SceneManager] App/BootScene has started";
// What Qt's own log says at the end of a frame, with either renderer.
constexpr const char* kFrameIsDrawn = "rendered";

struct Display {
    const char* name;
    // The program that the game is started under, if any, and the platform plugin that it is told to use.
    QStringList launcher;
    const char* platform;
};

// The program that a player starts, as a player starts it: a data folder of a new player, no arguments else, and the
// quick renderer that Qt picks for the display.
class Launch : public testing::TestWithParam<Display> {
protected:
    void Start() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* chosenForTheTests : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "DISPLAY", "WAYLAND_DISPLAY"}) {
            environment.remove(chosenForTheTests);
        }
        if (GetParam().platform) {
            environment.insert("QT_QPA_PLATFORM", GetParam().platform);
        }
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.render*=true;quillory.*=true");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        // The desktop's keychain is out of its reach, and what it and the display server leave goes with the test.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        environment.insert("TMPDIR", _litter.Path().c_str());
        environment.insert("XDG_RUNTIME_DIR", _litter.Path().c_str());
        _game.setProcessEnvironment(environment);
        _game.setProcessChannelMode(QProcess::MergedChannels);
        // A group of its own, so that the display server ends with the game.
        _game.setChildProcessModifier([] { ::setsid(); });

        const QString game = QCoreApplication::applicationDirPath() + "/quillory";
        QStringList arguments = GetParam().launcher;
        arguments << game << "--data-dir" << _dataDir.Path().c_str();
        _game.start(arguments.takeFirst(), arguments);
        ASSERT_TRUE(_game.waitForStarted(kPatienceMs)) << _game.errorString().toStdString();
    }

    // True once a line holds the text; false if the program ends or falls silent first.
    bool WaitForLine(const char* text) {
        while (_game.canReadLine() || _game.waitForReadyRead(kPatienceMs)) {
            while (_game.canReadLine()) {
                const QByteArray line = _game.readLine();
                _output += line;
                if (line.contains(text)) {
                    return true;
                }
            }
        }
        _output += _game.readAll();
        return false;
    }

    void TearDown() override {
        if (_game.state() != QProcess::NotRunning) {
            ::kill(-static_cast<pid_t>(_game.processId()), SIGTERM);
            if (!_game.waitForFinished(kPatienceMs)) {
                ::kill(-static_cast<pid_t>(_game.processId()), SIGKILL);
                _game.waitForFinished();
            }
        }
    }

    bool IsRunning() const { return _game.state() == QProcess::Running; }
    std::string Output() const { return _output.toStdString(); }

private:
    test::TemporaryFolder _dataDir;
    test::TemporaryFolder _litter;
    QProcess _game;
    QByteArray _output;
};

TEST_P(Launch, AWindowOpensOnTheBootScene) {
    Start();

    ASSERT_TRUE(WaitForLine(kBootSceneIsUp)) << Output();
    // The first may have been begun before; the second was taken from the boot scene.
    EXPECT_TRUE(WaitForLine(kFrameIsDrawn) && WaitForLine(kFrameIsDrawn)) << "The boot scene was never drawn:\n"
                                                                          << Output();
    EXPECT_TRUE(IsRunning()) << Output();
}

INSTANTIATE_TEST_SUITE_P(Display, Launch,
                         testing::Values(Display{"Xvfb", {"xvfb-run", "--auto-servernum"}, nullptr},
                                         Display{"Offscreen", {}, "offscreen"}),
                         [](const auto& display) { return display.param.name; });

}  // namespace
