/*
 * Runs one country's card on the world map. Init builds a button for each city, and a tap on one
 * or a call from outside leads to LoadLevels, which expands the card, marks the city and points
 * the circles at its levels. LoadLevel passes an open level on to the global map, one start at a
 * time.
 */
#include "meta/map/world/CountryController.h"

#include "core/map/RangeSearch.h"
#include "meta/map/world/GlobalMapController.h"

namespace meta {

void CountryController::Init(std::shared_ptr<core::countries::CountryModel> countryModel,
                             GlobalMapController& globalMapController, const GradientColors& gradientColor,
                             int maxPlayerLevel) {
    _model = std::move(countryModel);
    _globalMapController = &globalMapController;
    _maxPlayerLevel = maxPlayerLevel;
    setObjectName(QStringLiteral("country%1").arg(_model->CountryData.StartLevel));
    _view->Init(*_model, gradientColor, maxPlayerLevel);
    for (const core::CityData& cityData : _model->CountryData.Cities) {
        AddCity(cityData);
    }
}

void CountryController::AddCity(const core::CityData& cityData) {
    auto& city = Instantiate<GlobalMapCity>(_cityPrefab, *_cityContent);
    city.Init(cityData, _maxPlayerLevel, [this](const core::CityData& selected) { LoadLevels(selected); });
    // The key is the address, so the data must be the model's own object: a copy would match
    // neither this map nor CitiesBackgrounds. The shared model keeps those objects alive.
    _cities.emplace(&cityData, &city);

    if (const auto holder = _model->CitiesBackgrounds.find(&cityData); holder != _model->CitiesBackgrounds.end()) {
        city.TakeBackgroundFrom(holder->second);
    } else {
        engine::Log::Error("No sprite holder exist for {} in {}!",
                           QVariant::fromValue(cityData.TypeCity).toString().toStdString(),
                           QVariant::fromValue(cityData.TypeCountry).toString().toStdString());
    }
}

// Past the last level, the last city is the one reached.
void CountryController::OpenCurrentCity() {
    // With the player at level 95 and a country that ends at 80, the search is for 80. If no city
    // is found, nothing is opened.
    const int level = std::min(_maxPlayerLevel, _model->CountryData.FinishLevel);
    if (const auto* city = core::TryFindObjectWithBinarySearchByIntValue(_model->CountryData.Cities, level)) {
        LoadLevels(*city);
    }
}

void CountryController::LoadLevels(const core::CityData& cityData) {
    // Only the first pick expands the card; later ones just change what it shows.
    if (!std::exchange(_isOpened, true)) {
        _view->OpenCountry();
    }
    for (const auto& [data, city] : _cities) {
        city->SetSelected(data == &cityData);
    }
    _levelsCount = cityData.LevelsCount;
    Q_EMIT levelsCountChanged();

    // The circles grow to the largest city picked so far and are not removed. After a city of 20
    // levels, one of 12 leaves 8 over; those numbered past the city's last level are switched off
    // below.
    while (std::ssize(_currentCircles) < _levelsCount) {
        _currentCircles.push_back(&Instantiate<LevelCircle>(_levelCirclePrefab, *_levelsContent));
    }
    for (int level = cityData.StartLevel; LevelCircle * circle : _currentCircles) {
        circle->SetActive(level <= cityData.FinishLevel());
        circle->Init(level++, _maxPlayerLevel, *this);
    }
}

engine::Task<> CountryController::LoadLevel(int level) {
    if (_loadLevel || level > _maxPlayerLevel) {
        co_return;
    }
    // Set before the wait, so that a second tap meanwhile is turned away. Only the callback clears
    // it, and the end of the wait does not.
    _loadLevel = true;
    co_await _globalMapController->LoadLevel(level, [this] { _loadLevel = false; });
}

}  // namespace meta
