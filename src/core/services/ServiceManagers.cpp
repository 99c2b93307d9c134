/*
 * Builds the managers inside the container out of the services that it already holds. The settings
 * are read first, and the mediation manager is made before the ads manager, which works through
 * it.
 */
#include "core/services/ServiceManagers.h"

#include "core/audio/MusicManager.h"
#include "core/gateway/Client.h"
#include "core/player/MoneyJournal.h"
#include "core/player/PlayerController.h"
#include "core/services/AdMediationManager.h"
#include "core/services/AdsManager.h"
#include "core/services/FirstSessionStatistic.h"
#include "core/services/OfferwallManager.h"
#include "core/services/PurchaserManager.h"
#include "core/services/PushNotificator.h"

namespace core {

void InstallServiceManagers(engine::Container& container) {
    // Read once for the three managers that take it, and before any manager is made, so that a
    // broken file stops the start early. It is gone when this function returns: a manager must
    // copy what it needs later.
    const ServiceSettings settings;
    auto& client = container.Resolve<Client>();
    auto& player = container.Resolve<PlayerController>();
    auto& attribution = container.Resolve<platform::Attribution>();

    auto& mediation =
        container.Make<AdMediationManager>(container.Resolve<platform::AdMediation>(), attribution, settings);
    container.Make<MusicManager>(container.Resolve<engine::AudioMixer>()).Enable();
    container.Make<PurchaserManager>(container.Resolve<platform::Store>(), client, player, attribution,
                                     container.Resolve<engine::Preferences>());
    container.Make<AdsManager>(mediation, player, client, container.Resolve<engine::Device>());
    // Needs the MoneyJournal in the container as well.
    container.Make<OfferwallManager>(container.Resolve<platform::Offerwall>(), player, client,
                                     container.Resolve<MoneyJournal>(), settings);
    container.Make<PushNotificator>(container.Resolve<platform::Push>(), settings);
    container.Make<FirstSessionStatistic>(attribution, player);
}

}  // namespace core
