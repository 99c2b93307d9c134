#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/LetterModelData.h"

namespace core {

// One word of a level. It can be moved, but copied only by Clone, which leaves its listeners behind.
class WordData {
public:
    using Handler = std::function<void(WordData&)>;

    WordData() = default;
    explicit WordData(std::vector<LetterModelData> wordLetters) : letters(std::move(wordLetters)) {}
    WordData(WordData&&) = default;
    WordData& operator=(WordData&&) = default;

    [[nodiscard]] std::string GetWord() const;
    [[nodiscard]] bool MatchesIgnoringCase(std::string_view text) const;
    [[nodiscard]] bool Covers(LetterPositionData cell) const;

    // True once no letter is closed, however the letters were opened.
    [[nodiscard]] bool IsOpened() const;
    // Opens every letter and raises WordIsOpened, also for a word that was found before.
    void SetOpened();
    // Subscribes for as long as `life` lasts. That is an engine::LifetimeRef, which the level model cannot name.
    void WordIsOpened(const auto& life, Handler handler) { _handlers.emplace_back(life.Guard(std::move(handler))); }

    // Whether the word was found by restoring earlier progress.
    [[nodiscard]] bool IsSavedWord() const { return _isSavedWord; }
    void SetSavedWord(bool isSaved) { _isSavedWord = isSaved; }

    [[nodiscard]] WordData Clone() const { return WordData(letters); }

    // In reading order.
    std::vector<LetterModelData> letters;

private:
    bool _isSavedWord = false;
    std::vector<Handler> _handlers;
};

}  // namespace core
