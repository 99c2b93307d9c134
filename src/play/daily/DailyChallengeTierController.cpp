/*
 * Shows how far the player has climbed the tiers and picks the tier for the next trophy. The
 * player's own tier is loaded first, and the view then awaits the table of tiers before it fills
 * its list, which is empty until then. The payout is settled when the controller is destroyed.
 */
#include "play/daily/DailyChallengeTierController.h"

#include "core/Scene.h"
#include "core/popups/PopupManager.h"
#include "core/settings/AnimationSettings.h"
#include "play/daily/TierPayout.h"

namespace play {
namespace {

TierProgress ProgressIn(const geniusPoints::Tier& tier, const geniusPoints::UserTier& userTier) {
    const int currentId = userTier.tier().id();
    TierProgress progress{
        .trophyAmount = tier.trophies(), .winAmount = tier.reward().amount(), .closed = tier.id() > currentId};
    // With tier 3 current and 2 trophies in it, tier 2 shows its full amount, tier 3 shows 2, and
    // tier 4 stays closed. This relies on ids that rise with the tiers.
    if (!progress.closed) {
        progress.currTrophyAmount = tier.id() == currentId ? userTier.trophies() : tier.trophies();
    }
    return progress;
}

}  // namespace

void DailyChallengeTierView::Awake() {
    _next->OnClick(Life(), [this] { Next(); });
}

// The argument is taken by value because it is still read after the wait for the table, when a
// caller's reference might be gone.
engine::Task<> DailyChallengeTierView::Init(geniusPoints::UserTier userTier) {
    const geniusPoints::TiersResponse table = co_await Services().Resolve<core::Client>().GetTiersSettings();
    _tiers = engine::FindAll<TierView>(*this);
    // Views without a row in the table are hidden from the top down, so that each index left is
    // valid in both.
    while (std::ssize(_tiers) > table.entities_size()) {
        _tiers.back()->SetActive(false);
        _tiers.pop_back();
    }
    for (int index = 0; index < std::ssize(_tiers); ++index) {
        TierView* next = index + 1 < std::ssize(_tiers) ? _tiers[index + 1] : nullptr;
        _tiers[index]->Init(ProgressIn(table.entities(index), userTier), next);
    }
    // Also true when no tier is left in the list, so an empty table shows the button as well.
    if (std::ranges::all_of(_tiers, &TierView::IsFull)) {
        ShowNext();
    }
}

void DailyChallengeTierView::Next() {
    _next->SetInteractable(false);
    Services().Resolve<engine::SceneManager>().LoadScene(core::Scene::Level);
}

void DailyChallengeTierView::HideCard(bool hidden) {
    if (_card) {
        const auto& settings = Services().Resolve<core::AnimationSettings>();
        Animate(_cardFade.Renew(), *_card).Fade(hidden ? 0 : 1, engine::Seconds(settings.DurationShowPopup()));
    }
}

void DailyChallengeTierController::Start() {
    Services().Resolve<core::Client>().GetUserTiers(Life(), [this](const auto& userTier) { GetUserTier(userTier); });
    const auto& popups = Services().Resolve<core::PopupManager>();
    popups.OnStackChanged().Subscribe(Life(), [this, &popups] { _view->HideCard(popups.CoversScene()); });
}

void DailyChallengeTierController::OnDestroy() {
    Services().Resolve<TierPayout>().Settle();
}

void DailyChallengeTierController::ShowComeBackLater() {
    ActiveGrafics(true);
    Services().Resolve<core::PopupManager>().ShowPopup(core::PopupNames::DAILY_PUZZELES_COME_BACK_LATER, nullptr);
}

// Null means either that every tier is full or that the table has not come yet.
TierView* DailyChallengeTierController::FirstUnfilledTier() const {
    const auto found = std::ranges::find_if_not(_view->Tiers(), &TierView::IsFull);
    return found == _view->Tiers().end() ? nullptr : *found;
}

void DailyChallengeTierController::GetUserTier(const geniusPoints::UserTier& userTier) {
    // Not awaited, so the popup below does not wait for the table.
    _view->Init(userTier);
    if (!userTier.isavailable()) {
        ShowComeBackLater();
    }
}

}  // namespace play
