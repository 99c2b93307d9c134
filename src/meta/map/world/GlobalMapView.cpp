#include "meta/map/world/GlobalMapView.h"

#include "core/Money.h"
#include "core/signals/Signals.h"
#include "engine/utils/ScrollToCenterUtility.h"

namespace meta {
namespace {

// The most that the first frame makes while the list has found no place.
constexpr std::size_t kFirstFrameCards = core::MapDataHolder::AmountOfPreloadedCountries;
// With this many cards below it, a card can stand in the middle of the tallest screen.
constexpr std::ptrdiff_t kCardsBelowCentre = 2;
constexpr double kRoomBelowOpenCard = 80;

// The tutorial shows off the next country and a far one.
constexpr std::size_t kNextCountry = 1;
constexpr std::size_t kFarCountry = 5;
constexpr auto kShortPause = 0.3s;
constexpr auto kLongPause = 1s;

}  // namespace

void GlobalMapView::Init(GlobalMapController& globalMapController) {
    _scrollRect->OnScrolled(Life(), [this] { OnValueChange(); });
    _arrowBt->OnClick(Life(), [this] { ScrollToCurrentCountry(); });
    Signals().Subscribe<core::BlockScrollingMap>(Life(), [this](const core::BlockScrollingMap& signal) {
        _isCovered = signal.isBlockScrolling;
        Q_EMIT scrollableChanged();
    });
    CreateCountries(&globalMapController);
}

// The first frame holds every card that it shows: those up to the list's place and down past the view's lower edge. The
// rest follow one a frame, as do all cards after the first few while the list has found no place.
engine::Task<> GlobalMapView::CreateCountries(GlobalMapController* globalMapController) {
    const std::size_t count = _mapDataHolder->CountryTiers().size();
    for (std::size_t place = 0; place < count; ++place) {
        InitCountryController(place, *globalMapController);
        if (CanPlaceList()) {
            PlaceList();
        }
        if (place + 1 < count && ((_placed && ReachesPastView()) || place + 1 >= kFirstFrameCards)) {
            co_await engine::Delay(0s);
        }
    }
    PlaceList();
    _isMapCreated = true;
    Q_EMIT scrollableChanged();

    if (IsTutorialDue()) {
        _preferences->SetString(ShowMapTutorial, "ShowTutorial");
        _preferences->Save();
        StartMapTutorial();
    }
}

std::shared_ptr<core::countries::CountryModel> GlobalMapView::CreateCountryModel(std::size_t place) const {
    const core::TierSettings& tier = _mapDataHolder->CountryTiers()[place];
    return std::make_shared<core::countries::CountryModel>(_mapDataHolder->TiersData()[place], tier.UseCashOut,
                                                           tier.CashOutValue);
}

void GlobalMapView::InitCountryController(std::size_t place, GlobalMapController& globalMapController) {
    const auto& preloaded = _mapDataHolder->PreloadedCountryModels();
    const auto model = place < preloaded.size() ? preloaded[place] : CreateCountryModel(place);
    const GradientColors& gradient = *_gradientColors[static_cast<qsizetype>(place) % _gradientColors.size()];
    const int level = ReferenceLevel();

    auto& country = Instantiate<CountryController>(_countryPrefab, *_content);
    // A card loads no pictures while it is far from the view, so it must know its place first.
    _content->ensurePolished();
    country.Init(model, globalMapController, gradient, level);
    _countries.push_back(&country);
    connect(&country, &QQuickItem::heightChanged, this, [this, &country] { KeepInView(country); });
    const bool isLast = place + 1 == _mapDataHolder->CountryTiers().size();
    if (model->CountryData.StartLevel <= level && (level <= model->CountryData.FinishLevel || isLast)) {
        _currCountry = &country;
    }
}

// The highest level that may be started. After a login the highest of the run is one that is already completed. A
// finished game stands past its last level, so that every level shows as solved.
int GlobalMapView::ReferenceLevel() const {
    return std::max(_playerController->GetMaxGameLevel(), core::SaturatingAdd(_finishedGame->SolvedLevels(), 1));
}

// Decided from the map rather than from the cards, which are not all made when the list finds its place.
bool GlobalMapView::IsTutorialDue() const {
    return _playerController->GetMapLevel() == 0 && !_preferences->HasKey(ShowMapTutorial) && _currCountry &&
           _mapDataHolder->CountryTiers().size() > kFarCountry;
}

bool GlobalMapView::CanPlaceList() const {
    return _countries.end() - std::ranges::find(_countries, _currCountry) > kCardsBelowCentre;
}

bool GlobalMapView::ReachesPastView() const {
    _content->ensurePolished();
    const CountryController& last = *_countries.back();
    return last.y() + last.height() >= _scrollRect->Offset() + _scrollRect->height();
}

void GlobalMapView::PlaceList() {
    if (std::exchange(_placed, true)) {
        return;
    }
    if (_currCountry && !IsTutorialDue()) {
        _currCountry->OpenCurrentCity();
        engine::ScrollToCenterUtility::ScrollToCenter(*_scrollRect, *_currCountry);
    }
    Q_EMIT placedChanged();
}

engine::Task<> GlobalMapView::StartMapTutorial() {
    SetGuiding(true);
    co_await engine::Delay(kShortPause);

    _countries[kNextCountry]->ShowCashOutAnim();
    co_await engine::Delay(kLongPause);

    ScrollToCountry(*_countries[kFarCountry]);
    co_await engine::Delay(kShortPause);

    _countries[kNextCountry]->ShowCashOutAnim();
    _currCountry->OpenFirstCity();
    _currCountry->OpenTutorialMessage();
    co_await engine::Delay(kLongPause);

    _countries[kFarCountry]->ShowCashOutAnim();
    co_await engine::Delay(kLongPause);

    ScrollToCountry(*_countries.front());
    co_await engine::Delay(kShortPause);
    SetGuiding(false);
}

void GlobalMapView::OnValueChange() {
    if (!_isMapCreated || !_currCountry || _isGuiding || _glide.IsPlaying()) {
        return;
    }
    const engine::Vec2 country = _currCountry->WorldPosition();
    const bool isBelow = country.y < _scrollRect->WorldPosition().y;
    _arrowImg->SetSource((isBelow ? _downArrow : _upArrow).toStdString());
    _arrowBt->SetActive(!_scrollRect->Contains(country));
}

// A card that opens at the lower edge pushes the list up, so that its levels do not lie behind the bottom bar.
void GlobalMapView::KeepInView(const CountryController& country) {
    const double offset = country.y() + country.height() + kRoomBelowOpenCard - _scrollRect->height();
    if (IsScrollable() && offset > _scrollRect->Offset()) {
        _content->ensurePolished();
        _scrollRect->SetOffset(offset);
    }
}

engine::Task<> GlobalMapView::ScrollToCurrentCountry() {
    SetGuiding(true);
    co_await ScrollToCountry(*_currCountry);
    SetGuiding(false);
}

engine::Tween GlobalMapView::ScrollToCountry(const CountryController& country) {
    _arrowBt->SetActive(false);
    _glide = engine::ScrollToCenterUtility::ScrollToCenterTween(Life(), *_scrollRect, country);
    return _glide;
}

void GlobalMapView::SetGuiding(bool guiding) {
    _isGuiding = guiding;
    Q_EMIT scrollableChanged();
}

}  // namespace meta
