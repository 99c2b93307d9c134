#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "backend/ServerCall.h"

namespace backend {

// Takes unary gRPC calls on one port and hands them to a handler, in order, on a thread of its own.
// A call may wait for its reply without holding up the others, or the listener's end.
class Listener {
public:
    using Reply = std::function<void(const Outcome&)>;
    using Handler = std::function<void(const std::string& path, const std::string& request, Reply reply)>;

    // Port 0 takes any free one. Throws std::runtime_error if the port cannot be had.
    Listener(const std::string& host, int port, Handler handler);
    ~Listener();

    int Port() const { return _port; }

private:
    class Switchboard;

    int _port = 0;
    std::shared_ptr<Switchboard> _switchboard;
    std::thread _thread;
};

}  // namespace backend
