/*
 * Opens and closes the list of countries on a signal. An opening sets the animator's flag, blocks
 * the map, destroys the old rows and builds new ones from the country table and the player's
 * solved levels. A closing leaves the rows in place until the next opening. The back button fires
 * the closing signal, so that it runs through the same handler.
 */
#include "meta/map/countries/MapListCountriesPanelController.h"

#include <ranges>

#include "core/Money.h"
#include "core/popups/PathMapSwitches.h"
#include "engine/utils/ScrollToCenterUtility.h"

namespace meta {
namespace {

constexpr auto kSlideTime = 0.5s;

}  // namespace

void MapListCountriesPanelView::ShowPanel(bool isShow) {
    _animator->SetFlag(isShow);
    BlockMap(isShow);
    if (isShow) {
        DestroyItems();
        SetDataToPanel();
    }
}

void MapListCountriesPanelView::BlockMap(bool blocked) const {
    Signals().Fire(core::BlockScrollingMap{.isBlockScrolling = blocked});
    // The path map's switches are optional: without them only the signal is fired.
    if (auto* pathMap = Services().TryResolve<core::PathMapSwitches>()) {
        pathMap->SetBlocked(blocked);
    }
}

void MapListCountriesPanelView::DestroyItems() {
    std::ranges::for_each(std::exchange(_countriesList, {}), &engine::Node::Destroy);
}

void MapListCountriesPanelView::SetDataToPanel() {
    const std::vector<core::CountryData>& countries = _flagSettings->CountryMap;
    if (countries.empty()) {
        return;
    }
    // The level to play next. With 20 solved it is 21, so a country of levels 1-20 counts as
    // completed and one that starts at 21 is selected. The saturating sum cannot overflow.
    const int nextLevel = core::SaturatingAdd(_finishedGame->SolvedLevels(), 1);
    const auto completed =
        std::ranges::count_if(countries, [&](const auto& country) { return country.FinishLevel < nextLevel; });
    _countriesCounterText->SetText(fmt::format("{}/{}", completed, countries.size()));

    const MapListItemBaseController* selected = nullptr;
    for (const core::CountryData& country : countries | std::views::reverse) {
        QQmlComponent* blueprint = RowFor(country, nextLevel);
        auto& row = Instantiate<MapListItemBaseController>(blueprint, *_contentTransform);
        row.Init(country, nextLevel);
        _countriesList.push_back(&row);
        if (blueprint == _selectedItemController) {
            selected = &row;
        }
    }
    // Added last, it stands at the bottom. It gets no Init, but is destroyed with the other rows.
    _countriesList.push_back(&Instantiate(_promotionalItemController, *_contentTransform));
    // With every country completed no row is selected, and the list is not scrolled.
    if (selected) {
        ScrollToSelectItem(*selected);
    }
}

QQmlComponent* MapListCountriesPanelView::RowFor(const core::CountryData& country, int level) const {
    if (country.StartLevel > level) {
        return _blockedItemController;
    }
    return country.FinishLevel < level ? _completedItemController : _selectedItemController;
}

// Once now, so that the list slides in at the right place, and once when it has come to rest.
void MapListCountriesPanelView::ScrollToSelectItem(const MapListItemBaseController& item) {
    const auto centre = [this, &item] { engine::ScrollToCenterUtility::ScrollToCenter(*_scrollTRect, item); };
    centre();
    // Bound to the row's own life, because a new opening within the half second destroys the row
    // that the call refers to.
    engine::After(item.Life(), kSlideTime, centre);
}

void MapListCountriesPanelController::Start() {
    Signals().Subscribe<core::MapListCountriesPanelSignal>(
        Life(), [this](const core::MapListCountriesPanelSignal& signal) { OnShowMapListCountersPanel(signal); });
}

void MapListCountriesPanelController::OnShowMapListCountersPanel(const core::MapListCountriesPanelSignal& signal) {
    _view->ShowPanel(signal.isShowPanel);
    // Ends the back handler of the previous opening, so that repeated openings do not pile up
    // handlers and a closed list has none.
    _open.Renew();
    if (signal.isShowPanel) {
        engine::Input::Current().OnBack(
            _open, *this, [this] { Signals().Fire(core::MapListCountriesPanelSignal{.isShowPanel = false}); });
    }
}

}  // namespace meta
