#include "play/boosters/RightButtonsPanelView.h"

#include "core/Scene.h"
#include "core/popups/PopupManager.h"
#include "core/popups/models/DailyBonusModels.h"

namespace play {
namespace {

// A new player is left in peace until then.
constexpr int kFirstDailyBonusLevel = 5;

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

void RightButtonsPanelView::OnLevelInited() const {
    if (_crosswordManager->CurrentLevel() == kFirstDailyBonusLevel) {
        ShowDailyRewardPopUp();
    }
}

void RightButtonsPanelView::ShowDailyRewardPopUp() const {
    Services().Resolve<core::PopupManager>().ShowPopup(core::PopupNames::DAILY_BONUS_POUP,
                                                       std::make_shared<core::DailyBonusPopupModel>());
}

}  // namespace play
