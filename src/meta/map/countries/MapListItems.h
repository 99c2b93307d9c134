/*
 * Pairs a controller with a view for each kind of country row and passes a model between them. The
 * list makes a row from a blueprint and calls Init through the common base, without knowing the
 * kind. The derived controller then builds its model and hands it to its own view.
 */
#pragma once

#include "core/map/FlagsOnMapSettings.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

// The rows of the list of countries.
namespace meta {

struct MapListItemModel {
    std::string CountryName;
    engine::Sprite FlagIcon;
    int StartLevel = 0;
    int FinishLevel = 0;
};

// BackGround is an empty sprite if the country's type is not in the configuration.
struct MapListDefaultItemModel : MapListItemModel {
    engine::Sprite BackGround;
};

// The progress is measured within the country, against the number of its levels, and not over the
// whole map.
struct MapListSelectedItemModel : MapListItemModel {
    int CurrentProgressInCountry = 0;
    int MaxProgressInCountry = 0;
};

// The base through which the list fills its rows. The type is a required property and is not
// worked out from the country data, so a blueprint must state the kind it is used for: the default
// row relies on it to tell blocked from completed.
class MapListItemBaseController : public engine::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(MapListItem)
    QML_UNCREATABLE("A row is of one of the derived kinds")
    Q_PROPERTY(MapListItemType type MEMBER _type NOTIFY typeChanged REQUIRED)

public:
    // Selected and Completed count on from Blocked, as 101 and 102. Q_ENUM makes the names
    // available to QML.
    enum class MapListItemType { Null = 0, Blocked = 100, Selected, Completed };
    Q_ENUM(MapListItemType)

    virtual void Init(const core::CountryData& countryData, int userMapLevel) = 0;

Q_SIGNALS:
    void typeChanged();

protected:
    // Takes over the part of the data that is common to all rows; the derived controllers add
    // their own fields around it.
    static MapListItemModel Describe(const core::CountryData& countryData);

    MapListItemType _type = MapListItemType::Null;
};

using MapListItemType = MapListItemBaseController::MapListItemType;

// What every row shows: the flag, the name and the levels.
class MapListItemView : public engine::Node {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(engine::Picture* flagIcon MEMBER _flagIcon REQUIRED)
    Q_PROPERTY(engine::Label* countryNameText MEMBER _countryNameText REQUIRED)
    Q_PROPERTY(engine::Label* countryLevels MEMBER _countryLevels REQUIRED)

protected:
    // Writes the levels as a range, so that a country from 1 to 20 reads 1-20.
    void ShowCountry(const MapListItemModel& model);

private:
    engine::Picture* _flagIcon = nullptr;
    engine::Label* _countryNameText = nullptr;
    engine::Label* _countryLevels = nullptr;
};

// Serves both the blocked and the completed country; the type passed to Init decides whether the
// background is replaced.
class MapListDefaultItemView : public meta::MapListItemView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* backgroundImage MEMBER _backgroundImage REQUIRED)
    Q_PROPERTY(QString greenBackground MEMBER _greenBackground REQUIRED)
    Q_PROPERTY(QString cashOutImage MEMBER _cashOutImage REQUIRED)

public:
    // The blocked countries that end on these levels have backgrounds of their own.
    static constexpr int green_background = 180;
    static constexpr int cash_out_level = 520;

    void Init(const MapListDefaultItemModel& model, MapListItemType type);

private:
    // Returns the picture's source: one of the two set from QML if FinishLevel equals a constant
    // above, otherwise the reference of the model's sprite.
    std::string BlockedBackground(const MapListDefaultItemModel& model) const;

    engine::Picture* _backgroundImage = nullptr;
    QString _greenBackground;
    QString _cashOutImage;
};

// A country that is blocked or completed.
class MapListDefaultItemController : public meta::MapListItemBaseController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::MapListDefaultItemView* view MEMBER _view REQUIRED)

public:
    // The level is ignored here, because the list has already used it to choose between a blocked
    // and a completed row.
    void Init(const core::CountryData& countryData, int userMapLevel) override;

private:
    MapListDefaultItemView* _view = nullptr;
    engine::Injected<core::FlagsOnMapSettings> _flagSettings{this};
};

// Adds a slider to the common parts. Its maximum and value are both set on Init, so it does not
// follow later progress by itself.
class MapListSelectedItemView : public meta::MapListItemView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Slider* progressImage MEMBER _progerssImage REQUIRED)

public:
    void Init(const MapListSelectedItemModel& model);

private:
    engine::Slider* _progerssImage = nullptr;
};

// The country in progress.
class MapListSelectedItemController : public meta::MapListItemBaseController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::MapListSelectedItemView* view MEMBER _view REQUIRED)

public:
    // The list passes the next level to play, which is one above the solved ones.
    void Init(const core::CountryData& countryData, int userMapLevel) override;

private:
    MapListSelectedItemView* _view = nullptr;
};

// The row below the first country. It only marks its object.
class PromotionalController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace meta
