/*
 * Tells whether a word is English by searching sorted word lists, and describes it from a separate
 * database of meanings. Both questions lower the word first, because the files are searched by
 * exact bytes. The two sources are independent, so a word found in a list may still have no
 * meaning and then gets the fixed sentence.
 */
#include "backend/words/Glossary.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

namespace backend {
namespace {

constexpr std::array kSpellings{"english", "american", "british"};
// SCOWL grades its lists by how rare their words are. Beyond 60 they are words that few would believe.
constexpr std::array kGrades{10, 20, 35, 40, 50, 55, 60};
constexpr const char* kNoDescription = "A good English word, though our dictionary has no entry for it.";

std::string Lowered(std::string_view word) {
    std::string lowered(word);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lowered;
}

}  // namespace

Glossary::Glossary(const std::filesystem::path& scowlDir, const std::filesystem::path& wordNetDir)
    : _meanings(wordNetDir) {
    for (const char* spelling : kSpellings) {
        for (const int grade : kGrades) {
            // Three spellings by seven grades open 21 files, and SortedFile throws if one of them
            // cannot be read.
            _lists.emplace_back(scowlDir / fmt::format("{}-words.{}", spelling, grade));
        }
    }
}

bool Glossary::IsWord(std::string_view word) const {
    const std::string lowered = Lowered(word);
    return std::ranges::any_of(_lists, [&](const SortedFile& list) { return list.HasLine(lowered); });
}

std::string Glossary::Describe(std::string_view word) const {
    const std::string lowered = Lowered(word);
    const auto meaning = _meanings.MostCommon(lowered);
    if (!meaning) {
        return kNoDescription;
    }
    if (meaning->baseForm != lowered) {
        return fmt::format("A form of \"{}\": {}.", meaning->baseForm, meaning->definition);
    }
    std::string sentence = meaning->definition + ".";
    // The full stop added above guarantees a first character, even for an empty definition.
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return sentence;
}

}  // namespace backend
