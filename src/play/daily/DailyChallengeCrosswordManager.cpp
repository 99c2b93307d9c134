#include "play/daily/DailyChallengeCrosswordManager.h"

#include <set>

#include "core/Scene.h"

namespace play {
namespace {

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
    return {.name = fmt::format("daily/{}", day), .store = kSavedCellsKey, .day = day};
}

std::optional<core::LevelData> DailyChallengeCrosswordManager::LoadLevel(int levelNumber) const {
    return _levels->Daily().Find(levelNumber);
}

std::optional<OpenLetterSaveController> DailyChallengeCrosswordManager::CreateSaveController(
    int /*levelNumber*/) const {
    auto& preferences = Services().Resolve<engine::Preferences>();
    const int day = EpochDay(_date);
    if (preferences.GetInt(kSavedDayKey) != day) {
        preferences.DeleteKey(kSavedCellsKey);
        preferences.SetInt(kSavedDayKey, day);
    }
    return OpenLetterSaveController(preferences, kSavedCellsKey);
}

void DailyChallengeCrosswordManager::EndDay() {
    if (!std::exchange(_isDayOver, true)) {
        engine::Log::Info("[DailyChallenge] The day of level {} is over", CurrentLevel());
        Services().Resolve<engine::SceneManager>().LoadScene(core::Scene::DailyChallenge);
    }
}

// The day, and so the level, is fixed before the found words are asked for.
void DailyChallengeCrosswordManager::RequestFoundWords(engine::LifetimeRef life, FoundWordsHandler onAnswer,
                                                       engine::Action onFailure) {
    const auto askForWords = [this, life, onAnswer = std::move(onAnswer),
                              onFailure = std::move(onFailure)](std::optional<engine::UtcTime> backendNow) {
        if (backendNow) {
            _date = std::chrono::floor<std::chrono::days>(*backendNow);
            _onBackendClock = true;
            SetStartingLevel(StartingLevelNumber());
        }
        _client->GetDailyChallengeMainWords(life, CurrentLevel(), onAnswer, onFailure);
    };
    ReadBackendClock(*_client, life, askForWords);
}

}  // namespace play
