#include "core/gateway/ServiceClients.h"

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>

namespace core {

std::shared_ptr<grpc::Channel> OpenChannel(const Endpoints& endpoints, const std::string& package) {
    grpc::ChannelArguments arguments;
    if (endpoints.IsLoopback()) {
        // gRPC would send even these calls to a proxy named in the environment.
        arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
    }
    return grpc::CreateCustomChannel(endpoints.Target(package), grpc::InsecureChannelCredentials(), arguments);
}

ServiceClients::ServiceClients(const Endpoints& endpoints)
    : _chanelAuth(OpenChannel(endpoints, "auth")),
      _chanelBalance(OpenChannel(endpoints, "balance")),
      _chanelScretchCards(OpenChannel(endpoints, "scratchCard")),
      _chanelDailyRewards(OpenChannel(endpoints, "dailyReward")),
      _chanelGp(OpenChannel(endpoints, "geniusPoints")),
      _chanelSchedule(OpenChannel(endpoints, "schedule")),
      _chanelCrossword(OpenChannel(endpoints, "crossword")) {}

}  // namespace core
