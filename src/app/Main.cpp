/*
 * Reads the command line, then either prints the early answer or plays until the event loop ends.
 * To play, it opens the display on the main thread while a local backend, unless a host was named,
 * starts on another. The game is built once both are ready. A standard exception that leaves Play
 * is printed as one line and gives a failing status.
 */
#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>
#include <future>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/WindowSize.h"
#include "backend/Server.h"
#include "engine/Engine.h"
#include "engine/time/FrameLoop.h"

namespace {

constexpr QSize kSmallestWindow{270, 480};
constexpr QSize kIconSize{128, 128};

// Needs no display, so that --help works anywhere.
std::variant<app::CommandLine, app::EarlyExit> ReadCommandLine(int argc, char** argv) {
    // Only one Qt application object may exist at a time. This one ends with the function, before
    // OpenDisplay makes the next.
    const QCoreApplication console(argc, argv);
    return app::ParseCommandLine(QCoreApplication::arguments());
}

// Qt aborts when it can open no display; this says so in one line instead.
std::unique_ptr<QGuiApplication> OpenDisplay(int& argc, char** argv) {
    // The handler is in place just for the constructor below; messages that are not fatal are
    // dropped meanwhile.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const auto&, const QString&) {
        if (type == QtFatalMsg) {
            fmt::print(stderr, "quillory: no display could be opened. Start the game on a desktop.\n");
            // Ends the process at once, running no destructors or exit handlers, as the backend
            // may still be starting on its thread.
            std::_Exit(EXIT_FAILURE);
        }
    });
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return application;
}

void Dress(QQuickWindow& window) {
    window.setTitle("Quillory");
    window.setIcon(QPixmap::fromImage(engine::PictureCache::Rasterise({"brand/app_icon.svg", kIconSize})));
    window.setMinimumSize(kSmallestWindow);
    window.resize(app::FirstWindowSize(*window.screen()));
}

// A phone suspends the game; on a desktop the nearest thing is a minimised window.
void ReportPauses(QQuickWindow& window, engine::Device& device, const QObject& whileAlive) {
    const auto report = [&window, &device] {
        // Either signal tests both states again, so restoring the window does not resume a game
        // that is still suspended.
        device.SetPaused(QGuiApplication::applicationState() == Qt::ApplicationSuspended ||
                         window.visibility() == QWindow::Minimized);
    };
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &whileAlive, report);
    QObject::connect(&window, &QWindow::visibilityChanged, &whileAlive, report);
}

int Play(const app::CommandLine& commandLine, int argc, char** argv) {
    QCoreApplication::setApplicationName("Quillory");
    const std::filesystem::path dataDir =
        commandLine.dataDir.value_or(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());

    // The local backend starts while the display is being opened.
    auto starting = std::async(std::launch::async, [&] {
        return commandLine.backendHost ? nullptr
                                       : std::make_unique<backend::Server>(backend::ServerOptions{.dataDir = dataDir});
    });
    const std::unique_ptr<QGuiApplication> display = OpenDisplay(argc, argv);
    QQuickWindow window;
    Dress(window);
    // Waits for the backend and rethrows here what its constructor threw. Declared before the
    // game, the server outlives it.
    const std::unique_ptr<backend::Server> localBackend = starting.get();

    // The local backend is null exactly when a host was named, so the host can be dereferenced in
    // that case.
    const app::Application game(
        window, {.dataDir = dataDir,
                 .backend = localBackend ? core::Endpoints{backend::Server::kHost, localBackend->Ports()}
                                         : core::Endpoints::Standard(*commandLine.backendHost),
                 .seed = std::random_device()(),
                 .testScene = commandLine.testScene});
    const engine::FrameLoop frameLoop(engine::Clock::Current());
    // The context of the pause connections. Declared last, it is destroyed first, which cuts them
    // before the game and the window go.
    const QObject whilePlaying;
    ReportPauses(window, game.Services().Resolve<engine::Device>(), whilePlaying);

    window.show();
    const int status = QGuiApplication::exec();
    // Drawing stops before what is drawn goes.
    window.destroy();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const auto request = ReadCommandLine(argc, argv);
    if (const auto* early = std::get_if<app::EarlyExit>(&request)) {
        fmt::print(early->status == 0 ? stdout : stderr, "{}", early->text);
        return early->status;
    }
    try {
        return Play(std::get<app::CommandLine>(request), argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillory: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
