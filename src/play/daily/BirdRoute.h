#pragma once

#include <optional>
#include <vector>

#include "core/levels/LevelData.h"

namespace play {

// Where the bird perches: first where the level's first word begins, and then along a chain of crossing words.
// The level must have words, and outlive this.
class BirdRoute {
public:
    explicit BirdRoute(const core::LevelData& level);

    core::LetterPositionData FirstPerch() const { return _level.words.front().letters.front().Position(); }
    // The chain's first closed cell, if it still has one.
    std::optional<core::LetterPositionData> NextPerch() const;
    bool IsClosed(core::LetterPositionData cell) const;

private:
    const core::LevelData& _level;
    // Every word but the first.
    std::vector<const core::WordData*> _sortedWords;
};

}  // namespace play
