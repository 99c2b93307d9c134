/*
 * Builds the list of playable words and finds those that a set of letters can spell. The
 * constructor gives each SCOWL word the rarity of the first size that lists it, then filters by
 * familiarity, shape, the blocked list and endings. The endings are checked against all the SCOWL
 * words read, so a form is recognised even when its stem is not admitted.
 */
#include "levels/Vocabulary.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "common/Files.h"

namespace tools {
namespace {

// The index in this array becomes the rarity: a word first met in size 20 gets 1.
constexpr std::array kScowlSizes = {10, 20, 35};
// From this rarity on, a word needs an entry in everyday_words.txt.
constexpr int kHandPickedRarity = 2;
constexpr std::size_t kShortestWord = 3;
constexpr std::size_t kLongestWord = 8;

using Rarities = std::map<std::string, int>;

// Words are parted by blanks, and a line that begins with # is a comment.
std::set<std::string> ReadWords(const std::filesystem::path& path) {
    std::set<std::string> words;
    std::istringstream lines(ReadFile(path));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream items(line);
        for (std::string word; !line.starts_with('#') && items >> word;) {
            words.insert(word);
        }
    }
    return words;
}

Rarities ReadScowl(const std::filesystem::path& folder) {
    Rarities rarities;
    for (int rarity = 0; rarity < std::ssize(kScowlSizes); ++rarity) {
        for (const char* dialect : {"english", "american"}) {
            for (const std::string& word :
                 ReadWords(folder / fmt::format("{}-words.{}", dialect, kScowlSizes[rarity]))) {
                // Leaves the rarity alone when a word turns up again in a later list.
                rarities.try_emplace(word, rarity);
            }
        }
    }
    return rarities;
}

bool FitsAWheel(const std::string& word) {
    // Capitals, apostrophes and accents are refused; Crossword::ToLevel shifts from a to A and
    // needs plain lower case.
    return word.size() >= kShortestWord && word.size() <= kLongestWord &&
           std::ranges::all_of(word, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

// Whether the word is another one with this ending, as spelling joins them: baked, cried, hopped.
bool IsFormOfAnother(const std::string& word, std::string_view ending, const Rarities& known) {
    // Leaves a stem of at least two letters, so that `shorter` is not empty and has a last letter.
    // It also keeps red from passing as a form in -ed.
    if (!word.ends_with(ending) || word.size() < ending.size() + 2) {
        return false;
    }
    const std::string stem = word.substr(0, word.size() - ending.size());
    const std::string shorter = stem.substr(0, stem.size() - 1);
    // For hopping the stem is hopp. Neither hopp nor hoppe is a word, but its last two letters are
    // equal and hop is known.
    return known.contains(stem) || known.contains(stem + 'e') ||
           (stem.back() == 'i' && known.contains(shorter + 'y')) ||
           (stem.back() == shorter.back() && known.contains(shorter));
}

bool IsFormInS(const std::string& word, const Rarities& known) {
    // The first test spares words like glass; boxes is caught by the last one, through box.
    return !word.ends_with("ss") && (IsFormOfAnother(word, "s", known) || IsFormOfAnother(word, "es", known));
}

bool CanSpell(std::string_view word, std::string letters) {
    for (const char letter : word) {
        const std::size_t place = letters.find(letter);
        if (place == std::string::npos) {
            return false;
        }
        // A letter once used is gone, so eel cannot be spelled from let.
        letters.erase(place, 1);
    }
    return true;
}

}  // namespace

Vocabulary::Vocabulary(const std::filesystem::path& scowlFolder, const std::filesystem::path& listsFolder) {
    const Rarities known = ReadScowl(scowlFolder);
    const auto handPicked = ReadWords(listsFolder / "everyday_words.txt");
    const auto blocked = ReadWords(listsFolder / "blocked_words.txt");
    // Only SCOWL words are considered, so a hand-picked word that is in none of those lists is not
    // added. The order of the map makes _words alphabetical.
    for (const auto& [word, rarity] : known) {
        const bool familiar = rarity < kHandPickedRarity || handPicked.contains(word);
        if (familiar && FitsAWheel(word) && !blocked.contains(word) && !IsFormInS(word, known)) {
            const bool inflected = IsFormOfAnother(word, "ed", known) || IsFormOfAnother(word, "ing", known);
            _words.push_back({.text = word, .rarity = rarity, .inflected = inflected});
        }
    }
}

std::vector<const Vocabulary::Word*> Vocabulary::SpelledFrom(const std::string& letters) const {
    // The pointers lead into _words and last no longer than this vocabulary. A word of the list
    // that is passed as the letters is among its own results.
    std::vector<const Word*> spelled;
    for (const Word& word : _words) {
        if (word.text.size() <= letters.size() && CanSpell(word.text, letters)) {
            spelled.push_back(&word);
        }
    }
    return spelled;
}

}  // namespace tools
