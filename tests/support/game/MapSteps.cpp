/*
 * Finds its way about the world map and prepares accounts for the login tests. Each map step
 * builds on the one before: StartLevel taps a level, which opens its city, which scrolls to its
 * country, which waits for the map to rest. Positions are read only after that wait, since a
 * moving list would make them stale.
 */
#include "core/map/MapDataHolder.h"
#include "meta/map/world/GlobalMapView.h"
#include "platform/simulated/SimulatedSocialLogin.h"
#include "support/game/GameDriver.h"

namespace test {
namespace {

// In world units from the middle of the list. A notch of the wheel is less than twice this.
constexpr double kNearTheMiddle = 0.6;

}  // namespace

void GameDriver::WaitForMap() {
    WaitForScene(core::Scene::WorldMap);
    // The tutorial's last glide goes on for a while after it has given the list back.
    double offset = -1;
    WaitUntil(
        [&] {
            const double now = Find<engine::ScrollView>("mapScroll").Offset();
            // The exchange stores the new offset and compares the old one, so the list must show
            // the same offset on two polls running.
            return std::exchange(offset, now) == now && Find<meta::GlobalMapView>("countryCards").IsScrollable();
        },
        "the map to come to rest");
}

void GameDriver::ScrollMapTo(int level) {
    WaitForMap();
    const core::CountryData* country = Service<core::MapDataHolder>().TryGetCountryByLevel(level);
    if (!country) {
        throw std::out_of_range(fmt::format("Level {} is not on the map", level));
    }
    const auto& list = Find<engine::ScrollView>("mapScroll");
    const auto& card = Find(fmt::format("country{}", country->StartLevel));
    // Ends when a pass leaves the offset unchanged, either because the card is near enough or
    // because the list can go no further. Any distance above 0.6 rounds to at least one notch, and
    // 3.4 gives three.
    for (double offset = -1; std::exchange(offset, list.Offset()) != list.Offset();) {
        const double distance = card.WorldPosition().y - list.WorldPosition().y;
        if (std::abs(distance) > kNearTheMiddle) {
            TurnWheel(list.WorldPosition(), static_cast<int>(std::lround(distance)));
        }
    }
}

void GameDriver::OpenCityOf(int level) {
    ScrollMapTo(level);
    Tap(fmt::format("city{}/postcard", Service<core::MapDataHolder>().TryGetCityDataByLevel(level)->StartLevel));
    Wait(2 * meta::CountryView::animTime);
    // Opening the city can shift the cards, so the country is brought back to the middle before
    // anything in it is tapped.
    ScrollMapTo(level);
}

void GameDriver::TapLevel(int level) {
    OpenCityOf(level);
    Tap(fmt::format("worldMap/level{}", level));
}

void GameDriver::StartLevel(int level) {
    TapLevel(level);
    WaitForScene(core::Scene::Level);
}

// The launch comes first because the token and the device id are read from the running game's
// services. The social account gets 30 levels and the guest 3, so a test can tell which one is in
// use.
void GameDriver::LaunchWithAGuestAndASocialAccount() {
    Launch();
    const std::string token = Service<platform::SimulatedSocialLogin>().AccessToken();
    _backend.Seed({backend::Identity::Kind::Social, token}, [](auto& books) { books.levelsCompleted = 30; });
    _backend.Seed({backend::Identity::Kind::Device, Service<engine::Device>().Id()},
                  [](auto& books) { books.levelsCompleted = 3; });
    SkipAhead(24h);
}

int GameDriver::LogInToASocialAccountWithProgress() {
    const backend::Instant now = _backend.Now();
    _backend.Seed({backend::Identity::Kind::Social, Service<platform::SimulatedSocialLogin>().AccessToken()},
                  [now](backend::Books& books) {
                      books.created = now - 24h;
                      books.today = std::chrono::floor<std::chrono::days>(now);
                      books.rewardCollectedToday = true;
                      books.tutorialStep = 5;
                      books.levelsCompleted = 30;
                      books.balances = {.coins = 300, .hearts = 5};
                  });
    Tap("mapTopBar/settings");
    Tap("mapSettings/social");
    Tap("loginSheet/accept");
    WaitFor("merge/no");
    // Read while the merge question is still open, so this is the player's id before any answer to
    // it.
    return Player().GetUserId();
}

}  // namespace test
