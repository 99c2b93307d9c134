#pragma once

#include "play/daily/ChallengeDay.h"
#include "play/level/BaseCrosswordManager.h"
#include "play/level/LevelLibrary.h"

namespace play {

// The day of the month times the month, so several dates share a level.
int DailyLevelNumber(std::chrono::year_month_day date);

// The crossword of the daily challenge: the level of the UTC date on which the screen was opened, on the backend's
// clock whenever it tells.
class DailyChallengeCrosswordManager : public play::BaseCrosswordManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseCrosswordManager::BaseCrosswordManager;

    int GetMaxLevelNumber() const { return _levels->Daily().GetMaxLevelNumber(); }
    // Of the words that are still to find, and 0 if there is none.
    int GetMaxLettersCount() const;
    int GetMinLettersCount() const;

    // A daily word earns nothing, so nobody waits for the answer.
    void ReportWord(const std::string& word, bool isLast) override;
    // Its cells are kept for the day only.
    BoosterBoard Board() const override;

    // Known once the level is laid out.
    ChallengeDay Day() const {
        return {.day = EpochDay(_date), .onBackendClock = _onBackendClock, .awaitingBackend = _awaitingBackend};
    }
    // The level's day is over on the backend's clock. Its trophies can no longer count, so today's level takes its
    // place, as on a visit made today.
    void EndDay();

protected:
    void Awake() override { _date = engine::Clock::Current().UtcDate(); }
    // They are the day's, and go with it.
    bool KeepsBoughtCellsAfterWin() const override { return true; }

    int StartingLevelNumber() const override { return DailyLevelNumber(_date); }
    std::optional<core::LevelData> LoadLevel(int levelNumber) const override;
    std::optional<OpenLetterSaveController> CreateSaveController(int levelNumber) const override;
    void RequestFoundWords(engine::LifetimeRef life, FoundWordsHandler onAnswer, engine::Action onFailure) override;

private:
    // For a reading of the backend's clock that comes after the level was laid out from the phone's date.
    void PutDayRight(std::optional<engine::UtcTime> backendNow);
    void GiveWayToToday();

    engine::Injected<LevelLibrary> _levels{this};
    engine::Injected<core::Client> _client{this};
    engine::Injected<BackendDateGap> _gap{this};
    std::chrono::year_month_day _date{};
    bool _onBackendClock = false;
    bool _awaitingBackend = false;
    bool _isDayOver = false;
};

}  // namespace play
