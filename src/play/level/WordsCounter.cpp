/*
 * Shows how many words are unopened, counted anew from the level's data at each event, so no
 * running total can drift.
 */
#include "play/level/WordsCounter.h"

namespace play {

void WordsCounter::Awake() {
    _crosswordManager->OnCompleteInitLevel().Subscribe(Life(), [this] { InitCounter(); });
    // After every word, once the entry has opened all it opens.
    _crosswordManager->OnProgress().Subscribe(Life(), [this] { WordOpened(); });
}

void WordsCounter::ShowCount() {
    if (_crosswordManager->HasLevel()) {
        const auto& words = _crosswordManager->CurrentLevelData().words;
        // With 3 of 10 words opened, this shows "Words Left 7/10".
        SetCounterText(words.size() - std::ranges::count_if(words, &core::WordData::IsOpened), words.size());
    }
}

void WordsCounter::SetCounterText(std::size_t left, std::size_t total) {
    _counter->SetText(fmt::format("Words Left {}/{}", left, total));
}

}  // namespace play
