#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine {

// The game's log, in the category "quillory.game". Info lines show with QT_LOGGING_RULES="quillory.*=true".
class Log {
public:
    template <class... Arguments>
    static void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(Level::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    template <class... Arguments>
    static void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(Level::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    template <class... Arguments>
    static void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(Level::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    static void Unhandled(const std::exception_ptr& failure);

private:
    enum class Level { Info, Warning, Error };
    static void Write(Level level, std::string_view line);
};

// How a flag reads in a log line.
constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

// The engine's boundary: an exception ends the handler and is logged, and never reaches Qt's own code.
template <class Handler>
void Guarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        Log::Unhandled(std::current_exception());
    }
}

}  // namespace engine
