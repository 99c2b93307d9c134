/*
 * Runs the game in this process against a test backend and ties both to the frames of
 * ScreenDriver. Launch builds the application with the backend's ports and the date in _date, and
 * Quit destroys it while the backend and the keychain live on. OnFrame passes the time of each
 * frame on to the backend, and HeldBack tells Settle which calls not to wait for.
 */
#include "support/game/GameDriver.h"

#include "core/login/LoginFlow.h"

namespace test {

// The base class reads the screen size before the options are moved, and the backend is then set
// up from the stored copy.
GameDriver::GameDriver(GameOptions options)
    : ScreenDriver(options.screen),
      _options(std::move(options)),
      _backend({.rulesPatch = _options.rulesPatch,
                .dataDir = _options.dataDir,
                .now = _options.date,
                .seed = _options.seed,
                .minimalAnswers = _options.minimalAnswers}),
      _date(_options.date) {}

GameDriver::~GameDriver() = default;

void GameDriver::TolerateFailedCalls() {
    TolerateInLog("ended with gRPC status");
}

void GameDriver::Launch() {
    _game = std::make_unique<app::Application>(
        Window(), app::ApplicationOptions{.dataDir = DataDir(),
                                          .backend = {backend::Server::kHost, _backend.Ports()},
                                          .seed = _options.seed,
                                          .date = _date,
                                          .audible = false,
                                          .testScene = _options.testScene,
                                          .services = {.protectedStorage = &_keychain}});
    if (_options.onLaunch) {
        _options.onLaunch(*this);
    }
    Settle();
}

void GameDriver::Quit() {
    _game.reset();
    // Counted once the game is gone, so whatever is still held belongs to the run that has ended.
    _orphanedCalls = _backend.HeldCount();
}

void GameDriver::Restart() {
    Quit();
    Launch();
}

void GameDriver::SkipAhead(std::chrono::seconds time) {
    // Both move by the same amount, so the next OnFrame hands the backend only the time of its own
    // frame. If the game is not running, the next launch takes up the date.
    _date += time;
    _backend.Advance(time);
    if (_game) {
        engine::Clock::Current().SetUtcNow(_date);
    }
}

void GameDriver::SetPhoneClock(engine::UtcTime date) {
    // Must change along with the clock: otherwise OnFrame would take the jump for time passed and
    // move the backend by it too.
    _date = date;
    if (_game) {
        engine::Clock::Current().SetUtcNow(_date);
    }
}

void GameDriver::LogInAsGuest() {
    if (!_game) {
        Launch();
    }
    Tap("boot/guest");
    WaitForScene(core::Scene::WorldMap);
}

void GameDriver::ReturnAsGuest() {
    Quit();
    // Written between the two runs, so that the game finds the token when it starts.
    engine::Preferences(DataDir()).SetInt(core::LoginFlow::GuestTokenKey, 1);
    Launch();
    WaitForScene(core::Scene::Level);
}

bool GameDriver::IsIn(core::Scene scene) const {
    return Service<engine::SceneManager>().ActiveScene() == static_cast<int>(scene);
}

void GameDriver::WaitForScene(core::Scene scene) {
    WaitUntil([&] { return IsIn(scene); }, fmt::format("scene {}", static_cast<int>(scene)));
}

void GameDriver::ShowPopup(core::PopupNames name, std::shared_ptr<core::BasePopupModel> model) {
    Service<core::PopupManager>().ShowPopup(name, std::move(model));
    Wait(0.6s);
}

void GameDriver::SavePicture(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path("build/gallery") / (name + ".png");
    // Made from the file's parent, so a name such as "daily/open" gets its subfolder.
    std::filesystem::create_directories(file.parent_path());
    if (!Screenshot().save(QString::fromStdString(file.string()))) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

// Leaves out calls held since an earlier run. With two of those and three held, one is the present
// run's. If the number held drops to one, the orphans are cut to one as well and the result is
// zero.
int GameDriver::HeldBack() const {
    const int held = _backend.HeldCount();
    _orphanedCalls = std::min(_orphanedCalls, held);
    return held - _orphanedCalls;
}

void GameDriver::OnFrame() {
    const engine::UtcTime now = engine::Clock::Current().UtcNow();
    _backend.Advance(now - std::exchange(_date, now));
}

// Service goes through here, so asking for one before Launch or after Quit throws.
app::Application& GameDriver::Game() const {
    if (!_game) {
        throw std::logic_error("The game is not running");
    }
    return *_game;
}

}  // namespace test
