/*
 * Fills a container with simulated services, each bound to the interface that the game asks for.
 * The device and the preferences are resolved first, because some of the services are built from
 * them. Nothing is started here: connecting and initialising are left to whoever uses the
 * interfaces.
 */
#include "platform/SimulatedServices.h"

#include "engine/storage/Device.h"
#include "engine/storage/Preferences.h"
#include "platform/KeychainStorage.h"
#include "platform/simulated/SimulatedAds.h"
#include "platform/simulated/SimulatedAttribution.h"
#include "platform/simulated/SimulatedOfferwall.h"
#include "platform/simulated/SimulatedPush.h"
#include "platform/simulated/SimulatedSocialLogin.h"
#include "platform/simulated/SimulatedStore.h"

namespace platform {

void InstallSimulatedServices(engine::Container& container, const SimulatedServicesOptions& options) {
    const auto& device = container.Resolve<engine::Device>();
    auto& preferences = container.Resolve<engine::Preferences>();

    container.Bind<AdMediation>(container.Make<SimulatedAds>());
    container.Bind<Offerwall>(container.Make<SimulatedOfferwall>(preferences));
    container.Bind<Store>(container.Make<SimulatedStore>(preferences));
    container.Bind<SocialLogin>(container.Make<SimulatedSocialLogin>(device, preferences));
    container.Bind<Push>(container.Make<SimulatedPush>());
    container.Bind<Attribution>(container.Make<SimulatedAttribution>());
    // Only one branch runs, so no KeychainStorage is made when the caller brings a storage. That
    // one is bound by reference and stays the caller's.
    container.Bind<ProtectedStorage>(options.protectedStorage ? *options.protectedStorage
                                                              : container.Make<KeychainStorage>(device.DataDir()));
}

}  // namespace platform
