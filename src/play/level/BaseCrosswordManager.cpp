/*
 * Runs a crossword level from loading to the win. At the start it waits a limited time for the
 * found words, lays out the level, replays those words and the saved cells, and then checks for a
 * win. Entered words take effect at once, while paid boosters block the screen and report their
 * word after a delay. Purchases are planned first as a list of cells and opened later from that
 * list. Pointers to words of the current level are kept in three lists, which InitLevel empties
 * before it replaces the level.
 */
#include "play/level/BaseCrosswordManager.h"

#include "core/SceneStopwatch.h"
#include "core/services/AdsManager.h"
#include "engine/scene/Stage.h"
#include "platform/Push.h"
#include "play/level/Capitals.h"

namespace play {
namespace {

using core::LetterState;

constexpr engine::Seconds kBoosterTime{1};
// After this the level starts without its found words, as it does when the request fails.
constexpr engine::Seconds kFoundWordsPatience{5};

bool IsClosed(const core::LetterModelData& letter) {
    return letter.state == LetterState::CLOSED;
}

// Changes the letters of the level it is given, so the caller passes a clone. Cells outside the
// level are skipped.
bool IsSolvedBy(core::LevelData level, const std::vector<core::LetterPositionData>& cells) {
    for (const core::LetterPositionData cell : cells) {
        if (const core::LetterModelData* letter = level.GetLetter(cell)) {
            level.ChangeLetterState(*letter, LetterState::OPEN);
        }
    }
    return level.IsComplete();
}

bool IsFoundWhole(const core::LevelData& level, const geniusPoints::ResponseGet& foundWords) {
    // The check for empty matters because all_of is true of an empty list: a level without words
    // would pass as found whole.
    return !level.words.empty() && std::ranges::all_of(level.words, [&foundWords](const core::WordData& word) {
        return std::ranges::any_of(foundWords.data(), [&word](const geniusPoints::UserWord& found) {
            return word.MatchesIgnoringCase(found.word().word());
        });
    });
}

}  // namespace

void BaseCrosswordManager::Start() {
    _currentLevelNumber = StartingLevelNumber();
    const auto beginAfresh = [this] { OnLoadedSavedWords({}, false); };
    // The timer and the request share one lifetime, which OnLoadedSavedWords ends as its first
    // step. Whichever of timeout, failure or answer comes first lays out the level, and the others
    // are dropped.
    engine::After(_awaitingFoundWords, kFoundWordsPatience, beginAfresh);
    RequestFoundWords(
        _awaitingFoundWords, [this](const auto& answer) { OnLoadedSavedWords(answer, true); }, beginAfresh);
    Services().Resolve<core::AdsManager>().ShowBannerIfAllowed();
    core::LogSceneStopwatch(Services().Resolve<engine::Preferences>());
}

void BaseCrosswordManager::OnDestroy() {
    // The boosters that are still at work have been paid for: their words must be there when the player returns.
    for (const core::WordData* word : _wandWords) {
        _currentLevel.ChangeLettersState(*word, LetterState::OPEN);
    }
    // Several boosters may be at work on one word, which is reported once.
    std::vector<const core::WordData*> reported;
    for (const core::WordData* word : _boostedWords) {
        if (word->IsOpened() && std::ranges::count(reported, word) == 0) {
            reported.push_back(word);
            ReportWord(word->GetWord(), CheckCompleteLevel());
        }
    }
    core::StartSceneStopwatch(Services().Resolve<engine::Preferences>());
}

void BaseCrosswordManager::InitLevel(int levelNumber) {
    Services().Resolve<platform::Push>().PostEvent("OnGameLevel", {{"level", levelNumber}});
    // Has to come before the level is replaced: the wand's callback and the running delays hold
    // pointers to words of the old one. The lists below hold such pointers too.
    _levelLife.Renew();
    _boostedWords.clear();
    _wandWords.clear();
    _bulbWords.clear();
    _isCompleted = false;
    _currentLevelNumber = levelNumber;
    _openLetterSaveController = CreateSaveController(levelNumber);
    // Board() reads the level number and the save controller, so both must be set by now.
    Purchase().SettleBoard(Board());
    if (auto level = LoadLevel(levelNumber)) {
        _currentLevel = std::move(*level);
        _panelController->InitLevel(_currentLevel, _currentLevel.GetMaxRowCount(), _currentLevel.GetMaxColumnCount());
    }
    // Raised even when LoadLevel gave nothing, so a listener has to ask HasLevel() before it
    // touches the level.
    _onCompleteInitLevel.Raise();
    // The grid of the level before has gone.
    engine::Stage::Current().ReleaseLeftovers();
    engine::Log::Info("[CrosswordManager] Level {} is laid out", levelNumber);
}

void BaseCrosswordManager::OnLoadedSavedWords(const geniusPoints::ResponseGet& foundWords, bool areRead) {
    _awaitingFoundWords.End();
    InitLevel(_currentLevelNumber);
    // A level that keeps no cells is a lesson, which needs its words closed; but one whose every word was found is a
    // win that was cut short, and is won again.
    if (!_openLetterSaveController && !IsFoundWhole(_currentLevel, foundWords)) {
        return;
    }
    for (const geniusPoints::UserWord& found : foundWords.data()) {
        CheckSavedWord(found.word().word());
    }
    // Cells are replayed after the words, so ReportBoughtWords finds both in place, and the win is
    // checked last.
    for (const core::LetterPositionData cell : SavedCells()) {
        OpenLetter(cell);
    }
    // After a timeout or a failure the list is empty only for want of an answer, and each opened
    // word with a bought cell would be taken for unreported.
    if (areRead) {
        ReportBoughtWords(foundWords);
    }
    CompleteIfSolved();
}

// A word that bought cells completed is reported a second after it opens, so a game that ended within that second
// never reported it. The found words that were just read say which the backend lacks, and those go now.
void BaseCrosswordManager::ReportBoughtWords(const geniusPoints::ResponseGet& foundWords) {
    const std::vector<core::LetterPositionData> cells = SavedCells();
    std::vector<std::string> unreported;
    for (const core::WordData& word : _currentLevel.words) {
        const bool isBought = std::ranges::any_of(cells, [&word](const auto cell) { return word.Covers(cell); });
        const bool isFound = std::ranges::any_of(foundWords.data(), [&word](const geniusPoints::UserWord& found) {
            return word.MatchesIgnoringCase(found.word().word());
        });
        if (isBought && word.IsOpened() && !isFound) {
            unreported.push_back(word.GetWord());
        }
    }
    // Only the last report may say that the level is complete. With three words missing from a
    // solved level, the flags sent are false, false, true.
    for (std::size_t index = 0; index < unreported.size(); ++index) {
        ReportWord(unreported[index], index + 1 == unreported.size() && CheckCompleteLevel());
    }
}

void BaseCrosswordManager::MoveOnTo(int levelNumber) {
    InitLevel(levelNumber);
    const std::vector<core::LetterPositionData> cells = SavedCells();
    // The backend has not started this level yet, so it must not be won by itself.
    if (!IsSolvedBy(_currentLevel.Clone(), cells)) {
        for (const core::LetterPositionData cell : cells) {
            OpenLetter(cell);
        }
    }
}

// No save controller and no saved letters both give an empty list, so callers can loop without a
// check.
std::vector<core::LetterPositionData> BaseCrosswordManager::SavedCells() const {
    const auto cells = _openLetterSaveController ? _openLetterSaveController->LoadSavedOpenLetters() : std::nullopt;
    return cells.value_or(std::vector<core::LetterPositionData>{});
}

void BaseCrosswordManager::DeleteSaveOpenLetters() {
    if (_openLetterSaveController) {
        _openLetterSaveController->DeleteSavedLetters();
    }
}

// Replays a saved cell. Unlike OpenLetterOf it does not save, report or block the screen, and a
// cell that the level lacks is ignored.
void BaseCrosswordManager::OpenLetter(core::LetterPositionData data) {
    if (const core::LetterModelData* letter = _currentLevel.GetLetter(data)) {
        ShowLetter(*letter, LetterState::OPEN_SAVED);
    }
}

// Returns the letters of the word plus what CheckCompleteOtherWords gives, so a five-letter word
// that completes no other yields 5. A result of 0 means that the text opened nothing new.
int BaseCrosswordManager::CheckWord(const std::string& text, LetterState state) {
    // In a lesson any other word is turned away before it can change the board.
    if (!_targetWordForTutorial.empty() && Capitals(text) != Capitals(_targetWordForTutorial)) {
        return 0;
    }
    const core::WordData* word = _currentLevel.CheckWord(text, state == LetterState::OPEN_SAVED);
    if (!word) {
        EnteredAgain(text);
        return 0;
    }
    // The panel gets the state passed in, which says how the word came to open, while the level
    // itself records plain OPEN.
    _panelController->UpdateWordState(*word, state);
    _currentLevel.ChangeLettersState(*word, LetterState::OPEN);
    const int letterCount = static_cast<int>(word->letters.size()) + _currentLevel.CheckCompleteOtherWords();
    _onProgress.Raise();
    _onCompleteWord.Raise(*word);
    // Last, so that listeners hear of the word before they hear of the win.
    CompleteIfSolved();
    return letterCount;
}

// Bought letters may have opened the word that a lesson asks for, which the player can then only enter again.
void BaseCrosswordManager::EnteredAgain(const std::string& text) {
    if (_targetWordForTutorial.empty()) {
        return;
    }
    const auto word = std::ranges::find_if(_currentLevel.words, [&text](const core::WordData& each) {
        return each.IsOpened() && each.MatchesIgnoringCase(text);
    });
    if (word != _currentLevel.words.end()) {
        // Only the event is repeated: the board stays as it is, and CheckWord still returns 0.
        _onCompleteWord.Raise(*word);
    }
}

BoosterBoard BaseCrosswordManager::Board() const {
    // The name ties purchases to the level, "level/12" for level 12. Pending cells are looked up
    // and the board is voided under this same name, so all of them must take it from here.
    return {.name = fmt::format("level/{}", _currentLevelNumber),
            .store = _openLetterSaveController ? _openLetterSaveController->Key() : std::string()};
}

std::function<bool(const core::LetterModelData&)> BaseCrosswordManager::IsFree() const {
    // The pending cells are copied when the predicate is made, so each plan needs a new one.
    // Leaving them out keeps two purchases from choosing the same cell.
    return [pending = Purchase().Pending(Board().name)](const core::LetterModelData& letter) {
        return IsClosed(letter) && std::ranges::count(pending, letter.Position()) == 0;
    };
}

std::vector<core::LetterPositionData> BaseCrosswordManager::PlanRandomLetter() {
    const auto isFree = IsFree();
    std::vector<core::WordData*> candidates;
    for (core::WordData& word : _currentLevel.words) {
        if (!word.IsOpened() && std::ranges::any_of(word.letters, isFree)) {
            candidates.push_back(&word);
        }
    }
    if (candidates.empty()) {
        return {};
    }
    // The word is drawn first and the letter second, so a word's number of free letters does not
    // weigh in the choice of word.
    core::WordData* word = engine::Random::Pick(candidates);
    std::vector<core::LetterModelData> free;
    std::ranges::copy_if(word->letters, std::back_inserter(free), isFree);
    const core::LetterPositionData cell = engine::Random::Pick(free).Position();
    // The plan hands back only the cell, so the chosen word is noted here for BulbLetter to find
    // when the letter is opened.
    _bulbWords.push_back({.cell = cell, .word = word});
    return {cell};
}

std::vector<core::LetterPositionData> BaseCrosswordManager::PlanRandomWord() {
    const auto isFree = IsFree();
    std::vector<core::WordData*> candidates;
    for (core::WordData& word : _currentLevel.words) {
        // One free letter is enough to qualify. A word that a wand is still working on is left
        // out, since its letters may look closed until the animation ends.
        if (!word.IsOpened() && std::ranges::any_of(word.letters, isFree) &&
            std::ranges::count(_wandWords, &word) == 0) {
            candidates.push_back(&word);
        }
    }
    if (candidates.empty()) {
        return {};
    }
    std::vector<core::LetterPositionData> cells;
    // All the word's cells go into the plan, open ones too, because OpenBoughtWord recognises the
    // word by its full list.
    std::ranges::transform(engine::Random::Pick(candidates)->letters, std::back_inserter(cells),
                           &core::LetterModelData::Position);
    return cells;
}

std::vector<core::LetterPositionData> BaseCrosswordManager::PlanTargetLetter(core::LetterPositionData cell) {
    const core::LetterModelData* letter = _currentLevel.GetLetter(cell);
    if (!letter || !IsFree()(*letter)) {
        return {};
    }
    return {cell};
}

bool BaseCrosswordManager::OpenBoughtLetter(core::LetterPositionData cell, LetterState effect) {
    // False tells the caller that nothing was opened, here because the level is solved already or
    // has no such cell.
    if (CheckCompleteLevel() || !_currentLevel.GetLetter(cell)) {
        return false;
    }
    if (effect == LetterState::OPEN_TARGET) {
        return OpenTargetLetter(cell, effect);
    }
    const auto [letter, word] = BulbLetter(cell);
    OpenLetterOf(*word, *letter, effect);
    return true;
}

// A crossing cell lies in two words, and the light bulb opens it for the one it chose, which alone it reports.
core::LevelData::ClosedLetter BaseCrosswordManager::BulbLetter(core::LetterPositionData cell) {
    const auto planned = std::ranges::find(_bulbWords, cell, &BulbWord::cell);
    core::WordData* word = planned == _bulbWords.end() ? nullptr : planned->word;
    // The note is used up even if its letter turns out to be open, so it cannot steer a later
    // purchase of the same cell.
    if (planned != _bulbWords.end()) {
        _bulbWords.erase(planned);
    }
    if (word) {
        const auto letter = std::ranges::find_if(
            word->letters, [cell](const core::LetterModelData& each) { return each.Position() == cell; });
        // Another word or booster may have opened the letter since the plan was made; the choice
        // then falls to GetTargetLetter.
        if (letter != word->letters.end() && IsClosed(*letter)) {
            return {.letter = &*letter, .word = word};
        }
    }
    return _currentLevel.GetTargetLetter(cell);
}

bool BaseCrosswordManager::OpenBoughtWord(const std::vector<core::LetterPositionData>& cells) {
    const auto isBought = [this, &cells](const core::WordData& word) {
        // The cells must match in number and order. For a word of four cells, a list of three of
        // them finds nothing.
        return !word.IsOpened() && std::ranges::count(_wandWords, &word) == 0 &&
               std::ranges::equal(word.letters, cells, {}, &core::LetterModelData::Position);
    };
    const auto word = std::ranges::find_if(_currentLevel.words, isBought);
    if (word == _currentLevel.words.end()) {
        return false;
    }
    OpenWithWand(*word);
    return true;
}

bool BaseCrosswordManager::OpenTargetLetter(core::LetterPositionData data, LetterState overrideEffect) {
    const auto [letter, word] = _currentLevel.GetTargetLetter(data);
    if (!letter) {
        engine::Log::Error("[CrosswordManager] Letter with column: {0}, row {1} not found in this level", data.column,
                           data.row);
        return false;
    }
    OpenLetterOf(*word, *letter, overrideEffect);
    _panelController->OnSelectTargetLetter(data);
    _onLetterOpen.Raise(*letter);
    return true;
}

bool BaseCrosswordManager::OpenTargetWord(core::WordData* word) {
    // During a lesson the wand is refused on any word but the one asked for.
    if (!word || (!_targetWordForTutorial.empty() && word->GetWord() != _targetWordForTutorial)) {
        return false;
    }
    OpenWithWand(*word);
    return true;
}

// Opens the words directly, without saving cells or reporting words, and then goes through the
// usual win check.
void BaseCrosswordManager::CompleteCurrentLevel() {
    for (core::WordData& word : _currentLevel.words) {
        ShowWord(word, LetterState::OPEN);
    }
    CompleteIfSolved();
}

void BaseCrosswordManager::ShowLetter(const core::LetterModelData& letter, LetterState effect) {
    // The panel takes words, so the letter is wrapped in a word of its own.
    _panelController->UpdateWordState(core::WordData({letter}), effect);
    _currentLevel.ChangeLetterState(letter, LetterState::OPEN);
    _onProgress.Raise();
}

void BaseCrosswordManager::ShowWord(core::WordData& word, LetterState effect) {
    _panelController->UpdateWordState(word, effect);
    _currentLevel.ChangeLettersState(word, LetterState::OPEN);
    word.SetOpened();
    _onProgress.Raise();
}

void BaseCrosswordManager::OpenLetterOf(core::WordData& word, core::LetterModelData letter, LetterState effect) {
    BeginBooster(word);
    // Counted before ShowLetter, while this letter is still closed: with three of four letters
    // open the count is 1, so this letter completes the word. After ShowLetter it would be 0.
    if (std::ranges::count_if(word.letters, IsClosed) == 1) {
        word.SetOpened();
    }
    ShowLetter(letter, effect);
    // Not awaited, so the cell is saved below without waiting for the delay.
    WaitDelay(_levelLife, &word);
    if (_openLetterSaveController) {
        _openLetterSaveController->SaveLetter(letter.Position());
    }
}

void BaseCrosswordManager::OpenWithWand(core::WordData& word) {
    BeginBooster(word);
    // Listed until the animation ends, so that OnDestroy can open the word if the screen goes
    // first. The guard drops the callback once the level has changed.
    _wandWords.push_back(&word);
    _wandVisualization->AnimationStart(LevelLife().Guard([this, &word] {
        std::erase(_wandWords, &word);
        ShowWord(word, LetterState::OPEN_MAGIC_WAND);
        WaitDelay(_levelLife, &word);
    }));
}

void BaseCrosswordManager::BeginBooster(core::WordData& word) {
    // One entry for each booster, so a word with two at work is listed twice. WaitDelay takes one
    // entry out again and relies on finding it.
    _boostedWords.push_back(&word);
    _onBlockScreenPanel.Raise(true);
}

// Boosters that were paid for in quick succession overlap, and then the last of them gives the screen back.
engine::Task<> BaseCrosswordManager::WaitDelay(engine::LifetimeRef /*level*/, core::WordData* word) {
    co_await engine::Delay(kBoosterTime);
    // Removes a single entry. With two boosters on one word, the first to end leaves one behind
    // and neither reports nor unblocks; the second does both, if the word is open and no other
    // booster is running.
    _boostedWords.erase(std::ranges::find(_boostedWords, word));
    // Once the level is won, the screen is not given back here.
    const bool wasLastAtWork = _boostedWords.empty() && !_isCompleted;
    if (wasLastAtWork) {
        _onBlockScreenPanel.Raise(false);
    }
    // Of several boosters at work on one word, the last to end reports it.
    if (word->IsOpened() && std::ranges::count(_boostedWords, word) == 0) {
        if (CheckCompleteLevel()) {
            engine::Log::Info("Finish Level");
        }
        ReportWord(word->GetWord(), CheckCompleteLevel());
    }
    // The win waits for the last booster and follows its report, so words still in their delay are
    // reported before the level completes.
    if (wasLastAtWork) {
        CompleteIfSolved();
    }
}

void BaseCrosswordManager::CompleteIfSolved() {
    // The flag is set only when the two checks before it pass, and later calls then stop here, so
    // a level is won once however many paths lead to this method.
    if (!HasLevel() || !CheckCompleteLevel() || std::exchange(_isCompleted, true)) {
        return;
    }
    // These steps come before the event: a listener that moves on to another level would replace
    // the number and the save controller that they work with.
    Purchase().VoidBoard(Board().name);
    if (!KeepsBoughtCellsAfterWin()) {
        DeleteSaveOpenLetters();
    }
    _onCompleteLevel.Raise();
}

}  // namespace play
