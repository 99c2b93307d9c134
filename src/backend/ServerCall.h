#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/Refusal.h"

namespace google::protobuf {
class Message;
}

namespace backend {

using Message = google::protobuf::Message;

// What goes back to the caller: an answer, or an error status with its reason.
struct Outcome {
    Status status = Status::Ok;
    std::string reason;
    std::shared_ptr<const Message> answer;
};

// A call that has arrived. Left to itself, the server does `reply(book())`. Both may be called later
// and on any thread; a reply after the first, or after the server has stopped, goes nowhere.
struct Call {
    std::string method;  // For example "crossword.CrosswordService/startLevel".
    std::shared_ptr<const Message> request;
    std::function<Outcome()> book;
    std::function<void(const Outcome&)> reply;
};

// Takes over every call that the backend serves. It runs on the server's threads and must not block.
using CallHook = std::function<void(Call)>;

}  // namespace backend
