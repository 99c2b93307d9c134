#include "play/daily/DailyChallengeCrosswordManager.h"

#include <set>

#include "core/Scene.h"
#include "core/player/AccountKey.h"

namespace play {
namespace {

// Each account keeps its own, under its key of these names; earlier versions kept one for the device, under the names
// alone.
constexpr const char* kSavedCellsKey = "SaveOpenLetterInDailyChallenge";
// The day to which the saved cells belong, counted from the epoch.
constexpr const char* kSavedDayKey = "SaveOpenLetterInDailyChallengeDay";

std::set<int> ClosedWordLengths(const core::LevelData& level) {
    std::set<int> lengths;
    for (const core::WordData& word : level.words) {
        if (!word.IsOpened()) {
            lengths.insert(static_cast<int>(word.letters.size()));
        }
    }
    return lengths;
}

// Earlier versions kept one board's cells, and their day, for every account of the device. The account that reads them
// first takes the day as its own, if it has none, and the cells with it if they are of its day.
void TakeDeviceWideDay(engine::Preferences& preferences, const std::string& dayKey) {
    if (preferences.HasKey(kSavedDayKey) && !preferences.HasKey(dayKey)) {
        preferences.SetInt(dayKey, preferences.GetInt(kSavedDayKey));
    }
    if (!preferences.HasKey(kSavedDayKey) || preferences.GetInt(kSavedDayKey) != preferences.GetInt(dayKey)) {
        preferences.DeleteKey(kSavedCellsKey);
    }
    preferences.DeleteKey(kSavedDayKey);
}

}  // namespace

int DailyLevelNumber(std::chrono::year_month_day date) {
    return static_cast<int>(static_cast<unsigned>(date.day()) * static_cast<unsigned>(date.month()));
}

int DailyChallengeCrosswordManager::GetMaxLettersCount() const {
    const std::set<int> lengths = ClosedWordLengths(CurrentLevelData());
    return lengths.empty() ? 0 : *lengths.rbegin();
}

int DailyChallengeCrosswordManager::GetMinLettersCount() const {
    const std::set<int> lengths = ClosedWordLengths(CurrentLevelData());
    return lengths.empty() ? 0 : *lengths.begin();
}

void DailyChallengeCrosswordManager::ReportWord(const std::string& word, bool isLast) {
    _client->CheckDailyChallengeMainWord(Life(), word, CurrentLevel(), isLast, {});
}

BoosterBoard DailyChallengeCrosswordManager::Board() const {
    const int day = EpochDay(_date);
    return {.name = fmt::format("daily/{}", day), .store = BaseCrosswordManager::Board().store, .day = day};
}

std::optional<core::LevelData> DailyChallengeCrosswordManager::LoadLevel(int levelNumber) const {
    return _levels->Daily().Find(levelNumber);
}

std::optional<OpenLetterSaveController> DailyChallengeCrosswordManager::CreateSaveController(
    int /*levelNumber*/) const {
    auto& preferences = Services().Resolve<engine::Preferences>();
    const int account = Services().Resolve<core::PlayerController>().GetUserId();
    const std::string dayKey = core::AccountKey(account, kSavedDayKey);
    TakeDeviceWideDay(preferences, dayKey);
    const int day = EpochDay(_date);
    if (const int kept = preferences.GetInt(dayKey); kept != day) {
        // The kept cells are paid for, and the phone's date may be behind the day they belong to: a board laid out from
        // it while the backend's clock is still being read, or before a later day's, neither shows nor deletes them.
        if (preferences.HasKey(dayKey) && (_awaitingBackend || (!_onBackendClock && kept > day))) {
            return std::nullopt;
        }
        OpenLetterSaveController(preferences, account, kSavedCellsKey).DeleteSavedLetters();
        preferences.SetInt(dayKey, day);
    }
    return OpenLetterSaveController(preferences, account, kSavedCellsKey);
}

void DailyChallengeCrosswordManager::EndDay() {
    if (!_isDayOver) {
        engine::Log::Info("[DailyChallenge] The day of level {} is over", CurrentLevel());
        GiveWayToToday();
    }
}

void DailyChallengeCrosswordManager::GiveWayToToday() {
    if (!std::exchange(_isDayOver, true)) {
        Services().Resolve<engine::SceneManager>().LoadScene(core::Scene::DailyChallenge);
    }
}

// The day, and so the level, is fixed before the found words are asked for, by the backend's clock whenever its
// reading comes. The reading hangs on the screen, not on the found words' patience: once that is over, the level is
// laid out from the phone's date (moved by the last gap seen) and waits for the reading to put the day right.
void DailyChallengeCrosswordManager::RequestFoundWords(engine::LifetimeRef life, FoundWordsHandler onAnswer,
                                                       engine::Action onFailure) {
    _date = std::chrono::sys_days(engine::Clock::Current().UtcDate()) + _gap->days;
    SetStartingLevel(StartingLevelNumber());
    _awaitingBackend = true;
    const auto onRead = [this, life, onAnswer = std::move(onAnswer),
                         onFailure = std::move(onFailure)](std::optional<engine::UtcTime> backendNow) {
        _awaitingBackend = false;
        if (backendNow) {
            _gap->days = std::chrono::floor<std::chrono::days>(*backendNow) -
                         std::chrono::sys_days(engine::Clock::Current().UtcDate());
        }
        if (!life.Alive()) {
            PutDayRight(backendNow);
            return;
        }
        if (backendNow) {
            _date = std::chrono::floor<std::chrono::days>(*backendNow);
            _onBackendClock = true;
            SetStartingLevel(StartingLevelNumber());
        }
        _client->GetDailyChallengeMainWords(life, CurrentLevel(), onAnswer, onFailure);
    };
    ReadBackendClock(*_client, Life(), onRead);
}

// A level of another day gives way to the backend's, as a level whose day runs out does. A reading that failed leaves
// the phone's date.
void DailyChallengeCrosswordManager::PutDayRight(std::optional<engine::UtcTime> backendNow) {
    if (!backendNow) {
        return;
    }
    if (std::chrono::floor<std::chrono::days>(*backendNow) == std::chrono::sys_days(_date)) {
        _onBackendClock = true;
        return;
    }
    engine::Log::Info("[DailyChallenge] Level {} gives way to the backend's day", CurrentLevel());
    GiveWayToToday();
}

}  // namespace play
