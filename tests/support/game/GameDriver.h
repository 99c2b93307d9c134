#pragma once

#include "app/Application.h"
#include "core/Scene.h"
#include "core/levels/LevelData.h"
#include "core/player/PlayerController.h"
#include "core/popups/PopupManager.h"
#include "platform/MemoryStorage.h"
#include "support/backend/TestBackend.h"
#include "support/engine/ScreenDriver.h"

namespace test {

namespace rpc = backend::rpc;

class GameDriver;

struct GameOptions {
    // Of the player's phone and of the backend alike.
    engine::UtcTime date = kTestDate;
    std::uint64_t seed = 1;
    QSize screen = ScreenDriver::kPhone;
    // A JSON merge patch on data/backend.json.
    std::string rulesPatch = "{}";
    // The backend answers only what the game is meant to read.
    bool minimalAnswers = false;
    bool testScene = false;
    // Where both the game and the backend keep their files. Without one, nothing outlasts the driver.
    std::filesystem::path dataDir;
    // At each launch, before the game takes its first step: to script a stand-in, say.
    std::function<void(GameDriver&)> onLaunch;
};

// Plays the real game against the real local backend. The game is not running until it is launched, so that a test
// can first seed the backend's books. The backend's clock moves with the game's.
class GameDriver : public ScreenDriver {
public:
    explicit GameDriver(GameOptions options = {});
    ~GameDriver() override;

    backend::TestBackend& Backend() { return _backend; }
    backend::Books Books() { return _backend.PlayerBooks(); }
    // Failed calls are logged as errors; a test that makes calls fail says so.
    void TolerateFailedCalls();

    // Starts the game and lets it get as far as it can without time passing or a tap.
    void Launch();
    bool IsRunning() const { return _game != nullptr; }
    // As abruptly as a kill: whatever is under way is dropped.
    void Quit();
    void Restart();
    // Moves the calendar of the phone and of the backend, as if the game had been left alone. No game time passes.
    void SkipAhead(std::chrono::seconds time);
    // Sets the phone's clock by hand, as a player can; the backend's keeps its time, and both run on from there.
    void SetPhoneClock(engine::UtcTime date);

    // Launches the game if need be, taps the guest button and waits for the map.
    void LogInAsGuest();
    // Launches the game as a guest who has played before, and so waits for the next level's screen.
    void ReturnAsGuest();

    // From wherever the player is, by closing, collecting and going back, until nothing covers the map.
    void FindWayToMap();
    // The player is not stuck: there is a way to the map, and from there into a level.
    void ExpectPlayable();

    // The world map's steps. Each first waits until the tutorial is over and the list is at rest.
    void WaitForMap();
    void ScrollMapTo(int level);
    void OpenCityOf(int level);
    void TapLevel(int level);
    // Taps the level and waits for its screen.
    void StartLevel(int level);
    // From the map's settings into a social account that was opened the day before and has 30 levels and its own
    // books, up to the merge popup, which asks once that account is in. Returns the social account.
    int LogInToASocialAccountWithProgress();
    // Launches a device whose guest has played 3 levels and whose social account 30, a day before.
    void LaunchWithAGuestAndASocialAccount();

    // Launches the game as a guest who has done the tutorials, collected today's bonus and reached that level.
    void ReturnToLevel(int level);
    // Until a play screen has its letters at rest on the wheel and takes the finger.
    void WaitForWheel();
    // Runs the finger over the letters and keeps it down.
    void SwipeWithoutLifting(const std::string& letters);
    void Swipe(const std::string& word);
    // Swipes every word that is left, and returns as the win begins. It follows the swipe tutorial.
    void SolveLevel();
    // The grid as a player sees it, row by row: a letter, '_' for a closed cell, and a blank for none.
    std::vector<std::string> Grid() const;
    void TapCell(int row, int column);
    // Taps the light bulb, paid for with coins, whose charge is held on its way: booked with its answer held, or not
    // booked yet.
    void TapLightBulbWithItsChargeHeld(bool booked);

    // Both launch the game, and need the testScene option.
    void OpenTestScene();
    void OpenPathMap();

    // From the level screen, and back to it.
    void OpenDailyChallenge();
    void LeaveDailyChallenge();
    // Swipes a word through the bird's cell, so many times.
    void CatchBirds(int count);

    bool IsIn(core::Scene scene) const;
    void WaitForScene(core::Scene scene);

    // The balances that the game shows, in the form of the backend's books.
    backend::Balances ShownBalances() const;
    // Every counter that is shown reads what the backend's books say.
    void ExpectCountersMatchBackend();
    // Logs in behind the boot screen, and covers that with a node that has this QML as its body.
    engine::Node& PutOnStage(const std::string& qml);

    // For a popup that a test does not want to walk to. It has finished its entrance when this returns.
    void ShowPopup(core::PopupNames name, std::shared_ptr<core::BasePopupModel> model);
    bool IsOpen(core::PopupNames name) const { return Service<core::PopupManager>().IsOpen(name); }

    // Opens the sky and the win popup as if that level had just been solved and counted.
    void ShowWin(int level, core::LevelData levelData = {}, engine::Action onClose = {});
    // Waits for the win popup and for the sky to stand whole behind it, with the next level built behind that.
    void WaitForWin();
    // Waits for the win popup, and collects and taps through whatever follows it until the next level is uncovered.
    void PlayOnToNextLevel();
    // Types into the amount popup of a cash-out or a conversion, and confirms.
    void EnterAmount(const std::string& amount);
    // Fills both fields of the e-mail popup.
    void EnterEmail(const std::string& address);
    // With one flick of the finger; rows count from 0 at the top.
    void ScratchRow(int row);
    void ScratchCard();

    // Scrolls the store until the pack's button lies in the middle, and returns where it is.
    engine::Vec2 ScrollToPack(const std::string& pack);
    // Scrolls the store to the pack and taps it.
    void TapPack(const std::string& pack);
    // The same, and pays.
    void BuyPack(const std::string& pack);
    void WatchVideo();
    void AbandonVideo();
    // Loads the reward table and the progress, as the level screen does, and shows the calendar.
    void OpenDailyBonus();
    // Puts the bank's four doors over the present scene.
    void PlaceBankDoors();

    // Of the run or of the present scene.
    template <class Wanted>
    Wanted& Service() const {
        return Game().Services().Resolve<engine::SceneManager>().SceneServices().template Resolve<Wanted>();
    }

    core::PlayerController& Player() const { return Service<core::PlayerController>(); }
    platform::MemoryStorage& Keychain() { return _keychain; }
    std::filesystem::path DataDir() const { return _options.dataDir.empty() ? _folder.Path() : _options.dataDir; }

    // Writes the screen to build/gallery/<name>.png below the folder in which the program runs.
    void SavePicture(const std::string& name);

protected:
    int HeldBack() const override;
    void OnFrame() override;

private:
    app::Application& Game() const;
    void TakeAWayOut();

    GameOptions _options;
    TemporaryFolder _folder;
    platform::MemoryStorage _keychain;
    backend::TestBackend _backend;
    // The phone's date, which the backend's has been moved up to.
    engine::UtcTime _date;
    // Calls that an earlier run of the game has left held; nobody waits for their answers.
    mutable int _orphanedCalls = 0;
    std::unique_ptr<app::Application> _game;
};

}  // namespace test
