/*
 * Ties the crossword's events to what the play screen shows. Awake subscribes for the component's
 * life; when a level is completed, it blocks the screen and hides the line before handing over to
 * the derived class's OnCompleteLevel. That class can then await LettersWinAnimation and
 * GpFlightsLanded, the second of which reads the flight count kept by the signal handlers in
 * Awake.
 */
#include "play/level/BaseGameManager.h"

namespace play {
namespace {

constexpr std::chrono::milliseconds kCellWinTime{400};
constexpr engine::Seconds kFlightLookTime{0.1};
constexpr engine::Seconds kFlightPatience{3};

}  // namespace

void BaseGameManager::Awake() {
    BlockScreenPanel(false);
    const auto& crosswordManager = Services().Resolve<BaseCrosswordManager>();
    crosswordManager.OnBlockScreenPanel().Subscribe(Life(), [this](bool status) { BlockScreenPanel(status); });
    crosswordManager.OnCompleteLevel().Subscribe(Life(), [this] {
        BlockScreenPanel(true);
        ShowLine(false);
        OnCompleteLevel();
    });
    Signals().Subscribe<core::GpFlyAnimationSignal>(Life(), [this](const auto&) { ++_gpFlights; });
    // The count stops at 0, so an end whose start came before this subscription does not cancel
    // out a later flight.
    Signals().Subscribe<core::GpFlyAnimationEndSignal>(
        Life(), [this](const auto&) { _gpFlights = std::max(_gpFlights - 1, 0); });
    Signals().Subscribe<core::ChangeGameScreenSignal>(
        Life(), [this](const auto& settings) { OnChangeGameScreenSettings(settings); });
    Music().PlayMusic(core::SoundsNames::GameMusic);
}

void BaseGameManager::OnChangeGameScreenSettings(const core::ChangeGameScreenSignal& settings) {
    const bool shown = !settings.HideAllControls;
    _crosswordPanel->SetActive(shown);
    _bottomPanel->SetActive(shown);
    ShowLine(shown);
}

void BaseGameManager::ShowLine(bool shown) {
    _lineRenderer->ClearLine();
    _lineRenderer->SetActive(shown);
}

engine::Task<> BaseGameManager::LettersWinAnimation() {
    // The loop also stops if the screen is left in the middle of it.
    const engine::Lifetime sounding(Life());
    engine::LifetimeRef(sounding).OnEnd([&music = Music()] { music.StopParallelSound(); }).Keep();
    co_await Music().PlaySoundParallellAsync(core::SoundsNames::LevelCompleteAnimation, true);

    std::vector<engine::Task<>> cells;
    for (const CrosswordRowController* row : Services().Resolve<CrosswordPanelController>().Rows()) {
        for (LetterController* cell : row->Letters()) {
            if (!cell->IsEmpty()) {
                cells.push_back(WinAnimation(cell));
            }
        }
    }
    co_await engine::WhenAll(Life(), std::move(cells));
}

engine::Task<> BaseGameManager::GpFlightsLanded() {
    // Looks again every 0.1 s and gives up after about 30 looks, which is 3 s. With no flight
    // under way it returns without waiting.
    for (engine::Seconds waited{0}; _gpFlights > 0 && waited < kFlightPatience; waited += kFlightLookTime) {
        co_await engine::Delay(kFlightLookTime);
    }
}

engine::Task<> BaseGameManager::WinAnimation(LetterController* cell) {
    // A cell starts at a random moment within the first 400 ms and then sparkles for 400 ms, so
    // the whole grid takes roughly 800 ms at most.
    co_await engine::Delay(std::chrono::milliseconds(engine::Random::Range(0, static_cast<int>(kCellWinTime.count()))));
    cell->ActivateWinAnimation(true);
    co_await engine::Delay(kCellWinTime);
    cell->ActivateWinAnimation(false);
    OnCellWinAnimationEnd();
}

}  // namespace play
