#pragma once

#include <stdexcept>
#include <string>

namespace core {

// A file of levels or settings breaks its rules. The message names the file, the row and the reason.
class DataError : public std::runtime_error {
public:
    DataError(const std::string& place, const std::string& reason) : std::runtime_error(place + ": " + reason) {}
};

}  // namespace core
