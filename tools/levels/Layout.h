#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/SeededRandom.h"
#include "levels/Crossword.h"

namespace tools {

// Searches for a compact crossword of `wordCount` words within `side` cells each way. It holds the
// first of the words, and of the others it prefers those that stand early in the list.
[[nodiscard]] std::optional<Crossword> LayOut(const std::vector<std::string>& words, int wordCount, int side,
                                              SeededRandom& random);

}  // namespace tools
