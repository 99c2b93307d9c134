#pragma once

#include "meta/map/world/CountryView.h"
#include "meta/map/world/GlobalMapCity.h"
#include "meta/map/world/LevelCircle.h"

namespace meta {

class GlobalMapController;

// A country's card: a button for each city and, once one is picked, a circle for each of its levels.
class CountryController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::CountryView* view MEMBER _view REQUIRED)
    Q_PROPERTY(QQuickItem* cityContent MEMBER _cityContent REQUIRED)
    Q_PROPERTY(QQuickItem* levelsContent MEMBER _levelsContent REQUIRED)
    Q_PROPERTY(QQmlComponent* cityPrefab MEMBER _cityPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* levelCirclePrefab MEMBER _levelCirclePrefab REQUIRED)
    // How many circles the layout must make room for.
    Q_PROPERTY(int levelsCount MEMBER _levelsCount NOTIFY levelsCountChanged)

public:
    void Init(std::shared_ptr<core::countries::CountryModel> countryModel, GlobalMapController& globalMapController,
              const GradientColors& gradientColor, int maxPlayerLevel);

    void LoadLevels(const core::CityData& cityData);
    void OpenFirstCity() { LoadLevels(_model->CountryData.Cities.front()); }
    void OpenCurrentCity();
    void OpenTutorialMessage() { _view->OpenTutorialMessage(); }
    void ShowCashOutAnim() { _view->PlayAnimation(); }

    // Does nothing for a level that is still closed, or while this card is starting another.
    engine::Task<> LoadLevel(int level);

Q_SIGNALS:
    void levelsCountChanged();

private:
    void AddCity(const core::CityData& cityData);

    CountryView* _view = nullptr;
    QQuickItem* _cityContent = nullptr;
    QQuickItem* _levelsContent = nullptr;
    QQmlComponent* _cityPrefab = nullptr;
    QQmlComponent* _levelCirclePrefab = nullptr;

    GlobalMapController* _globalMapController = nullptr;
    std::shared_ptr<core::countries::CountryModel> _model;
    int _maxPlayerLevel = 0;
    int _levelsCount = 0;
    bool _loadLevel = false;
    bool _isOpened = false;
    std::map<const core::CityData*, GlobalMapCity*> _cities;
    // Made as they are needed, and used again from city to city.
    std::vector<LevelCircle*> _currentCircles;
};

}  // namespace meta
