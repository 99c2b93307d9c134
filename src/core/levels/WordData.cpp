#include "core/levels/WordData.h"

#include <algorithm>

#include "core/levels/Symbols.h"

namespace core {

std::string WordData::GetWord() const {
    std::string text;
    for (const LetterModelData& letter : letters) {
        text += letter.Text();
    }
    return text;
}

bool WordData::MatchesIgnoringCase(std::string_view text) const {
    const auto symbols = ToSymbols(text);
    return symbols && std::ranges::equal(letters, *symbols, SameIgnoringCase, &LetterModelData::symbol);
}

bool WordData::Covers(LetterPositionData cell) const {
    return std::ranges::find(letters, cell, &LetterModelData::Position) != letters.end();
}

bool WordData::IsOpened() const {
    return std::ranges::find(letters, LetterState::CLOSED, &LetterModelData::state) == letters.end();
}

void WordData::SetOpened() {
    for (LetterModelData& letter : letters) {
        letter.state = LetterState::OPEN;
    }
    // A handler may subscribe or unsubscribe, so the walk is over a copy.
    for (const auto& entry : std::vector(_handlers)) {
        if (const Subscription handler = entry.lock()) {
            (*handler)(*this);
        }
    }
}

WordData::Subscription WordData::WordIsOpened(Handler handler) {
    auto subscription = std::make_shared<const Handler>(std::move(handler));
    _handlers.push_back(subscription);
    return subscription;
}

}  // namespace core
