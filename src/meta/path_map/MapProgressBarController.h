#pragma once

#include "core/map/FlagsOnMapSettings.h"
#include "core/player/FinishedGame.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace meta {

struct MapProgressBarModel {
    // The bar shows the last step being made; that of a country with one level is full from the start.
    double StartFill() const;
    double Fill() const { return static_cast<double>(currentProgressSteps) / maxProgressSteps; }

    int maxProgressSteps = 1;
    int currentProgressSteps = 0;
    engine::Sprite flagIcon;
    std::string countryName;
};

class MapProgressBarView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Slider* progressbarImg MEMBER _progressbarImg REQUIRED)
    Q_PROPERTY(engine::Picture* flagIcon MEMBER _flagIcon REQUIRED)
    Q_PROPERTY(engine::Label* steps MEMBER _steps REQUIRED)

public:
    void Init(const MapProgressBarModel& model) const;

private:
    engine::Slider* _progressbarImg = nullptr;
    engine::Picture* _flagIcon = nullptr;
    engine::Label* _steps = nullptr;
};

// Shows how far the player has come in the present country.
class MapProgressBarController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::MapProgressBarView* view MEMBER _view REQUIRED)

public:
    void SetProgressData();

protected:
    void Start() override;

private:
    engine::Injected<core::FlagsOnMapSettings> FlagSettings{this};
    engine::Injected<core::FinishedGame> _finishedGame{this};
    MapProgressBarView* _view = nullptr;
    MapProgressBarModel _model;
};

}  // namespace meta
