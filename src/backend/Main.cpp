/*
 * Reads the command line, starts the backend's server and sleeps until SIGINT or SIGTERM arrives.
 * A leading request for help is answered before any option is read. Otherwise the options go from
 * ReadOptions to the server, which lives as long as ServeUntilStopped waits. An exception on the
 * way ends as one line on stderr and a failing exit code.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "backend/Server.h"

namespace {

constexpr const char* kUsage = R"(Usage: quillory-backend [--data-dir DIR] [--rules FILE]
Serves Quillory's backend on the loopback ports 8081-8087 until it is stopped.

  --data-dir DIR  where the accounts are kept (default: ~/.local/share/quillory-backend)
  --rules FILE    prices and prizes to use in place of the built-in data/backend.json
)";

std::filesystem::path DefaultDataDir() {
    // An empty variable counts as unset. Without HOME as well, the path starts at the working
    // directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::filesystem::path(dataHome) / "quillory-backend";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/quillory-backend";
}

std::string ReadRules(const std::string& path) {
    std::ifstream file(path);
    // The directory check is needed because on Linux a directory may open as a stream, and would
    // then read as an empty text.
    if (!file || std::filesystem::is_directory(path)) {
        throw std::runtime_error(fmt::format("The rules file {} cannot be read.", path));
    }
    return {std::istreambuf_iterator<char>(file), {}};
}

backend::ServerOptions ReadOptions(const std::vector<std::string>& arguments) {
    backend::ServerOptions options{.dataDir = DefaultDataDir(), .standardPorts = true};
    // Names stand at even places and their values at odd ones, hence the step of two. The name is
    // checked first, so an unknown last word is reported as such and not as lacking a value. If an
    // option is repeated, the last one wins.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        if (name != "--data-dir" && name != "--rules") {
            throw std::runtime_error(fmt::format("There is no option {}. Try --help.", name));
        }
        if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
            throw std::runtime_error(fmt::format("{} needs a value. Try --help.", name));
        }
        if (name == "--rules") {
            options.rules = ReadRules(arguments[i + 1]);
        } else {
            options.dataDir = arguments[i + 1];
        }
    }
    return options;
}

void ServeUntilStopped(const backend::ServerOptions& options) {
    // Blocked before any thread starts, so that the signals come to this one.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Unless asked for, gRPC's own log stays silent: it would bury the line about a taken port under its internals.
    setenv("GRPC_VERBOSITY", "NONE", /*overwrite=*/0);

    const backend::Server server(options);
    fmt::print("quillory-backend is ready on {}, ports 8081-8087\n", backend::Server::kHost);
    // Into a pipe or a file, the line would otherwise sit in the buffer for as long as the process
    // sleeps below.
    std::fflush(stdout);

    // The signal is taken here instead of killing the process, so the function returns normally,
    // the server's destructor runs and the exit code is that of success.
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
        fmt::print("{}", kUsage);
        return EXIT_SUCCESS;
    }
    try {
        ServeUntilStopped(ReadOptions(arguments));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillory-backend: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
