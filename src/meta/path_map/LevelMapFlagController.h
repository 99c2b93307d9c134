/*
 * Splits a city's flag into a controller that gathers the contents, a plain model that carries
 * them, and a view that puts them into its picture and label.
 */
#pragma once

#include "core/map/FlagsOnMapSettings.h"
#include "core/player/FinishedGame.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace meta {

struct LevelMapFlagModel {
    bool IsLocked = false;
    engine::Sprite Icon;
    std::string caption;
};

class LevelMapFlagView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* background MEMBER _background REQUIRED)
    Q_PROPERTY(engine::Label* caption MEMBER _caption REQUIRED)

public:
    void Init(const LevelMapFlagModel& model) const;
    // The lock shows in the picture's colour alone; the caption stays as it is.
    void SetLock(bool isLocked) const { _background->SetColor(isLocked ? Qt::gray : Qt::white); }

private:
    engine::Picture* _background = nullptr;
    engine::Label* _caption = nullptr;
};

// The flag at the entrance of a city. It is grey until the player has come there.
class LevelMapFlagController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::LevelMapFlagView* view MEMBER _view REQUIRED)

public:
    // The city may be null, which still records the type. The pointer is read during the call and
    // not kept.
    void Init(core::FlagCityType type, const core::CityData* city);
    core::FlagCityType GetFlagType() const { return _type; }

private:
    engine::Injected<core::FlagsOnMapSettings> _flagSettings{this};
    engine::Injected<core::FinishedGame> _finishedGame{this};
    LevelMapFlagView* _view = nullptr;
    // Stays Null until Init has run.
    core::FlagCityType _type = core::FlagCityType::Null;
};

}  // namespace meta
