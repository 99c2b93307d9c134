#pragma once

#include <string_view>

namespace backend {

// The text of data/backend.json, as it was when the program was built.
extern const std::string_view kDefaultRules;

// Where the word lists and the words' descriptions are installed.
extern const std::string_view kScowlDir;
extern const std::string_view kWordNetDir;

}  // namespace backend
