/*
 * Presents one city as a button with its range of levels, its mark and its picture. A tap only
 * runs the action given to Init; the button does not select itself, but is told through
 * SetSelected, so the owner can keep one city selected at a time.
 */
#pragma once

#include "core/map/CountryModel.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "meta/map/world/TravelMark.h"

namespace meta {

// A city's button on its country's card. A closed city answers taps too.
class GlobalMapCity : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* image MEMBER _image REQUIRED)
    Q_PROPERTY(engine::Button* button MEMBER _button REQUIRED)
    Q_PROPERTY(engine::Label* levelsText MEMBER _levelsText REQUIRED)
    Q_PROPERTY(meta::TravelMark* mark MEMBER _mark REQUIRED)
    Q_PROPERTY(bool selected MEMBER _selected NOTIFY selectedChanged)

public:
    using SelectAction = std::function<void(const core::CityData&)>;

    // A pointer to cityData is kept and read at each tap, so the data must outlive the button.
    void Init(const core::CityData& cityData, int maxPlayerLevel, SelectAction selectCity);
    // Init must come first, since _cityData is null until then.
    void SelectCity() { engine::Invoke(_selectCity, *_cityData); }
    void SetSelected(bool selected);

    void SetBackground(const engine::Sprite& sprite) { _image->SetSprite(sprite); }
    // A picture that is not loaded yet is loaded when the button is first shown.
    void TakeBackgroundFrom(core::CityBackgroundSpriteHolder& holder);

Q_SIGNALS:
    void selectedChanged();

protected:
    // Has no effect before a holder is given or after it has been taken.
    void OnEnable() override { ShowBackground(); }

private:
    engine::Task<> ShowBackground();

    engine::Picture* _image = nullptr;
    engine::Button* _button = nullptr;
    engine::Label* _levelsText = nullptr;
    TravelMark* _mark = nullptr;
    bool _selected = false;

    const core::CityData* _cityData = nullptr;
    SelectAction _selectCity;
    // Null when no picture is awaited. The holder is not owned and must live until its background
    // has been loaded and shown.
    core::CityBackgroundSpriteHolder* _awaitedBackground = nullptr;
};

}  // namespace meta
