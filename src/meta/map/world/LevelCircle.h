#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "meta/map/world/TravelMark.h"

namespace meta {

class CountryController;

// A level's button. Its mark decides between the lock, the number and the animation of the level reached.
class LevelCircle : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* levelText MEMBER _levelText REQUIRED)
    Q_PROPERTY(engine::Button* button MEMBER _button REQUIRED)
    Q_PROPERTY(meta::TravelMark* mark MEMBER _mark REQUIRED)

public:
    void Init(int level, int maxPlayerLevel, CountryController& countryController);
    engine::Task<> LoadLevel(int level);

protected:
    void Awake() override;

private:
    engine::Label* _levelText = nullptr;
    engine::Button* _button = nullptr;
    TravelMark* _mark = nullptr;

    CountryController* _countryController = nullptr;
    int _currLevel = 0;
    bool _closedLevel = true;
};

}  // namespace meta
