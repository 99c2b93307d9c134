#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tools {

// Runs `program add-levels FILE`, which edits a designer's file in place. Anything else gets the usage; a file that
// cannot be read or written gets its reason. Returns the exit status.
int RunAddLevels(int argc, char** argv, std::string_view usage,
                 const std::function<void(const std::string&)>& addLevels);

}  // namespace tools
