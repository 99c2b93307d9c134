/*
 * Turns a map of typed push values into one line of JSON text, in which invalid UTF-8 is replaced,
 * not thrown on.
 */
#include "platform/Push.h"

#include <nlohmann/json.hpp>

namespace platform {

std::string ToJson(const PushValues& values) {
    auto object = nlohmann::json::object();
    for (const auto& [name, value] : values) {
        object[name] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
