#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/gateway/Client.h"
#include "play/boosters/BoosterPurchase.h"
#include "play/boosters/MagicWandVisualization.h"
#include "play/level/CrosswordPanelController.h"
#include "play/level/OpenLetterSaveController.h"

namespace play {

// Drives the crossword of a play screen: builds it, restores what was found before, judges the entered words and
// carries out the boosters. A mode says where its level comes from and where its words are reported.
//
// The level may be built while the scene starts, so subscribe to the events in Awake.
class BaseCrosswordManager : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(play::CrosswordPanelController* panelController MEMBER _panelController REQUIRED)
    Q_PROPERTY(play::MagicWandVisualization* wandVisualization MEMBER _wandVisualization REQUIRED)

public:
    using Component::Component;

    int CurrentLevel() const { return _currentLevelNumber; }
    // It has no words until a level has been built.
    core::LevelData& CurrentLevelData() { return _currentLevel; }
    const core::LevelData& CurrentLevelData() const { return _currentLevel; }
    bool HasLevel() const { return !_currentLevel.words.empty(); }
    // Ends when the level on screen gives way to the next.
    engine::LifetimeRef LevelLife() const { return _levelLife; }

    const engine::Event<>& OnCompleteInitLevel() const { return _onCompleteInitLevel; }
    // A word was entered or restored, or the lesson's word entered again once it stood open. The boosters do not
    // raise it.
    const engine::Event<core::WordData>& OnCompleteWord() const { return _onCompleteWord; }
    // The target has opened this letter.
    const engine::Event<core::LetterModelData>& OnLetterOpen() const { return _onLetterOpen; }
    // Letters have opened, by whatever means, and so have those of the words that cross them.
    const engine::Event<>& OnProgress() const { return _onProgress; }
    // Once for each level.
    const engine::Event<>& OnCompleteLevel() const { return _onCompleteLevel; }
    const engine::Event<bool>& OnBlockScreenPanel() const { return _onBlockScreenPanel; }

    // Opens the level's word with this text, and returns for how many letters points are due.
    int CheckWord(const std::string& text, core::LetterState state);
    bool CheckCompleteLevel() const { return _currentLevel.IsComplete(); }
    bool ContainsInCurrentLevel(const std::string& text) const { return _currentLevel.ContainsInCurrentLevel(text); }
    std::vector<core::LetterPositionData> GetLettersPosition(const std::string& text) const {
        return _currentLevel.GetLettersPosition(text);
    }
    std::vector<std::string> GetLetters() const { return _currentLevel.GetWheelLetters(); }

    // While it is not empty, no other word is accepted.
    void SetTargetWordForTutorial(std::string word) { _targetWordForTutorial = std::move(word); }

    // Where the cells that are bought on this level are kept.
    virtual BoosterBoard Board() const;
    // What a booster would open now, leaving out the cells that are being paid for. Empty if there is nothing.
    std::vector<core::LetterPositionData> PlanRandomLetter();
    std::vector<core::LetterPositionData> PlanRandomWord();
    std::vector<core::LetterPositionData> PlanTargetLetter(core::LetterPositionData cell);
    // Open what a plan chose, once it is paid for. False if none of it is still closed.
    bool OpenBoughtLetter(core::LetterPositionData cell, core::LetterState effect);
    bool OpenBoughtWord(const std::vector<core::LetterPositionData>& cells);

    // Open a chosen cell or word, as the tutorials do without a payment. False if there is nothing to open.
    bool OpenTargetLetter(core::LetterPositionData data, core::LetterState overrideEffect);
    bool OpenTargetWord(core::WordData* word);

    // Opens every word at once, and tells the backend nothing.
    void CompleteCurrentLevel();

protected:
    using FoundWordsHandler = core::Client::Callback<geniusPoints::ResponseGet>;

    virtual int StartingLevelNumber() const = 0;
    // Nothing if there is no such level.
    virtual std::optional<core::LevelData> LoadLevel(int levelNumber) const = 0;
    // Nothing for a level that is always played from the beginning.
    virtual std::optional<OpenLetterSaveController> CreateSaveController(int levelNumber) const = 0;
    virtual void RequestFoundWords(engine::LifetimeRef life, FoundWordsHandler onAnswer, engine::Action onFailure) = 0;
    // Of a word that a booster has completed.
    virtual void ReportWord(const std::string& word, bool isLast) = 0;
    // Whether the cells that were bought on the level stay saved when it is solved, until the mode has booked the
    // win: one that is cut short is then won again from them.
    virtual bool KeepsBoughtCellsAfterWin() const { return false; }

    void Start() override;
    void OnDestroy() override;

    // Builds a level behind the popups of a win, with the cells that were bought in it on an earlier visit.
    void MoveOnTo(int levelNumber);
    // For a mode that learns which level it starts with only once its found words are to be asked for.
    void SetStartingLevel(int levelNumber) { _currentLevelNumber = levelNumber; }

private:
    void InitLevel(int levelNumber);
    // The found words are those that the backend answered, or none if it could not be read in time.
    void OnLoadedSavedWords(const geniusPoints::ResponseGet& foundWords, bool areRead);
    void ReportBoughtWords(const geniusPoints::ResponseGet& foundWords);
    void CheckSavedWord(const std::string& text) { CheckWord(text, core::LetterState::OPEN_SAVED); }
    void EnteredAgain(const std::string& text);
    std::vector<core::LetterPositionData> SavedCells() const;
    void DeleteSaveOpenLetters();
    void OpenLetter(core::LetterPositionData data);
    void ShowLetter(const core::LetterModelData& letter, core::LetterState effect);
    void ShowWord(core::WordData& word, core::LetterState effect);
    void OpenLetterOf(core::WordData& word, core::LetterModelData letter, core::LetterState effect);
    void OpenWithWand(core::WordData& word);
    core::LevelData::ClosedLetter BulbLetter(core::LetterPositionData cell);
    void BeginBooster(core::WordData& word);
    engine::Task<> WaitDelay(engine::LifetimeRef level, core::WordData* word);
    void CompleteIfSolved();
    BoosterPurchase& Purchase() const { return Services().Resolve<BoosterPurchase>(); }
    // A closed letter that no booster is being paid for.
    std::function<bool(const core::LetterModelData&)> IsFree() const;

    CrosswordPanelController* _panelController = nullptr;
    MagicWandVisualization* _wandVisualization = nullptr;

    core::LevelData _currentLevel;
    int _currentLevelNumber = 1;
    bool _isCompleted = false;
    std::optional<OpenLetterSaveController> _openLetterSaveController;
    std::string _targetWordForTutorial;
    // One entry for each booster that is at work, and the words that the wand is about to open.
    std::vector<core::WordData*> _boostedWords;
    std::vector<core::WordData*> _wandWords;
    // The word that each light bulb on its way chose its cell from.
    struct BulbWord {
        core::LetterPositionData cell;
        core::WordData* word = nullptr;
    };
    std::vector<BulbWord> _bulbWords;
    engine::Lifetime _awaitingFoundWords{Life()};
    engine::Lifetime _levelLife{Life()};

    engine::Event<> _onCompleteInitLevel;
    engine::Event<core::WordData> _onCompleteWord;
    engine::Event<core::LetterModelData> _onLetterOpen;
    engine::Event<> _onProgress;
    engine::Event<> _onCompleteLevel;
    engine::Event<bool> _onBlockScreenPanel;
};

}  // namespace play
