#pragma once

#include <map>
#include <string>

namespace platform {

// The analytics kit that tells which campaign brought which players.
class Attribution {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~Attribution() = default;

    virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;
    void SendEvent(const std::string& name) { SendEvent(name, {}); }
};

}  // namespace platform
