#pragma once

#include <memory>
#include <string>
#include <tuple>

#include <protocol/auth.grpc.pb.h>
#include <protocol/balance.grpc.pb.h>
#include <protocol/crossword.grpc.pb.h>
#include <protocol/daily_reward.grpc.pb.h>
#include <protocol/genius_points.grpc.pb.h>
#include <protocol/schedule.grpc.pb.h>
#include <protocol/scratch_card.grpc.pb.h>

namespace core {

// The asynchronous rpcs of a service. One of them is named as &Rpcs<auth::AuthService>::login.
template <class Service>
using Rpcs = std::remove_pointer_t<decltype(std::declval<typename Service::Stub&>().async())>;

// The "host:port" of each schema package's server, in the order in which their channels are opened.
struct ServerTargets {
    std::string auth;
    std::string balance;
    std::string scratchCard;
    std::string dailyReward;
    std::string gp;
    std::string schedule;
    std::string crossword;
    // Calls to this machine are never sent to a proxy.
    bool isLoopback = false;
};

std::shared_ptr<grpc::Channel> OpenChannel(const std::string& target, bool isLoopback);

// One plain-text channel for each schema package, and the generated clients of the services that the game uses.
class ServiceClients {
public:
    explicit ServiceClients(const ServerTargets& targets);

    template <class ServiceRpcs>
    ServiceRpcs& Get() {
        return *std::get<ServiceRpcs*>(
            std::tuple(_authServiceClient.async(), _balanceServiceClient.async(), _currencyRateServiceClient.async(),
                       _ticketServiceClient.async(), _inAppServiceClient.async(), _balanceSettingsServiceClient.async(),
                       _scratchServiceClient.async(), _adServiceClient.async(), _dailyServiceClient.async(),
                       _geniusPointsServiceClient.async(), _scheduleServiceClient.async(),
                       _crosswordServiceClient.async(), _tutorialServiceClient.async(), _tiersService.async()));
    }

private:
    using Channel = std::shared_ptr<grpc::ChannelInterface>;

    Channel _chanelAuth;
    Channel _chanelBalance;
    Channel _chanelScretchCards;
    Channel _chanelDailyRewards;
    Channel _chanelGp;
    Channel _chanelSchedule;
    Channel _chanelCrossword;

    auth::AuthService::Stub _authServiceClient{_chanelAuth};
    balance::BalanceService::Stub _balanceServiceClient{_chanelBalance};
    balance::CurrencyRateService::Stub _currencyRateServiceClient{_chanelBalance};
    balance::TicketService::Stub _ticketServiceClient{_chanelBalance};
    balance::InAppService::Stub _inAppServiceClient{_chanelBalance};
    balance::SettingsService::Stub _balanceSettingsServiceClient{_chanelBalance};
    scratchCard::ScratchCardService::Stub _scratchServiceClient{_chanelScretchCards};
    scratchCard::AdService::Stub _adServiceClient{_chanelScretchCards};
    dailyReward::DailyRewardService::Stub _dailyServiceClient{_chanelDailyRewards};
    geniusPoints::GeniusPointsService::Stub _geniusPointsServiceClient{_chanelGp};
    schedule::ScheduleService::Stub _scheduleServiceClient{_chanelSchedule};
    crossword::CrosswordService::Stub _crosswordServiceClient{_chanelCrossword};
    auth::TutorialService::Stub _tutorialServiceClient{_chanelAuth};
    geniusPoints::TiersService::Stub _tiersService{_chanelGp};
};

}  // namespace core
