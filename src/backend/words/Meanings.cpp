/*
 * Finds the most used meaning of a word over four parts of speech. For each part, MostCommon gets
 * candidates from BaseForms, has Look turn each into its first presentable definition, and keeps
 * the highest ranked, with CountUses supplying the number of uses. Words must arrive in lower
 * case, since the files are matched byte by byte. The helpers pass around views into the mapped
 * files, and text is copied only when a Meaning or a base form is built.
 */
#include "backend/words/Meanings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <tuple>
#include <utility>

namespace backend {
namespace {

// Shorter stems are accidents: "his" is not the plural of "hi".
constexpr std::size_t kShortestRegularBase = 3;
constexpr std::size_t kSenseCountField = 2;
constexpr std::array kMarksOfAbuse{"slur)",        "offensive term", "offensive name", "offensive word",
                                   "obscene term", "obscene word",   "derogatory",     "disparaging term",
                                   "vulgar slang", "vulgar term"};

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0; start < line.size();) {
        // The last field has no space after it, so the end is capped at the line's length.
        // Repeated spaces give an empty stretch, which is skipped.
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) {
            fields.push_back(line.substr(start, end - start));
        }
        start = end + 1;
    }
    return fields;
}

std::size_t Number(std::string_view field) {
    std::size_t number = 0;
    // Leading zeros are accepted, so "00001740" gives 1740. Text that does not start with a digit
    // leaves 0.
    std::from_chars(field.begin(), field.end(), number);
    return number;
}

// An index line ends with the offsets of the word's senses, the most common first.
std::vector<std::string_view> SenseOffsets(std::string_view indexLine) {
    const auto fields = Fields(indexLine);
    const std::size_t count = fields.size() > kSenseCountField ? Number(fields[kSenseCountField]) : 0;
    // With a sense count of 3 these are the last three fields. The cap keeps last() within bounds
    // if the count exceeds the fields present.
    const auto offsets = std::span(fields).last(std::min(count, fields.size()));
    return {offsets.begin(), offsets.end()};
}

// A sense line reads `<words and links> | <definition>; "<example>"`. Names and abbreviations are
// indexed in lower case like any word, but keep their capitals here, and give no definition.
std::string_view DefinitionOf(const std::string& word, std::string_view senseLine) {
    constexpr std::string_view kBar = " | ";
    const std::size_t bar = senseLine.find(kBar);
    // A word may carry a marker in brackets, so "galore(ip)" is compared as "galore". The
    // comparison respects case, which is what shuts out capitalised names.
    const auto isTheWord = [&](std::string_view field) { return field.substr(0, field.find('(')) == word; };
    if (bar == std::string_view::npos || std::ranges::none_of(Fields(senseLine.substr(0, bar)), isTheWord)) {
        return {};
    }
    std::string_view definition = senseLine.substr(bar + kBar.size());
    definition = definition.substr(0, definition.find('"'));
    // For `a flower; "she picked one"` the cut at the quote leaves "a flower; ", and this one
    // leaves "a flower". If only punctuation remains, npos + 1 wraps to 0 and the result is empty.
    return definition.substr(0, definition.find_last_not_of(" ;:,.(") + 1);
}

// Some harmless words have a term of abuse as their first sense.
bool IsFitToShow(std::string_view definition) {
    const auto isIn = [&](const char* mark) { return definition.find(mark) != std::string_view::npos; };
    return !definition.empty() && std::ranges::none_of(kMarksOfAbuse, isIn);
}

}  // namespace

Meanings::Meanings(const std::filesystem::path& wordNetDir) : _usage(wordNetDir / "cntlist.rev") {
    const auto add = [&](const std::string& name, std::string_view usageCodes, std::vector<Ending> endings) {
        _parts.push_back({SortedFile(wordNetDir / ("index." + name)), SortedFile(wordNetDir / ("data." + name)),
                          SortedFile(wordNetDir / (name + ".exc")), usageCodes, std::move(endings)});
    };
    add("noun", "1",
        {{"s", ""},
         {"ses", "s"},
         {"xes", "x"},
         {"zes", "z"},
         {"ches", "ch"},
         {"shes", "sh"},
         {"men", "man"},
         {"ies", "y"}});
    // BaseForms stops at the first ending that gives an indexed word, so order matters: with "ed"
    // to "e" ahead of "ed" to nothing, "hoped" gives "hope" and not "hop".
    add("verb", "2", {{"s", ""}, {"ies", "y"}, {"ed", "e"}, {"ing", "e"}, {"es", ""}, {"ed", ""}, {"ing", ""}});
    // These are two separate codes, and CountUses adds up the uses under both.
    add("adj", "35", {{"er", "e"}, {"est", "e"}, {"er", ""}, {"est", ""}});
    add("adv", "4", {});
}

std::optional<Meaning> Meanings::MostCommon(const std::string& word) const {
    // The word's own entry wins if it is in use at all: "rose" is a flower, but "are" is no unit of area.
    const auto rank = [&](const Meaning& meaning) {
        const bool isOwn = meaning.baseForm == word;
        // Tuples compare from left to right. An own entry with 1 use beats a base form with 90,
        // but an own entry with 0 uses loses to a base form with 5. The last element lets the own
        // entry win when neither has any.
        return std::tuple(isOwn && meaning.uses > 0, meaning.uses, isOwn);
    };
    std::optional<Meaning> best;
    for (const PartOfSpeech& part : _parts) {
        for (const std::string& baseForm : BaseForms(part, word)) {
            // The comparison is strict, so on a tie the earlier part of speech in _parts keeps its
            // place.
            if (auto meaning = Look(part, baseForm); meaning && (!best || rank(*meaning) > rank(*best))) {
                best = std::move(meaning);
            }
        }
    }
    return best;
}

std::vector<std::string> Meanings::BaseForms(const PartOfSpeech& part, const std::string& word) {
    std::vector<std::string> forms{word};
    // The added space makes the whole first field match, so "rose" does not find "rosebud". A line
    // such as "mice mouse" lists the inflected form first, hence the skipped field below, and an
    // irregular word never reaches the regular endings.
    if (const auto irregular = part.irregularForms.LinesStartingWith(word + " "); !irregular.empty()) {
        const auto fields = Fields(irregular.front());
        forms.insert(forms.end(), fields.begin() + 1, fields.end());
        return forms;
    }
    for (const auto& [inflected, base] : part.endings) {
        if (!word.ends_with(inflected)) {
            continue;
        }
        std::string form = word.substr(0, word.size() - inflected.size()).append(base);
        if (form.size() >= kShortestRegularBase && !part.index.LinesStartingWith(form + " ").empty()) {
            forms.push_back(std::move(form));
            break;
        }
    }
    return forms;
}

std::optional<Meaning> Meanings::Look(const PartOfSpeech& part, const std::string& baseForm) const {
    for (const std::string_view indexLine : part.index.LinesStartingWith(baseForm + " ")) {
        for (const std::string_view offset : SenseOffsets(indexLine)) {
            // Offsets are byte positions in the senses file. One beyond its end gives an empty
            // line and so an empty definition, and the search moves on to the next sense.
            if (const auto definition = DefinitionOf(baseForm, part.senses.LineAt(Number(offset)));
                IsFitToShow(definition)) {
                return Meaning{baseForm, std::string(definition), CountUses(part, baseForm)};
            }
        }
    }
    return std::nullopt;
}

int Meanings::CountUses(const PartOfSpeech& part, const std::string& baseForm) const {
    int uses = 0;
    for (const char code : part.usageCodes) {
        for (const std::string_view line : _usage.LinesStartingWith(baseForm + "%" + code)) {
            // The last field of a usage line is its count. Two senses with lines ending in 9 and 4
            // make 13 uses.
            uses += static_cast<int>(Number(Fields(line).back()));
        }
    }
    return uses;
}

}  // namespace backend
