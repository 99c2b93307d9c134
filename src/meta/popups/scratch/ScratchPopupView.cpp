/*
 * Lays out the card and tells its owner how the scratching goes. Awake finds the cells once; Init
 * renews the foil and numbers the cells by their place, which also picks their reward. Each cell
 * reports its number when it is entered, the last one raises OnAllEntered, and PlayWin then
 * removes the foil and celebrates.
 */
#include "meta/popups/scratch/ScratchPopupView.h"

namespace meta {
namespace {

constexpr engine::Seconds kFlakesLife{0.8};

}  // namespace

void ScratchPopupView::Awake() {
    _scratchItems = engine::FindAll<ScratchItemController>(*_grid);
    _mask->Flaked().Subscribe(Life(), [this](const engine::PointerEvent& event) {
        _hint->SetActive(false);
        DropFlakes(event.position);
    });
}

void ScratchPopupView::Init(const std::vector<ScratchData>& rewards, bool isShowWinBackground) {
    _backgroundsPanel->SetActive(isShowWinBackground);
    _celebration->SetFlag(false);
    _hint->SetActive(true);
    // Off first, so that the foil is renewed even if the last card is still on the screen.
    _mask->SetActive(false);
    _mask->SetActive(true);
    _clikedItems.clear();
    for (int number = 0; ScratchItemController * item : _scratchItems) {
        if (number < std::ssize(rewards)) {
            item->Init({number, rewards[number], [this](int entered) { OnItemEnter(entered); }}, *_mask);
        } else {
            item->Clear();
        }
        ++number;
    }
}

void ScratchPopupView::DropFlakes(engine::Vec2 position) {
    engine::Node& flakes = Instantiate(_flakes, *_mask);
    flakes.SetWorldPosition(position);
    // The timer is tied to the flakes' own life, so it cannot fire on flakes that are already
    // gone.
    engine::After(flakes.Life(), kFlakesLife, [&flakes] { flakes.Destroy(); });
}

void ScratchPopupView::OnItemEnter(int itemNumber) {
    _onScretchingItem.Raise();
    // A number counts once: with nine cells, the ninth different one raises the event.
    if (_clikedItems.insert(itemNumber).second && _clikedItems.size() == _scratchItems.size()) {
        _onAllEntered.Raise();
    }
}

void ScratchPopupView::PlayWin(ScratchData prize, engine::Seconds duration) {
    _mask->SetActive(false);
    _celebration->SetPhase(static_cast<int>(prize.type));
    _celebration->SetFlag(true);
    for (ScratchItemController* item : _scratchItems) {
        // Type and count must both match: a prize of 50 coins does not animate a cell of 100
        // coins.
        if (item->Content() == prize) {
            item->PlayAnimation(duration);
        }
    }
}

}  // namespace meta
