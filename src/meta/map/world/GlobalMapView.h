#pragma once

#include <QQmlListProperty>

#include "core/map/MapDataHolder.h"
#include "core/player/FinishedGame.h"
#include "engine/storage/Preferences.h"
#include "meta/map/world/CountryController.h"

namespace meta {

// The list of country cards, the arrow that leads back to the player's own, and the tour of a first visit.
class GlobalMapView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::ScrollView* scrollRect MEMBER _scrollRect REQUIRED)
    Q_PROPERTY(QQuickItem* content MEMBER _content REQUIRED)
    Q_PROPERTY(QQmlComponent* countryPrefab MEMBER _countryPrefab REQUIRED)
    Q_PROPERTY(engine::Button* arrowBt MEMBER _arrowBt REQUIRED)
    Q_PROPERTY(engine::Picture* arrowImg MEMBER _arrowImg REQUIRED)
    Q_PROPERTY(QString downArrow MEMBER _downArrow REQUIRED)
    Q_PROPERTY(QString upArrow MEMBER _upArrow REQUIRED)
    // The cards take them in turn.
    Q_PROPERTY(QQmlListProperty<meta::GradientColors> gradientColors READ Gradients)
    // Whether the list has found the place where it opens. No card is worth drawing before.
    Q_PROPERTY(bool placed MEMBER _placed NOTIFY placedChanged)
    Q_PROPERTY(bool scrollable READ IsScrollable NOTIFY scrollableChanged)

public:
    static constexpr const char* ShowMapTutorial = "MapTutorial";

    void Init(GlobalMapController& globalMapController);
    bool IsScrollable() const { return _isMapCreated && !_isGuiding && !_isCovered; }

Q_SIGNALS:
    void placedChanged();
    void scrollableChanged();

private:
    QQmlListProperty<GradientColors> Gradients() { return {this, &_gradientColors}; }

    engine::Task<> CreateCountries(GlobalMapController* globalMapController);
    std::shared_ptr<core::countries::CountryModel> CreateCountryModel(std::size_t place) const;
    void InitCountryController(std::size_t place, GlobalMapController& globalMapController);
    int ReferenceLevel() const;
    bool IsTutorialDue() const;
    bool CanPlaceList() const;
    // Whether the cards made so far reach down past the view where it stands.
    bool ReachesPastView() const;
    void PlaceList();

    engine::Task<> StartMapTutorial();
    void OnValueChange();
    void KeepInView(const CountryController& country);
    engine::Task<> ScrollToCurrentCountry();
    engine::Tween ScrollToCountry(const CountryController& country);
    void SetGuiding(bool guiding);

    engine::ScrollView* _scrollRect = nullptr;
    QQuickItem* _content = nullptr;
    QQmlComponent* _countryPrefab = nullptr;
    engine::Button* _arrowBt = nullptr;
    engine::Picture* _arrowImg = nullptr;
    QString _downArrow;
    QString _upArrow;
    QList<GradientColors*> _gradientColors;

    engine::Injected<core::MapDataHolder> _mapDataHolder{this};
    engine::Injected<core::PlayerController> _playerController{this};
    engine::Injected<core::FinishedGame> _finishedGame{this};
    engine::Injected<engine::Preferences> _preferences{this};

    std::vector<CountryController*> _countries;
    // The card that holds the level reached, if any does.
    CountryController* _currCountry = nullptr;
    engine::Tween _glide;
    bool _placed = false;
    bool _isMapCreated = false;
    // The tutorial or the arrow moves the list.
    bool _isGuiding = false;
    // The list of countries lies over the map.
    bool _isCovered = false;
};

}  // namespace meta
