#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "backend/words/Meanings.h"
#include "backend/words/SortedFile.h"

namespace backend {

// The English language: which words there are and what they mean. Letter case does not matter.
class Glossary {
public:
    Glossary(const std::filesystem::path& scowlDir, const std::filesystem::path& wordNetDir);

    // Names and abbreviations are not words here.
    bool IsWord(std::string_view word) const;

    // A sentence for the game's dictionary; never empty.
    std::string Describe(std::string_view word) const;

private:
    std::vector<SortedFile> _lists;
    Meanings _meanings;
};

}  // namespace backend
