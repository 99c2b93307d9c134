#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <variant>

namespace app {

struct CommandLine {
    std::optional<std::string> dataDir;
    std::optional<std::string> backendHost;
    bool testScene = false;
};

// The program has only this to say, on standard output if the status is 0, and then ends.
struct EarlyExit {
    int status = 0;
    std::string text;
};

std::variant<CommandLine, EarlyExit> ParseCommandLine(const QStringList& arguments);

}  // namespace app
