/*
 * Composes the game's services in one container and then asks for the boot scene. The runtime is
 * built first because it supplies that container. The simulated services go in before
 * PlayerManagerInstaller, which resolves platform types, and the scenes come last, when the
 * bindings are in place.
 */
#include "app/Application.h"

#include "app/boot/PreloaderController.h"
#include "app/installers/GlobalInstallers.h"
#include "app/test_scene/WayBackToTests.h"
#include "core/SceneNames.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Speakers.h"

namespace app {
namespace {

std::vector<std::string> Scenes() {
    std::vector<std::string> references;
    for (const std::string_view name : core::kSceneNames) {
        // A name Boot would give App/BootScene; the order of the names is kept.
        references.push_back(fmt::format("App/{}Scene", name));
    }
    return references;
}

}  // namespace

Application::Application(QQuickWindow& window, const ApplicationOptions& options)
    : _runtime(window, {.dataDir = options.dataDir, .seed = options.seed, .date = options.date, .scenes = Scenes()}) {
    engine::Container& services = Services();
    services.Make<engine::AudioMixer>(options.audible ? std::make_unique<engine::Speakers>() : nullptr);
    platform::InstallSimulatedServices(services, options.services);

    GlobalSettingsInstaller::InstallBindings(services);
    PopupManagerInstaller().InstallBindings(services);
    PlayerManagerInstaller::InstallBindings(services, options.backend);
    // Their files are read while the window opens.
    auto& scenes = services.Resolve<engine::SceneManager>();
    // Must be bound before the boot scene is loaded, because the boot screen looks the request up
    // to choose its way.
    if (options.testScene) {
        services.Make<TestSceneRequest>();
        services.Make<WayBackToTests>(scenes);
    }
    scenes.Prepare(static_cast<int>(core::Scene::Boot));
    scenes.Prepare(static_cast<int>(core::Scene::Level));
    scenes.LoadScene(core::Scene::Boot);
}

}  // namespace app
