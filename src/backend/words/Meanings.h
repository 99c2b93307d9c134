#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/words/SortedFile.h"

namespace backend {

struct Meaning {
    std::string baseForm;
    std::string definition;
    int uses = 0;  // How often WordNet's sample texts use the base form as this part of speech.
};

// Looks lower-case words up in the WordNet database, inflected ones by their base form.
class Meanings {
public:
    explicit Meanings(const std::filesystem::path& wordNetDir);

    std::optional<Meaning> MostCommon(const std::string& word) const;

private:
    struct Ending {
        std::string_view inflected;
        std::string_view base;
    };

    struct PartOfSpeech {
        SortedFile index;
        SortedFile senses;
        SortedFile irregularForms;
        std::string_view usageCodes;
        std::vector<Ending> endings;
    };

    static std::vector<std::string> BaseForms(const PartOfSpeech& part, const std::string& word);
    std::optional<Meaning> Look(const PartOfSpeech& part, const std::string& baseForm) const;
    int CountUses(const PartOfSpeech& part, const std::string& baseForm) const;

    std::vector<PartOfSpeech> _parts;
    SortedFile _usage;
};

}  // namespace backend
