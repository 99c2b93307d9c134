#include "play/boosters/RightButtonsPanelView.h"

#include <array>

#include "core/Scene.h"
#include "core/popups/PopupManager.h"
#include "core/popups/models/DailyBonusModels.h"

namespace play {
namespace {

// A new player is left in peace until then.
constexpr int kFirstDailyBonusLevel = 5;
constexpr engine::Seconds kWinLookTime{0.2};

}  // namespace

void RightButtonsPanelView::Start() {
    BoosterButtonsView::Start();
    _dailyChallengeButton->OnClick(Life(), [this] { OnClickDailyChallengeButton(); });
    // The gateway keeps the tiers, so that the daily challenge has them at once.
    _client->GetTiersSettings();
    _client->GetDailyRewardInfo(Life(), [this](const auto&) { OnDailyRewardInfoLoaded(); });
}

void RightButtonsPanelView::SetButtonsState(bool value) {
    BoosterButtonsView::SetButtonsState(value);
    _dailyChallengeButton->SetInteractable(value);
}

void RightButtonsPanelView::OnClickDailyChallengeButton() {
    PlaySound(core::SoundsNames::MenuButtonClick);
    _dailyChallengeButton->SetInteractable(false);
    Services().Resolve<engine::SceneManager>().LoadScene(core::Scene::DailyChallenge);
}

void RightButtonsPanelView::OnDailyRewardInfoLoaded() {
    _client->GetDailyRewardProgress(Life(), [this](const auto& progress) { OnLoadedDailyProgress(progress); });
}

void RightButtonsPanelView::OnLoadedDailyProgress(const dailyReward::DailyRewardProgressDto& progress) {
    if (!progress.isavailableprize()) {
        return;
    }
    if (progress.dailyreward().daylevel() != 0 || _crosswordManager->CurrentLevel() >= kFirstDailyBonusLevel) {
        ShowDailyRewardPopUp();
    } else {
        _crosswordManager->OnCompleteInitLevel().Subscribe(Life(), [this] { OnLevelInited(); });
    }
}

void RightButtonsPanelView::OnLevelInited() {
    if (_crosswordManager->CurrentLevel() == kFirstDailyBonusLevel) {
        ShowDailyRewardPopUp();
    }
}

// A bonus that comes during a win waits until the next level is uncovered: over the win it would be covered in turn by
// the gift, and the player would collect it unseen or not at all.
engine::Task<> RightButtonsPanelView::ShowDailyRewardPopUp() {
    while (IsWinUnderWay()) {
        co_await engine::Delay(kWinLookTime);
    }
    co_await Services().Resolve<core::PopupManager>().ShowPopup(core::PopupNames::DAILY_BONUS_POUP,
                                                                std::make_shared<core::DailyBonusPopupModel>());
}

bool RightButtonsPanelView::IsWinUnderWay() const {
    using core::PopupNames;
    const auto& popups = Services().Resolve<core::PopupManager>();
    // A level that is not built yet has no words, and so counts as solved, but no win is under way on it.
    return (_crosswordManager->HasLevel() && _crosswordManager->CheckCompleteLevel()) ||
           std::ranges::any_of(std::array{PopupNames::SKY_BG_POPUP, PopupNames::WIN_POPUP,
                                          PopupNames::LEVEL_CONGRATULATION_GIFT, PopupNames::PLANE_FLY_POUP},
                               [&popups](PopupNames name) { return popups.IsOpen(name); });
}

}  // namespace play
