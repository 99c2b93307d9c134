/*
 * Builds the objects that last for the whole run. Many take references to objects made above them,
 * so the order of the lines matters. The popup lists are checked against the known popup names as
 * they are read. Some work waits for a scene to load: unloading map assets, preparing the popups
 * of a level and reading balances.
 */
#include "app/installers/GlobalInstallers.h"

#include "core/Scene.h"
#include "core/login/LoginFlow.h"
#include "core/map/MapDataHolder.h"
#include "core/player/FinishedGame.h"
#include "core/player/HeartPurchase.h"
#include "core/player/Payouts.h"
#include "core/player/VideoCredits.h"
#include "core/player/WordPoints.h"
#include "core/services/ServiceManagers.h"
#include "core/settings/AnimationSettings.h"
#include "core/settings/BackgroundSettings.h"
#include "core/settings/BalanceSettings.h"
#include "core/settings/DailyRewardSettings.h"
#include "core/signals/Signals.h"
#include "play/boosters/BoosterPurchase.h"
#include "play/daily/ChallengeDay.h"
#include "play/level/LevelLibrary.h"

namespace app {

using namespace core;

namespace {

constexpr engine::Seconds kLevelEntrance{1.5};

// For an unknown name row.Fail must not return, because the last line dereferences the optional.
PopupKey PopupOf(const DataRow& row) {
    const std::string name = row.Text("PopupName");
    const std::optional<PopupKey> popup = PopupKeyNamed(name);
    if (!popup) {
        row.Fail(fmt::format("there is no popup named {}", name));
    }
    return *popup;
}

// The fold declares the signal types one by one, so a new signal needs only its name in the list
// of the caller.
template <class... Signal>
void Declare(engine::SignalBus& bus) {
    (bus.Declare<Signal>(), ...);
}

}  // namespace

void GlobalSettingsInstaller::InstallBindings(engine::Container& container) {
    container.Make<BackgroundSettings>();
    container.Make<BalanceSettings>();
    container.Make<DailyRewardSettings>();
    // Kept by reference for two later uses: the map data holder takes it, and the last line ties
    // its unloading to scene loads.
    const auto& map = container.Make<FlagsOnMapSettings>();
    container.Make<AnimationSettings>();
    container.Make<MapDataHolder>(map);
    container.Make<play::LevelLibrary>();
    container.Make<play::BackendDateGap>();
    map.UnloadUnusedAssetsOn(container.Resolve<engine::SceneManager>().OnSceneLoaded());
}

PopupManagerInstaller::PopupManagerInstaller(const DataRow& file) {
    for (const DataRow& row : file.Rows("preloadedPopups")) {
        _preloadedPopups.push_back(PopupOf(row));
    }
    for (const DataRow& row : file.Rows("preparedDuringLevels")) {
        _preparedDuringLevels.push_back(PopupOf(row));
    }
    // The rows keep the file's order, which AddLevels counts on.
    for (const DataRow& row : file.Rows("popupsRefs")) {
        _popupsRefs.push_back({PopupOf(row), row.Text("PopupAssetReference")});
    }
}

void PopupManagerInstaller::InstallBindings(engine::Container& container) const {
    auto& popups = container.Make<PopupManager>(_popupsRefs, _preloadedPopups, container);
    container.Make<WaitingCover>(popups);
    PrepareDuringLevels(popups, container.Resolve<engine::SceneManager>());
}

void PopupManagerInstaller::PrepareDuringLevels(PopupManager& popups, const engine::SceneManager& scenes) const {
    // The list is copied into the handler because the installer may be a temporary, gone before
    // the first scene loads.
    scenes.OnSceneLoaded().Subscribe(popups.Life(), [&popups, wanted = _preparedDuringLevels](int scene) {
        if (scene == static_cast<int>(Scene::Level)) {
            // Waits 1.5 seconds from the load. The subscription and the delay both hang on the
            // popup manager's life, so the captured reference stays valid.
            engine::After(popups.Life(), kLevelEntrance, [&popups, wanted] { popups.Prepare(wanted); });
        }
    });
}

void PopupManagerInstaller::AddLevels() {
    constexpr std::size_t kThirdRow = 2;
    // A list of 3 shrinks to 2, and a list of 2 is left alone. Only the list in memory changes
    // here.
    if (_popupsRefs.size() > kThirdRow) {
        _popupsRefs.erase(_popupsRefs.begin() + kThirdRow);
    }
}

void PlayerManagerInstaller::InstallBindings(engine::Container& container, const Endpoints& backend) {
    Declare<ChangeGameScreenSignal, ShowScretchPopupSignal, RemoveLetterFromWheelSignal,
            ChangeOrderLettersOnWheelSignal, BlockScrollingMap, HeartFlyAnimationSignal, CoinsFlyAnimationSignal,
            GpFlyAnimationSignal, RealMoneyFlySignal, BoosterFlySignal, TargetBoosterActivatedSignal,
            GpFlyAnimationEndSignal, OpenLetterSignal>(container.Signals());

    auto& preferences = container.Resolve<engine::Preferences>();
    auto& client = container.Make<Client>(backend, container.Resolve<engine::Device>(),
                                          container.Resolve<platform::Attribution>());
    auto& player = container.Make<PlayerController>(client, container.Resolve<platform::Push>(), preferences);
    // Runs at each scene load and is tied to the player's life, which the captured reference
    // needs.
    container.Resolve<engine::SceneManager>().OnSceneLoaded().Subscribe(
        player.Life(), [&player](int) { player.ReadBalancesIfUnread(); });
    // Needs the player, and comes before the purchases, credits and payouts that share this one
    // journal.
    auto& journal = container.Make<MoneyJournal>(preferences, player);
    container.Make<HeartPurchase>(client, player, journal, preferences);
    container.Make<WordPoints>(client, player, journal);
    container.Make<VideoCredits>(client, player, journal);
    container.Make<play::BoosterPurchase>(client, player, journal, preferences);
    container.Make<Payouts>(client, player, journal);
    // Passed as a function, so the level library is resolved when the number is asked for and not
    // here.
    container.Make<FinishedGame>(player, preferences, [&container] {
        return container.Resolve<play::LevelLibrary>().Classic().GetMaxLevelNumber();
    });
    container.Make<SocialTokenStore>(container.Resolve<platform::ProtectedStorage>(), preferences);
    InstallServiceManagers(container);
    // Takes the whole container, so it comes last, when everything made above can be resolved.
    container.Make<LoginFlow>(container);
}

}  // namespace app
