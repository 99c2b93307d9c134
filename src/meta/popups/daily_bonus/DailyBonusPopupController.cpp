/*
 * Shows the calendar of daily rewards and claims today's. CollectCallback sends one claim at a
 * time, under a waiting cover and a Patience. An answer goes to OnAcceptReward, which closes the
 * calendar and opens the prize popup; a failure or too long a wait goes to OnClaimStalled, which
 * allows another press and brings out the close button.
 */
#include "meta/popups/daily_bonus/DailyBonusPopupController.h"

#include "core/popups/Patience.h"
#include "core/popups/WaitingCover.h"
#include "core/popups/models/DailyBonusModels.h"
#include "meta/popups/daily_bonus/DailyBonusItemController.h"
#include "meta/popups/daily_bonus/DailyRewardConfirmPopupController.h"

namespace meta {

void DailyBonusPopupView::Init(const core::Client& client, engine::Action collectCallback) {
    DailyBonusItemController::InitAll(*_days, client, GetSelectedDay(client));
    _collect->OnClick(Showing(), std::move(collectCallback));
    _closeButton->OnClick(Showing(), [this] { ClosePopup(); });
    // Hidden at each opening. This also disables the back key, since CanClose goes by whether this
    // button is active.
    _closeButton->SetActive(false);
}

void DailyBonusPopupController::OnUpdatedBalance(const dailyReward::ResponseUserBalanceDto& balances) {
    core::SetBalancesButBoosters(*_player, balances);
}

void DailyBonusPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    ModelAs<core::DailyBonusPopupModel>(baseModel);
    _collected = false;
    _view->Init(*_client, [this] { CollectCallback(); });
}

void DailyBonusPopupController::OnBackKey() {
    if (_view->CanClose()) {
        Close();
    }
}

void DailyBonusPopupController::CollectCallback() {
    // Reads and raises the flag in one step, so a second press during a claim does nothing.
    // OnClaimStalled lowers it again, and so does Init at the next showing.
    if (std::exchange(_collected, true)) {
        return;
    }
    // A claim answered after another login is booked in its own account's books and comes to no screen: the popup
    // is freed at once, as when the claim fails or outlasts the waiting.
    const core::Waiting waiting = Services().Resolve<core::WaitingCover>().ForAnswer();
    const core::Patience patience(Life(), _client->AccountLife(), [this, waiting] {
        waiting.End();
        OnClaimStalled();
    });
    // BalancesTaken is read as the claim is sent, not as the answer arrives, since other balances
    // may be taken in between. The callback holds copies of the cover and the wait, which have to
    // outlast this method.
    _client->GetDailyReward(
        Life(),
        [this, waiting, patience, taken = _player->BalancesTaken()](const dailyReward::ResponseDailyRewardDto& claim) {
            // Ended first, so that an answered claim cannot also run out of time and be treated as
            // stalled.
            patience.End();
            waiting.End();
            OnAcceptReward(claim, taken);
        },
        patience.OnFailure());
}

void DailyBonusPopupController::OnAcceptReward(const dailyReward::ResponseDailyRewardDto& claim, int takenAtClaim) {
    // The calendar closes even if the claim brought no prize; the reports and the next popup are
    // only for a claim with one.
    Close();
    if (!claim.has_prize()) {
        return;
    }
    const int dayLevel = claim.dailyreward().daylevel();
    ReportDayLevel(Services().Resolve<platform::Push>(), dayLevel);
    Services().Resolve<platform::Attribution>().SendEvent("af_accept_daily_bonus",
                                                          {{"af_date_a", std::to_string(dayLevel)}});
    // The claim is passed on whole with the count from its sending, because the prize is not yet
    // booked at this point.
    _popupManager->ShowPopup(core::PopupNames::DAILY_REWARD_CONFIRM_POPUP,
                             std::make_shared<DailyRewardConfirmPopupModel>(claim, *_player, takenAtClaim));
}

// Another press is safe: the backend pays a day once.
void DailyBonusPopupController::OnClaimStalled() {
    // Without this the collect button would stay dead, and closing would be the only thing left to
    // do.
    _collected = false;
    _view->AllowClosing();
}

}  // namespace meta
