/*
 * Times one remote call in two ways, through a blocking generated stub and through the game's
 * client, both against a backend in this process, and reports the ratio of the medians. BareCaller
 * logs in once when it is built and then repeats one authorised request. TimeOperation makes an
 * asynchronous operation blocking by running an event loop until a callback ends it.
 */
#include <QEventLoop>
#include <QTemporaryDir>

#include <grpcpp/channel.h>

#include "backend/Server.h"
#include "bench/Figures.h"
#include "bench/Parts.h"
#include "core/gateway/Client.h"
#include "core/gateway/ServiceClients.h"
#include "engine/time/Dispatcher.h"
#include "platform/simulated/SimulatedAttribution.h"

namespace bench {
namespace {

constexpr int kRounds = 2000;

// The generated stubs, called in the plainest way: they block until the answer is there.
class BareCaller {
public:
    // The login's access token goes into _request, so every timed call is authorised and none pays
    // for the login. _tutorial is built from _channel and must stay declared after it.
    BareCaller(const core::Endpoints& endpoints, const std::string& deviceId)
        : _channel(core::OpenChannel(endpoints.Target("auth"), endpoints.IsLoopback())) {
        auth::AuthLogin login;
        login.set_deviceid(deviceId);
        auth::ResponseLogin answer;
        grpc::ClientContext context;
        Check(auth::AuthService::Stub(_channel).login(&context, login, &answer));
        _request.set_accesstoken(answer.accesstoken());
    }

    double TimeCall() {
        const Stopwatch stopwatch;
        auth::TutorialEntity answer;
        grpc::ClientContext context;
        Check(_tutorial.get(&context, _request, &answer));
        return stopwatch.Milliseconds();
    }

private:
    static void Check(const grpc::Status& status) {
        // gRPC returns a failure as a status. Unless it became an exception, a failed call would
        // count as a quick one.
        if (!status.ok()) {
            throw std::runtime_error("A bare call failed: " + status.error_message());
        }
    }

    std::shared_ptr<grpc::Channel> _channel;
    auth::TutorialService::Stub _tutorial{_channel};
    auth::JwtAuth _request;
};

// From the operation's start to its callback on the main thread.
template <class Operation>
double TimeOperation(const Operation& operation) {
    // The callbacks must come from the running loop: exec() forgets a quit that was called before
    // it.
    QEventLoop loop;
    double time = 0;
    const Stopwatch stopwatch;
    const auto onAnswer = [&](const auto&) {
        // Read inside the callback, so that leaving the loop isn't counted.
        time = stopwatch.Milliseconds();
        loop.quit();
    };
    operation(onAnswer, [&] { loop.exit(EXIT_FAILURE); });
    if (loop.exec() != EXIT_SUCCESS) {
        throw std::runtime_error("A call through the gateway failed");
    }
    return time;
}

}  // namespace

// The call is the backend's lightest and its books are in memory, so that the gateway's own cost shows in full.
void MeasureCalls() {
    const QTemporaryDir folder;
    const backend::Server server;
    const core::Endpoints endpoints{backend::Server::kHost, server.Ports()};
    BareCaller bareCaller(endpoints, "a bare stub");

    engine::Dispatcher dispatcher;
    const engine::Device device(folder.path().toStdString());
    platform::SimulatedAttribution attribution;
    core::Client client(endpoints, device, attribution);
    client.InitServices();
    // The login's time is dropped. If it fails, this throws before a round is measured.
    TimeOperation([&](auto... callbacks) { client.TryLogin(client.Life(), callbacks...); });

    Samples bare;
    Samples gateway;
    // The two kinds take turns, so that a change in the machine's load falls on both.
    for (int round = 0; round < kRounds; ++round) {
        bare.push_back(bareCaller.TimeCall());
        gateway.push_back(
            TimeOperation([&](auto... callbacks) { client.GetTutorialValueAsync(client.Life(), callbacks...); }));
    }
    Note("bare stub {:.3f} ms, gateway {:.3f} ms", Median(bare), Median(gateway));
    Report("call_ratio", Median(gateway) / Median(bare), 2);
}

}  // namespace bench
