/*
 * Builds one item for each letter around the circle and translates the items' events into changes
 * of the shared model. Picks fill the model's lists, a letter under the finger triggers the check
 * for going back, and lifting the finger hands over the word and then clears everything for the
 * next swipe. Init must come first, since the handlers write through the model pointer it stores.
 */
#include "play/wheel/WheelView.h"

#include "core/settings/BackgroundSettings.h"
#include "core/signals/Signals.h"
#include "play/level/Capitals.h"

namespace play {
namespace {

constexpr int kFullTurn = 360;
// How far out the letters stand, as a part of the circle's radius.
constexpr double kOrbit = 0.75;

}  // namespace

void WheelView::Init(WheelModel& model) {
    // Kept as a pointer, not copied: the model's owner must keep it alive as long as the view
    // handles input.
    _model = &model;
    model.Letters.Subscribe(Life(), [this](const auto& letters) { PlaceSectorsOnWheel(letters); });
    Signals().Subscribe<core::RemoveLetterFromWheelSignal>(
        Life(), [this](const auto& signal) { OnRemoveLetterFromWheel(signal.position); });
    Signals().Subscribe<core::ChangeOrderLettersOnWheelSignal>(Life(), [this](const auto&) { ChangeOrderLetters(); });
}

void WheelView::ResetLettersInWheel() {
    for (LetterItemController* item : _itemViews) {
        item->Reset();
        item->UpdateAvailableInput(true);
        item->SetFirstSelect(true);
    }
}

std::vector<LetterItemController*> WheelView::ItemsSpelling(const std::string& word) const {
    std::vector<LetterItemController*> free = _itemViews;
    std::vector<LetterItemController*> spelling;
    for (std::string rest = Capitals(word); !rest.empty();) {
        // Takes the first free item that the rest of the word starts with, so an item may hold
        // more than one character. Each item is used once: for "noon" on a wheel of N, O, N, the
        // result is N and O, because no second O is free, and the search stops there.
        const auto next =
            std::ranges::find_if(free, [&](const auto* item) { return rest.starts_with(item->Letter()); });
        if (next == free.end()) {
            break;
        }
        rest.erase(0, (*next)->Letter().size());
        spelling.push_back(*next);
        free.erase(next);
    }
    return spelling;
}

// The first letter stands at the top, and the others follow clockwise.
void WheelView::PlaceSectorsOnWheel(const std::vector<std::string>& letters) {
    // The list is emptied before the old items are destroyed, so it never holds an item that is on
    // its way out.
    std::ranges::for_each(std::exchange(_itemViews, {}), &LetterItemController::Destroy);

    const double radius = _circleImg->width() / 2;
    const double side = radius * _normalizedPositionItem;
    // The max keeps an empty list from dividing by zero. The division drops the remainder: 7
    // letters stand 51 degrees apart, which leaves 54 between the last and the first.
    const int step = kFullTurn / std::max(1, static_cast<int>(letters.size()));
    const auto color = Services().Resolve<core::BackgroundSettings>().GetCeilColorForLevel(_player->GetLevel());
    for (int index = 0; const std::string& letter : letters) {
        const int degrees = step * index++;
        const double angle = engine::Radians(degrees);
        auto& item = Instantiate<LetterItemController>(_itemPref, *_circleImg);
        item.SetSize({side, side});
        // Sine gives x and cosine gives y, so 0 degrees points up and 90 points right. With a
        // radius of 100, the letters at those angles stand at (0, 75) and (75, 0).
        item.Init(letter, degrees, engine::Vec2{std::sin(angle), std::cos(angle)} * radius * kOrbit, color);
        ListenTo(item);
        _itemViews.push_back(&item);
    }
    // The letters keep their given order only while neither level is above 1.
    if (_player->GetLevel() > 1 || _player->GetMapLevel() > 1) {
        ChangeOrderLetters();
    }
}

void WheelView::ListenTo(const LetterItemController& item) {
    item.OnClickLetter().Subscribe(Life(), [this](const std::string& letter) { CurrentViewOnClickLetter(letter); });
    item.OnPosition().Subscribe(Life(), [this](engine::Vec2 pos) { _model->AddPosition(pos); });
    item.OnExitPosition().Subscribe(Life(), [this](engine::Vec2 pos) { _model->exitPosition.Set(pos); });
    item.OnSelected().Subscribe(Life(), [this](const LetterSelectedItemData& data) { CurrentViewOnSelected(data); });
    item.OnUpLetter().Subscribe(Life(), [this](const std::string&) { CurrentViewOnUpLetter(); });
}

void WheelView::ChangeOrderLetters() {
    std::vector<engine::Vec2> places;
    // These are the places the letters are heading for, so a shuffle during a running one still
    // deals out the same set of places.
    std::ranges::transform(_itemViews, std::back_inserter(places), &LetterItemController::GetLocalPosition);
    for (LetterItemController* item : _itemViews) {
        const auto place = places.begin() + engine::Random::Range(0, static_cast<int>(places.size()));
        item->MoveTo(*place, core::ChangeOrderLettersOnWheelSignal::AnimationTime);
        // A place that has been dealt is struck out, so no two letters get the same one. A letter
        // may draw its own place again.
        places.erase(place);
    }
}

void WheelView::OnRemoveLetterFromWheel(engine::Vec2 position) {
    for (LetterItemController* item : _itemViews) {
        if (item->GetLocalPosition() == position) {
            item->Reset();
        }
    }
}

void WheelView::CurrentViewOnClickLetter(const std::string& letter) {
    _model->InputedLetters.Add(letter);
    // From the first pick on, every letter knows that a word is under way: sliding onto it picks
    // it, and a press no longer does.
    for (LetterItemController* item : _itemViews) {
        item->UpdateAvailableInput(true);
        item->SetFirstSelect(false);
    }
}

void WheelView::CurrentViewOnSelected(const LetterSelectedItemData& data) {
    if (data.isSelected) {
        // The value stays true from one letter to the next, so the notification is forced to make
        // the line start again at each.
        _model->IsSelected.SetAndNotify(true);
        _model->OnCheckRemoveLetter.Raise(data.position);
    }
}

void WheelView::CurrentViewOnUpLetter() {
    // Must come before the lists are cleared, because the listener puts the word together from
    // them.
    _model->OnCheckItemUp.Raise();
    _model->InputedLetters.Clear();
    _model->LettersCoordinates.Clear();
    ResetLettersInWheel();
}

}  // namespace play
