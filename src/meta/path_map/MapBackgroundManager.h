#pragma once

#include "core/map/FlagsOnMapSettings.h"
#include "engine/widgets/Picture.h"
#include "meta/path_map/motion/MapCamera.h"

namespace meta {

// Where on the path map a city begins.
struct CityFlagPlace {
    core::FlagCityType type = core::FlagCityType::Null;
    double height = 0;
};

// Shows the picture of the city whose flag the camera has passed last.
class MapBackgroundManager : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::MapCamera* mainCamera MEMBER _mainCamera REQUIRED)
    Q_PROPERTY(engine::Picture* background MEMBER _background REQUIRED)
    // Lies over the background, and fades away with the picture that was there before.
    Q_PROPERTY(engine::Picture* outgoing MEMBER _outgoing REQUIRED)
    Q_PROPERTY(QString defaultBackground MEMBER _defaultBackground REQUIRED)

public:
    // Once, in city order.
    void SetFlags(std::vector<CityFlagPlace> flags);

private:
    void FollowCamera();
    void Show(const std::string& reference);

    engine::Injected<core::FlagsOnMapSettings> _flagSettings{this};
    MapCamera* _mainCamera = nullptr;
    engine::Picture* _background = nullptr;
    engine::Picture* _outgoing = nullptr;
    QString _defaultBackground;
    std::vector<CityFlagPlace> _flags;
    engine::Lifetime _fade{Life()};
};

}  // namespace meta
