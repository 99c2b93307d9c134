#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// The words that may stand in a grid, in alphabetical order and lower case: the two most common sizes
// of the SCOWL lists and the hand-picked words of the third, less the blocked ones. Plurals and other
// forms in -s are left out too; players find those as bonus words.
class Vocabulary {
public:
    struct Word {
        std::string text;
        // 0 for the most common words, up to 2.
        int rarity = 0;
        // A form in -ed or -ing of another word.
        bool inflected = false;
    };

    static constexpr std::string_view kInstalledScowl = "/usr/share/dict/scowl";

    // `listsFolder` holds everyday_words.txt and blocked_words.txt.
    Vocabulary(const std::filesystem::path& scowlFolder, const std::filesystem::path& listsFolder);

    [[nodiscard]] const std::vector<Word>& Words() const { return _words; }
    // The words that use none but these letters, and each at most as often as it is there.
    [[nodiscard]] std::vector<const Word*> SpelledFrom(const std::string& letters) const;

private:
    std::vector<Word> _words;
};

}  // namespace tools
