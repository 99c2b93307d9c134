/*
 * Checks the command line of a level editor and turns the outcome of its work, including a thrown
 * exception, into a message and an exit status.
 */
#include "common/EditorCommand.h"

#include <cstdlib>
#include <exception>

#include <fmt/format.h>

namespace tools {

int RunAddLevels(int argc, char** argv, std::string_view usage,
                 const std::function<void(const std::string&)>& addLevels) {
    // The program's own name counts as the first of the three.
    if (argc != 3 || std::string_view(argv[1]) != "add-levels") {
        fmt::print(stderr, "{}\n", usage);
        return EXIT_FAILURE;
    }
    try {
        addLevels(argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace tools
