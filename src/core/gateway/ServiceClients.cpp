/*
 * Opens the gRPC channels that the generated clients share, one for each target.
 */
#include "core/gateway/ServiceClients.h"

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>

namespace core {

// Creating a channel does not wait for a connection, so an unreachable server shows up only in the
// calls made later.
std::shared_ptr<grpc::Channel> OpenChannel(const std::string& target, bool isLoopback) {
    grpc::ChannelArguments arguments;
    if (isLoopback) {
        // gRPC would send even these calls to a proxy named in the environment.
        arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
    }
    return grpc::CreateCustomChannel(target, grpc::InsecureChannelCredentials(), arguments);
}

// The stubs take their channels in default initializers, which run in declaration order. The
// channels must therefore stay declared above the stubs.
ServiceClients::ServiceClients(const ServerTargets& targets)
    : _chanelAuth(OpenChannel(targets.auth, targets.isLoopback)),
      _chanelBalance(OpenChannel(targets.balance, targets.isLoopback)),
      _chanelScretchCards(OpenChannel(targets.scratchCard, targets.isLoopback)),
      _chanelDailyRewards(OpenChannel(targets.dailyReward, targets.isLoopback)),
      _chanelGp(OpenChannel(targets.gp, targets.isLoopback)),
      _chanelSchedule(OpenChannel(targets.schedule, targets.isLoopback)),
      _chanelCrossword(OpenChannel(targets.crossword, targets.isLoopback)) {}

}  // namespace core
