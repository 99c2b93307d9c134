#pragma once

#include "play/level/BaseCrosswordManager.h"
#include "play/level/LevelLibrary.h"

namespace play {

// The crossword of the level screen: the player's map level, and after each win the next.
class CrosswordManager : public play::BaseCrosswordManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseCrosswordManager::BaseCrosswordManager;

    // After the last level comes the first.
    void InitNextLevel();
    int GetMaxLevelNumber() const { return _levels->Classic().GetMaxLevelNumber(); }
    // By its place in the list, counted from 0.
    core::LevelData GetLevelDataByWordId(int id) const { return _levels->Classic().Level(id + 1); }

    // Once the level's win is booked, the cells that were bought on it are no longer needed. Until then a win that
    // was cut short is won again from them, also when the words that they opened never reached the backend. Only the
    // account's own go: another account that shares the device keeps the cells that it bought on the same level.
    static void ForgetBoughtCells(engine::Preferences& preferences, int account, int level);

protected:
    void Start() override;

    int StartingLevelNumber() const override;
    std::optional<core::LevelData> LoadLevel(int levelNumber) const override;
    std::optional<OpenLetterSaveController> CreateSaveController(int levelNumber) const override;
    void RequestFoundWords(engine::LifetimeRef life, FoundWordsHandler onAnswer, engine::Action onFailure) override;
    void ReportWord(const std::string& word, bool isLast) override;
    bool KeepsBoughtCellsAfterWin() const override { return true; }

private:
    void OnDevelopmentKey(Qt::Key key);

    engine::Injected<LevelLibrary> _levels{this};
    engine::Injected<core::Client> _client{this};
};

}  // namespace play
