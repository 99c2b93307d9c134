/*
 * Splits the list of countries into a view that makes and destroys the rows and a controller that
 * turns panel signals into calls on it. The view holds one blueprint for each state of a country
 * and one for the promotional row, and chooses among them by the player's next level.
 */
#pragma once

#include "core/player/FinishedGame.h"
#include "core/signals/Signals.h"
#include "meta/map/countries/MapListItems.h"

namespace meta {

class MapListCountriesPanelView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* animator MEMBER _animator REQUIRED)
    Q_PROPERTY(engine::Label* countriesCounterText MEMBER _countriesCounterText REQUIRED)
    Q_PROPERTY(QQmlComponent* blockedItem MEMBER _blockedItemController REQUIRED)
    Q_PROPERTY(QQmlComponent* completedItem MEMBER _completedItemController REQUIRED)
    Q_PROPERTY(QQmlComponent* selectedItem MEMBER _selectedItemController REQUIRED)
    Q_PROPERTY(QQmlComponent* promotionalItem MEMBER _promotionalItemController REQUIRED)
    Q_PROPERTY(QQuickItem* content MEMBER _contentTransform REQUIRED)
    Q_PROPERTY(engine::ScrollView* scrollRect MEMBER _scrollTRect REQUIRED)

public:
    // The rows are built anew at each opening.
    void ShowPanel(bool isShow);

private:
    void BlockMap(bool blocked) const;
    void DestroyItems();
    // Without countries it returns early: no rows are made, not even the promotional one, and the
    // counter keeps its text.
    void SetDataToPanel();
    // Blocked if the country starts above the level, completed if it ends below it, otherwise
    // selected. At level 21, a country of 1-20 is completed, 21-40 selected and 41-60 blocked.
    QQmlComponent* RowFor(const core::CountryData& country, int level) const;
    void ScrollToSelectItem(const MapListItemBaseController& item);

    engine::Animator* _animator = nullptr;
    engine::Label* _countriesCounterText = nullptr;
    QQmlComponent* _blockedItemController = nullptr;
    QQmlComponent* _completedItemController = nullptr;
    QQmlComponent* _selectedItemController = nullptr;
    QQmlComponent* _promotionalItemController = nullptr;
    QQuickItem* _contentTransform = nullptr;
    engine::ScrollView* _scrollTRect = nullptr;

    engine::Injected<core::FlagsOnMapSettings> _flagSettings{this};
    engine::Injected<core::FinishedGame> _finishedGame{this};
    // Plain nodes, so that the promotional row can be kept and destroyed along with the country
    // rows.
    std::vector<engine::Node*> _countriesList;
};

// The list of all countries, which slides in over the map: the last at the top, the first at the bottom.
class MapListCountriesPanelController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(meta::MapListCountriesPanelView* view MEMBER _view REQUIRED)

protected:
    void Start() override;

private:
    void OnShowMapListCountersPanel(const core::MapListCountriesPanelSignal& signal);

    MapListCountriesPanelView* _view = nullptr;
    // Spans one opening of the list and is renewed at each signal; the back handler hangs on it.
    engine::Lifetime _open{Life()};
};

}  // namespace meta
