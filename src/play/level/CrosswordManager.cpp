#include "play/level/CrosswordManager.h"

#include "core/player/PlayerController.h"
#include "core/player/WordPoints.h"
#include "core/popups/PopupManager.h"

namespace play {
namespace {

constexpr int kFirstLevel = 1;

#ifdef QUILLORY_DEVELOPMENT
constexpr bool kHasDevelopmentKey = true;
#else
constexpr bool kHasDevelopmentKey = false;
#endif

}  // namespace

void CrosswordManager::Start() {
    BaseCrosswordManager::Start();
    if (kHasDevelopmentKey) {
        engine::Input::Current().OnKey().Subscribe(Life(), [this](Qt::Key key) { OnDevelopmentKey(key); });
    }
}

void CrosswordManager::InitNextLevel() {
    MoveOnTo(CurrentLevel() < _levels->Classic().Count() ? CurrentLevel() + 1 : kFirstLevel);
}

int CrosswordManager::StartingLevelNumber() const {
    return Services().Resolve<core::PlayerController>().GetMapLevel();
}

std::optional<core::LevelData> CrosswordManager::LoadLevel(int levelNumber) const {
    return _levels->Classic().Level(levelNumber);
}

void CrosswordManager::ForgetBoughtCells(engine::Preferences& preferences, int account, int level) {
    OpenLetterSaveController(preferences, account, level).DeleteSavedLetters();
}

// The first level belongs to the swipe tutorial, which needs its words closed.
std::optional<OpenLetterSaveController> CrosswordManager::CreateSaveController(int levelNumber) const {
    if (levelNumber == kFirstLevel) {
        return std::nullopt;
    }
    return OpenLetterSaveController(Services().Resolve<engine::Preferences>(),
                                    Services().Resolve<core::PlayerController>().GetUserId(), levelNumber);
}

// A word whose report is still in the journal was found all the same, though the backend may not have it yet: the
// report goes again at the next login.
void CrosswordManager::RequestFoundWords(engine::LifetimeRef life, FoundWordsHandler onAnswer,
                                         engine::Action onFailure) {
    const auto withUnreported = [this, onAnswer = std::move(onAnswer)](geniusPoints::ResponseGet found) {
        const auto& journal = Services().Resolve<core::MoneyJournal>();
        for (const core::MoneyRecord& record :
             journal.FindAll(fmt::format("{}{}/", core::WordPoints::kPrefix, CurrentLevel()))) {
            found.add_data()->mutable_word()->set_word(record.Fact<std::string>("word"));
        }
        onAnswer(found);
    };
    _client->GetMainWords(std::move(life), CurrentLevel(), withUnreported, std::move(onFailure));
}

void CrosswordManager::ReportWord(const std::string& word, bool isLast) {
    _client->CheckMainWord(Life(), word, CurrentLevel(), isLast, {});
}

// W solves the level with the wand, but not under a popup, where it may be part of a text that is typed.
void CrosswordManager::OnDevelopmentKey(Qt::Key key) {
    if (key != Qt::Key_W || Services().Resolve<core::PopupManager>().IsAnyOpen()) {
        return;
    }
    for (core::WordData& word : CurrentLevelData().words) {
        if (!word.IsOpened()) {
            OpenTargetWord(&word);
        }
    }
}

}  // namespace play
