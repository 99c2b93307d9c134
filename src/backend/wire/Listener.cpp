/*
 * Receives gRPC calls of any method as raw bytes, passes them to a handler and sends back its
 * outcome. One thread runs the completion queue and takes each call from accepting to reading; the
 * call then waits under a number until the handler's answer, which may come from another thread,
 * finishes it. The mutex guards the waiting calls and the open flag, so that closing and answering
 * cannot cross.
 */
#include "backend/wire/Listener.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>
#include <google/protobuf/message.h>
#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>

namespace backend {
namespace {

// One call on the wire. While a step of it is under way, the completion queue owns it as that step's tag.
struct Exchange {
    // Tells Run which step has just ended when the queue returns the tag.
    enum class Step { Accepting, Reading, Finishing };

    Step step = Step::Accepting;
    grpc::GenericServerContext context;
    grpc::GenericServerAsyncReaderWriter stream{&context};
    grpc::ByteBuffer request;
};

std::string BytesOf(const grpc::ByteBuffer& buffer) {
    grpc::Slice slice;
    // A buffer that cannot be read gives an empty string, the same as an empty request.
    return buffer.DumpToSingleSlice(&slice).ok() ? std::string(slice.begin(), slice.end()) : std::string();
}

// Ownership passes to the queue with release(), and Run deletes the exchange when the tag comes
// back.
void Finish(std::unique_ptr<Exchange> exchange, const Outcome& outcome) {
    exchange->step = Exchange::Step::Finishing;
    auto& stream = exchange->stream;
    if (outcome.status != Status::Ok) {
        // The cast needs the numbers of Status to equal gRPC's status codes.
        stream.Finish({static_cast<grpc::StatusCode>(outcome.status), outcome.reason}, exchange.release());
        return;
    }
    const grpc::Slice bytes(outcome.answer ? outcome.answer->SerializeAsString() : std::string());
    stream.WriteAndFinish(grpc::ByteBuffer(&bytes, 1), {}, grpc::Status::OK, exchange.release());
}

}  // namespace

// No step may begin on a queue that has been shut down, so each begins under the mutex, and only while open.
class Listener::Switchboard : public std::enable_shared_from_this<Switchboard> {
public:
    explicit Switchboard(Handler handler) : _handler(std::move(handler)) {}

    int Open(const std::string& host, int port) {
        // With port 0 the system picks a free port, and this receives the real one.
        int boundPort = 0;
        grpc::ServerBuilder builder;
        // gRPC would otherwise share a port that is taken, and split the calls with its owner.
        builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
        builder.AddListeningPort(fmt::format("{}:{}", host, port), grpc::InsecureServerCredentials(), &boundPort);
        builder.RegisterAsyncGenericService(&_service);
        _queue = builder.AddCompletionQueue();
        _server = builder.BuildAndStart();
        if (!_server) {
            throw std::runtime_error(
                fmt::format("Cannot listen on {}:{}. Is the port taken by another program?", host, port));
        }
        AcceptNext();
        return boundPort;
    }

    void Run() {
        void* tag = nullptr;
        bool succeeded = false;
        // Next gives false only when the queue is shut down and drained, so pending exchanges are
        // still collected after Close.
        while (_queue->Next(&tag, &succeeded)) {
            // Takes the exchange back from the queue. One that has finished, or whose reading
            // failed, goes to neither branch and is deleted here.
            std::unique_ptr<Exchange> exchange(static_cast<Exchange*>(tag));
            if (exchange->step == Exchange::Step::Accepting) {
                OnAccepted(std::move(exchange), succeeded);
            } else if (exchange->step == Exchange::Step::Reading && succeeded) {
                OnRead(std::move(exchange));
            }
        }
    }

    void Close() {
        {
            // Once the flag is down under the mutex, no new step can begin. The calls still
            // waiting have no step under way, so they can be dropped here.
            const std::scoped_lock lock(_mutex);
            _open = false;
            _waiting.clear();
        }
        // The deadline of now cancels what is running instead of waiting for it. gRPC requires the
        // server to shut down before its queue.
        _server->Shutdown(std::chrono::system_clock::now());
        _queue->Shutdown();
    }

private:
    void AcceptNext() {
        auto* exchange = new Exchange;
        _service.RequestCall(&exchange->context, &exchange->stream, _queue.get(), _queue.get(), exchange);
    }

    void OnAccepted(std::unique_ptr<Exchange> exchange, bool succeeded) {
        const std::scoped_lock lock(_mutex);
        if (!_open) {
            return;
        }
        // Asks for the next call before this one is read, so that one request is kept open for
        // newcomers. Without it the listener would take no further call.
        AcceptNext();
        if (succeeded) {
            Exchange* reading = exchange.release();
            reading->step = Exchange::Step::Reading;
            reading->stream.Read(&reading->request, reading);
        }
    }

    void OnRead(std::unique_ptr<Exchange> exchange) {
        // The path and the bytes are copied out first, since the exchange may be destroyed by
        // Close once it is among the waiting.
        const std::string path = exchange->context.method();
        const std::string request = BytesOf(exchange->request);
        const std::uint64_t number = _callsRead++;
        {
            const std::scoped_lock lock(_mutex);
            if (!_open) {
                return;
            }
            // Stored before the handler runs, so that an answer given at once finds its call.
            _waiting[number] = std::move(exchange);
        }
        // Called without the mutex, because a handler that answers at once enters Send, which
        // locks it again. The weak pointer lets an answer that comes after the listener is gone do
        // nothing.
        _handler(path, request, [weak = weak_from_this(), number](const Outcome& outcome) {
            if (const auto self = weak.lock()) {
                self->Send(number, outcome);
            }
        });
    }

    void Send(std::uint64_t number, const Outcome& outcome) {
        const std::scoped_lock lock(_mutex);
        // Taking the call out of the map means that a second answer, or one after Close, finds
        // nothing to send.
        if (auto waiting = _waiting.extract(number)) {
            Finish(std::move(waiting.mapped()), outcome);
        }
    }

    const Handler _handler;
    grpc::AsyncGenericService _service;
    std::unique_ptr<grpc::ServerCompletionQueue> _queue;
    std::unique_ptr<grpc::Server> _server;
    // Needs no lock, since only OnRead touches it, on the thread of Run.
    std::uint64_t _callsRead = 0;

    std::mutex _mutex;
    bool _open = true;
    std::map<std::uint64_t, std::unique_ptr<Exchange>> _waiting;
};

Listener::Listener(const std::string& host, int port, Handler handler)
    : _switchboard(std::make_shared<Switchboard>(std::move(handler))) {
    // Opens before the thread starts, so a port that cannot be had throws with no thread left to
    // join.
    _port = _switchboard->Open(host, port);
    _thread = std::thread([this] { _switchboard->Run(); });
}

Listener::~Listener() {
    // Must come before the join: Run returns only after the queue is shut down.
    _switchboard->Close();
    _thread.join();
}

}  // namespace backend
