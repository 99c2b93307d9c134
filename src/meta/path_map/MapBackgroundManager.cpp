/*
 * Checks twice a second which city the camera is in and cross-fades to that city's picture.
 * SetFlags starts the check, which then schedules itself again, so a second call would add a
 * second loop.
 */
#include "meta/path_map/MapBackgroundManager.h"

namespace meta {
namespace {

constexpr engine::Seconds kCheckInterval{0.5};
constexpr engine::Seconds kFadeDuration{0.4};

}  // namespace

void MapBackgroundManager::SetFlags(std::vector<CityFlagPlace> flags) {
    _flags = std::move(flags);
    FollowCamera();
}

void MapBackgroundManager::FollowCamera() {
    // Needs the flags in ascending height. With flags at 0, 10 and 20, a camera at 10 gets the
    // second; below the first flag the default picture is shown.
    const auto above = std::ranges::upper_bound(_flags, _mainCamera->Position().y, {}, &CityFlagPlace::height);
    const core::CityData* city =
        above == _flags.begin() ? nullptr : _flagSettings->GetCityDataFromType(std::prev(above)->type);
    Show(city ? city->BackgroundReference : _defaultBackground.toStdString());
    engine::After(Life(), kCheckInterval, [this] { FollowCamera(); });
}

void MapBackgroundManager::Show(const std::string& reference) {
    if (reference == _background->Source()) {
        return;
    }
    // The old picture covers the change at full alpha until the new one is drawn.
    _outgoing->SetSource(_background->Source());
    _outgoing->SetAlpha(1);
    _background->SetSource(reference);
    _background->WhenDrawn().Then(_fade.Renew(), [this] { Animate(_fade, *_outgoing).Fade(0, kFadeDuration); });
}

}  // namespace meta
