#include "meta/bank/DailyRewardsPanelController.h"

#include "core/popups/PathMapSwitches.h"
#include "core/popups/WaitingCover.h"
#include "core/signals/Signals.h"

namespace meta {

void DailyRewardsPanelController::Init(const engine::LifetimeRef& showing) {
    const auto& progress = _client->DailyRewardsProgres();
    ShowDays(GetSelectedDay(*_client), !progress || progress->isavailableprize());
    for (const DailyRewardItemController* row : Rows()) {
        row->CollectButton().OnClick(showing, [this] { CollectCallback(); });
    }
    if (const auto& claim = _client->DailyRewardsData(); claim && claim->prize().amount() > 0) {
        _client->GetBalance(Life(), [this](const auto& balances) { _player->SetBalances(balances); });
    }
}

void DailyRewardsPanelController::ShowDays(int dayLevel, bool canCollect) {
    DailyBonusItemController::InitAll(*this, *_client, dayLevel);
    for (const DailyRewardItemController* row : Rows()) {
        row->CollectButton().SetActive(canCollect && row->IsCurrentDay());
    }
}

void DailyRewardsPanelController::CollectCallback() {
    SetClaiming(true);
    _client->GetDailyReward(
        Life(), [this](const auto& claim) { OnAcceptReward(claim); }, [this] { SetClaiming(false); });
}

void DailyRewardsPanelController::OnAcceptReward(const dailyReward::ResponseDailyRewardDto& claim) {
    SetClaiming(false);
    if (claim.has_prize()) {
        ReportDayLevel(Services().Resolve<platform::Push>(), GetSelectedDay(*_client));
        AddPrize(claim, *_player, Signals(), WorldPosition());
        AddDollarReward(claim, *_player, Signals());
        ShowDays(claim.dailyreward().daylevel(), false);
    }
    if (auto* map = Services().Resolve<engine::SceneManager>().SceneServices().TryResolve<core::PathMapSwitches>()) {
        *map = {.ScrollingEnabled = true, .IsClickEnabled = true};
    }
    Signals().Fire(core::ShowScretchPopupSignal{.isScretchPopupActive = false});
    Signals().Fire(core::BlockScrollingMap{.isBlockScrolling = false});
}

// One claim at a time, unless it goes unanswered.
void DailyRewardsPanelController::SetClaiming(bool claiming) {
    for (const DailyRewardItemController* row : Rows()) {
        row->CollectButton().SetInteractable(!claiming);
    }
    _patience.Renew();
    if (claiming) {
        engine::After(_patience, core::WaitingCover::kPatience, [this] { SetClaiming(false); });
    }
}

}  // namespace meta
