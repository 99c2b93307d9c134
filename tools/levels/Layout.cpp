#include "levels/Layout.h"

#include <limits>
#include <numeric>

namespace tools {
namespace {

constexpr int kAttempts = 200;
// How much worse than the best place a word's place may be by chance, so that the attempts differ.
constexpr int kPlaceJitter = 40;
// What it costs a grid that one of its words stands one place further down the list.
constexpr int kRankCost = 2;

struct Attempt {
    Crossword grid;
    int rankSum = 0;

    [[nodiscard]] int Cost() const { return grid.Sprawl() + kRankCost * rankSum; }
};

bool TryToAdd(Crossword& grid, const std::string& word, int side, SeededRandom& random) {
    const auto places = grid.PlacesFor(word, side);
    const Crossword::Placement* best = nullptr;
    int bestSprawl = std::numeric_limits<int>::max();
    for (const Crossword::Placement& place : places) {
        if (const int sprawl = grid.SprawlWith(place) + random.Below(kPlaceJitter); sprawl < bestSprawl) {
            best = &place;
            bestSprawl = sprawl;
        }
    }
    if (best != nullptr) {
        grid.Add(*best);
    }
    return best != nullptr;
}

// Adds, time after time, the earliest of the remaining words that has a place.
std::optional<Attempt> Grow(const std::vector<std::string>& words, int wordCount, int side, SeededRandom& random) {
    Attempt attempt{.grid = Crossword(words.front(), random.Below(2) == 0)};
    std::vector<int> remaining(words.size() - 1);
    std::iota(remaining.begin(), remaining.end(), 1);
    while (attempt.grid.WordCount() < wordCount) {
        auto rank = remaining.begin();
        while (rank != remaining.end() && !TryToAdd(attempt.grid, words[*rank], side, random)) {
            ++rank;
        }
        if (rank == remaining.end()) {
            return std::nullopt;
        }
        attempt.rankSum += *rank;
        remaining.erase(rank);
    }
    return attempt;
}

}  // namespace

std::optional<Crossword> LayOut(const std::vector<std::string>& words, int wordCount, int side, SeededRandom& random) {
    std::optional<Attempt> best;
    for (int count = 0; count < kAttempts; ++count) {
        auto attempt = Grow(words, wordCount, side, random);
        if (attempt && (!best || attempt->Cost() < best->Cost())) {
            best = std::move(attempt);
        }
    }
    return best ? std::optional(best->grid) : std::nullopt;
}

}  // namespace tools
