/*
 * Picks the words for each level, has LayOut arrange them and writes the levels as one JSON array.
 * For a recipe without words of its own, Search ranks the wheels with unused letters, then tries
 * the ranked words of one wheel after another until a layout succeeds. Remember records the words
 * of the grid, which lowers their Appeal later on, and bars their letter set. This record and the
 * random numbers run on from level to level and from one MakeFile call to the next, so the order
 * of levels and calls shapes the result.
 */
#include "levels/LevelGenerator.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

#include "core/levels/LevelJson.h"
#include "levels/Layout.h"

namespace tools {
namespace {

// What makes a word appealing for the next level. Beyond five letters, longer only means harder.
constexpr int kLetterGain = 12;
constexpr int kLongestRewarded = 5;
constexpr int kRarityCost = 5;
// An inflected word of five letters gets 60 - 18 = 42, less than an equally common plain word of
// four with 48.
constexpr int kInflectionCost = 18;
constexpr int kUseCost = 2;
// A word from the level just made loses 15 * 5 = 75 for it, one from 15 or more levels back
// nothing.
constexpr int kRecentLevels = 15;
constexpr int kRecentCost = 5;
constexpr int kWordJitter = 16;
constexpr int kWheelJitter = 10;

// How many words beyond those of the recipe the layout may choose from.
constexpr std::size_t kSpareWords = 6;

// Each letter once, so that wheels which differ only in a doubled letter count as the same.
std::string LetterSet(std::string letters) {
    // Unique only drops equal neighbours, so the letters are sorted first: steel and settle both
    // become elst.
    std::ranges::sort(letters);
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
    return letters;
}

// Items by falling score. Those of equal score keep their order, so that every compiler agrees.
template <typename Item>
using Ranking = std::multimap<int, Item, std::greater<>>;

template <typename Item>
std::vector<Item> BestFirst(const Ranking<Item>& ranking) {
    std::vector<Item> items;
    for (const auto& [score, item] : ranking) {
        items.push_back(item);
    }
    return items;
}

}  // namespace

// The wheels keep pointers into the vocabulary, which must therefore outlive the generator.
LevelGenerator::LevelGenerator(const Vocabulary& vocabulary, std::uint64_t seed) : _random(seed) {
    for (const Word& word : vocabulary.Words()) {
        if (!word.inflected) {
            Wheel& wheel = _wheels.emplace_back(Wheel{.key = &word, .others = vocabulary.SpelledFrom(word.text)});
            // SpelledFrom also finds the key itself, which would otherwise be offered to the
            // layout twice.
            std::erase(wheel.others, &word);
        }
    }
}

std::string LevelGenerator::MakeFile(const std::vector<LevelRecipe>& plan, const Progress& progress) {
    const int total = static_cast<int>(plan.size());
    std::string text = "[\n";
    for (int number = 1; number <= total; ++number) {
        text += core::WriteLevel(MakeLevel(plan[number - 1], number));
        text += number < total ? ",\n" : "\n";
        progress(number, total);
    }
    return text + "]\n";
}

core::LevelData LevelGenerator::MakeLevel(const LevelRecipe& recipe, int number) {
    // Words picked by hand skip the ranking and the check for used letters.
    const auto grid =
        recipe.words.empty() ? Search(recipe) : LayOut(recipe.words, recipe.wordCount, recipe.side, _random);
    if (!grid) {
        throw std::runtime_error(fmt::format("Level {}: found no crossword of {} words on {} letters", number,
                                             recipe.wordCount, recipe.letterCount));
    }
    // Reached only with a finished grid, so a failed search leaves no trace in the usage.
    Remember(grid->Words());
    return grid->ToLevel(number);
}

std::optional<Crossword> LevelGenerator::Search(const LevelRecipe& recipe) {
    for (const Wheel* wheel : RankWheels(recipe)) {
        std::vector<std::string> words = RankWords(*wheel);
        // RankWheels lets through only wheels with enough words, so at least wordCount remain. A
        // recipe of 7 words keeps at most 13, the key among them.
        words.resize(std::min(words.size(), recipe.wordCount + kSpareWords));
        if (auto grid = LayOut(words, recipe.wordCount, recipe.side, _random)) {
            return grid;
        }
    }
    return std::nullopt;
}

// A wheel is as appealing as the words that it would put in the grid.
std::vector<const LevelGenerator::Wheel*> LevelGenerator::RankWheels(const LevelRecipe& recipe) {
    const int otherCount = recipe.wordCount - 1;
    Ranking<const Wheel*> scored;
    for (const Wheel& wheel : _wheels) {
        if (std::ssize(wheel.key->text) != recipe.letterCount || std::ssize(wheel.others) < otherCount ||
            _usedLetters.contains(LetterSet(wheel.key->text))) {
            continue;
        }
        std::vector<int> appeals;
        for (const Word* word : wheel.others) {
            appeals.push_back(Appeal(*word));
        }
        std::ranges::sort(appeals, std::greater());
        // Only the best otherCount words count, so a long tail of poor words gains a wheel
        // nothing. The check on the size of others keeps this range within the list.
        const int total = std::accumulate(appeals.begin(), appeals.begin() + otherCount, Appeal(*wheel.key));
        // The play of chance grows with the word count, as the total does: 0 to 69 for 7 words.
        scored.emplace(total + _random.Below(kWheelJitter * recipe.wordCount), &wheel);
    }
    return BestFirst(scored);
}

std::vector<std::string> LevelGenerator::RankWords(const Wheel& wheel) {
    Ranking<std::string> scored;
    for (const Word* word : wheel.others) {
        scored.emplace(Appeal(*word) + _random.Below(kWordJitter), word->text);
    }
    std::vector<std::string> words = BestFirst(scored);
    // The key goes first whatever its score, because LayOut builds each grid around the first
    // word.
    words.insert(words.begin(), wheel.key->text);
    return words;
}

int LevelGenerator::Appeal(const Word& word) const {
    int appeal = kLetterGain * std::min(static_cast<int>(word.text.size()), kLongestRewarded) -
                 kRarityCost * word.rarity - (word.inflected ? kInflectionCost : 0);
    if (const auto used = _usage.find(word.text); used != _usage.end()) {
        // A plain five-letter word of rarity 0 starts at 60. Used once, three levels ago, it loses
        // 2 + 5 * 12 = 62 and drops to -2.
        const int levelsAgo = _levelsMade - used->second.lastLevel;
        appeal -= kUseCost * used->second.count + kRecentCost * std::max(0, kRecentLevels - levelsAgo);
    }
    return appeal;
}

void LevelGenerator::Remember(const std::vector<std::string>& words) {
    // Raised first, so that Appeal sees the words of the level just made as 0 levels old.
    ++_levelsMade;
    _usedLetters.insert(LetterSet(words.front()));
    for (const std::string& word : words) {
        Usage& usage = _usage[word];
        usage = {.count = usage.count + 1, .lastLevel = _levelsMade};
    }
}

}  // namespace tools
