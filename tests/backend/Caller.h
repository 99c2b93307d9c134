#pragma once

#include <future>
#include <map>
#include <string>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "protocol/auth.pb.h"
#include "support/backend/TestBackend.h"

namespace backend {

// A player who talks to a backend over real gRPC. Requests are written in the protobuf text format;
// the player's own token and user id are filled in where the text leaves them out.
class Caller {
public:
    struct Reply {
        Status status = Status::Ok;
        std::string bytes;
    };

    explicit Caller(std::map<std::string, int> ports) : _ports(std::move(ports)) {}

    auth::Profile LogIn(const std::string& request = "deviceId: 'phone'");
    const std::string& Token() const { return _token; }

    std::future<Reply> Begin(const std::string& method, const std::string& request = "") const;
    Status Try(const std::string& method, const std::string& request = "") const {
        return Begin(method, request).get().status;
    }
    void Do(const std::string& method, const std::string& request = "") const {
        EXPECT_EQ(Try(method, request), Status::Ok) << method << " " << request;
    }

    template <class Answer>
    Answer Ask(const std::string& method, const std::string& request = "") const {
        const Reply reply = Begin(method, request).get();
        EXPECT_EQ(reply.status, Status::Ok) << method << " " << request;
        Answer answer;
        EXPECT_TRUE(answer.ParseFromString(reply.bytes));
        return answer;
    }

    void WinLevel(int level) const;

private:
    std::map<std::string, int> _ports;
    std::string _token;
    int _userId = 0;
};

// A backend with a guest logged in. Its rules are pinned where the tests count on them, so that a
// designer may tune data/backend.json freely.
class BackendFixture : public testing::Test {
protected:
    explicit BackendFixture(const std::string& rulesPatch = "{}");

    Balances Owned() { return backend.PlayerBooks().balances; }

    TestBackend backend;
    Caller player{backend.Ports()};
};

}  // namespace backend
