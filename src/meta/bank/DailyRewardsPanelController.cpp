/*
 * Fills the rows of the daily tab and claims today's reward from them. Init draws the days from
 * what the client holds and binds the collect buttons; a tap locks the buttons, sends the claim
 * and waits under a Patience. An answer with a prize is reported, added to the player and redrawn
 * with no collect button. With or without a prize, the map is then released.
 */
#include "meta/bank/DailyRewardsPanelController.h"

#include "core/popups/PathMapSwitches.h"
#include "core/popups/Patience.h"
#include "core/signals/Signals.h"

namespace meta {

void DailyRewardsPanelController::Init(const engine::LifetimeRef& showing) {
    ShowDays(GetSelectedDay(*_client), CanCollectToday(*_client));
    for (const DailyRewardItemController* row : _view->ItemControllers()) {
        row->CollectButton().OnClick(showing, [this] { CollectCallback(); });
    }
    if (const auto& claim = _client->DailyRewardsData(); claim && claim->prize().amount() > 0) {
        core::ReloadBalances(*_client, *_player);
    }
}

void DailyRewardsPanelController::ShowDays(int dayLevel, bool canCollect) {
    DailyBonusItemController::InitAll(*_view, *_client, dayLevel);
    for (const DailyRewardItemController* row : _view->ItemControllers()) {
        row->CollectButton().SetActive(canCollect && row->IsCurrentDay());
    }
}

// One claim at a time, unless it goes unanswered.
void DailyRewardsPanelController::CollectCallback() {
    SetClaiming(true);
    const core::Patience patience(Life(), _client->AccountLife(), [this] { SetClaiming(false); });
    // A claim answered after another login is booked in its own account's books, comes to no screen, and frees the
    // rows at once.
    const auto onClaimed = [this, patience,
                            taken = _player->BalancesTaken()](const dailyReward::ResponseDailyRewardDto& claim) {
        patience.End();
        OnAcceptReward(claim, taken);
    };
    // The BalancesTaken value in onClaimed was read before this request goes out: if it was 4 at
    // the tap and is 5 at the answer, 4 is passed on.
    _client->GetDailyReward(Life(), onClaimed, patience.OnFailure());
}

void DailyRewardsPanelController::OnAcceptReward(const dailyReward::ResponseDailyRewardDto& claim, int takenAtClaim) {
    // Comes before the prize check, so the buttons take taps again even when the claim brought no
    // prize.
    SetClaiming(false);
    if (claim.has_prize()) {
        ReportDayLevel(Services().Resolve<platform::Push>(), GetSelectedDay(*_client));
        ClaimedReward(claim, *_player, takenAtClaim).AddTo(*_player, Signals(), _view->WorldPosition());
        // The false takes the collect button off the rows, so a reward just claimed cannot be
        // tapped again.
        ShowDays(claim.dailyreward().daylevel(), false);
    }
    // The scene may have no map; the pointer is then null and there is nothing to unblock.
    if (auto* map = Services().Resolve<engine::SceneManager>().SceneServices().TryResolve<core::PathMapSwitches>()) {
        map->SetBlocked(false);
    }
    Signals().Fire(core::ShowScretchPopupSignal{.isScretchPopupActive = false});
    Signals().Fire(core::BlockScrollingMap{.isBlockScrolling = false});
}

void DailyRewardsPanelController::SetClaiming(bool claiming) {
    for (const DailyRewardItemController* row : _view->ItemControllers()) {
        row->CollectButton().SetInteractable(!claiming);
    }
}

}  // namespace meta
