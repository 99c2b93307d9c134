#include "play/level/GameManager.h"

#include <array>

#include "core/Scene.h"
#include "core/map/MapDataHolder.h"
#include "core/player/FinishedGame.h"
#include "core/popups/Patience.h"
#include "core/popups/models/WinModels.h"
#include "core/settings/BalanceSettings.h"
#include "platform/Attribution.h"
#include "platform/Push.h"

namespace play {
namespace {

using core::PlayerController;

constexpr std::array kMilestones{5, 10, 20, 30, 40, 50};
constexpr engine::Seconds kDollarTime{3};
constexpr engine::Seconds kPauseAfterDollars{0.5};

// A balance of zero in the answer leaves the one on screen as it is.
void OnUpdatedBalance(PlayerController& player, const balance::ResponseUserBalanceDto& answer) {
    for (const auto& [set, value] : {
             std::pair{&PlayerController::SetGPValue, answer.balancegp()},
             std::pair{&PlayerController::SetCoinsValue, answer.balancecoin()},
             std::pair{&PlayerController::SetHeartValue, answer.balanceheart()},
             std::pair{&PlayerController::SetRealMoneyValue, answer.balancereal()},
             std::pair{&PlayerController::SetPendingCoinsValue, answer.balancepiggybank()},
         }) {
        if (value > 0) {
            (player.*set)(value);
        }
    }
}

}  // namespace

void GameManager::Awake() {
    BaseGameManager::Awake();
    _player->GetPlayerModel().MapLevel().Subscribe(Life(), [this](int level) { OnChangePlayerLevel(level); });
}

void GameManager::OnChangeGameScreenSettings(const core::ChangeGameScreenSignal& settings) {
    _topPanel->SetActive(!settings.HideAllControls);
    BaseGameManager::OnChangeGameScreenSettings(settings);
}

void GameManager::OnChangePlayerLevel(int levelValue) {
    // A login from a popup over the level has brought an account without progress, and the map comes next.
    if (levelValue < 1) {
        return;
    }
    BlockScreenPanel(false);
    ShowLine(true);
    if (const core::CityData* city = Services().Resolve<core::MapDataHolder>().TryGetCityDataByLevel(levelValue)) {
        _background->SetSource(city->BackgroundReference);
        _background->WhenDrawn().Then(Life(), [this] { _loadingScreenView->SetActive(false); });
    }
}

void GameManager::OnCompleteLevel() {
    ReportCompletion(_crosswordManager->CurrentLevel());
    Celebrate();
}

void GameManager::ReportCompletion(int level) const {
    auto& attribution = Services().Resolve<platform::Attribution>();
    const platform::Attribution::Parameters parameters{{"af_level", std::to_string(level)}};
    attribution.SendEvent("af_complete_level", parameters);
    if (std::ranges::count(kMilestones, level) > 0) {
        attribution.SendEvent(fmt::format("af_complete_level_{}", level), parameters);
    }
}

engine::Task<> GameManager::Celebrate() {
    co_await LettersWinAnimation();
    co_await ShowDollars();
    co_await engine::Delay(kPauseAfterDollars);
    co_await GpFlightsLanded();

    const int level = _crosswordManager->CurrentLevel();
    if (level >= _crosswordManager->GetMaxLevelNumber()) {
        FinishGame(level);
    } else if (_player->GetLevel() < level) {
        CountLevel(level);
    } else {
        CrosswordManager::ForgetBoughtCells(Services().Resolve<engine::Preferences>(), _player->GetUserId(), level);
        ShowWinPopup(level);
    }
}

// The backend never counts the last level, and there is no next one to prepare: the map says that every level is
// solved. No popup collects what the level has paid, so the balances are read.
void GameManager::FinishGame(int level) {
    CrosswordManager::ForgetBoughtCells(Services().Resolve<engine::Preferences>(), _player->GetUserId(), level);
    Services().Resolve<core::FinishedGame>().Finish();
    UpdateBalance();
    ReturnToMap();
}

engine::Task<> GameManager::ShowDollars() {
    // The loop also stops if the screen is left in the middle of it.
    const engine::Lifetime sounding(Life());
    engine::LifetimeRef(sounding).OnEnd([&music = Music()] { music.StopSound(); }).Keep();
    co_await Music().PlaySoundWithLoopAsync(core::SoundsNames::DollarAnimation);
    _dollarAnimation->SetActive(true);
    co_await engine::Delay(kDollarTime);
    _dollarAnimation->SetActive(false);
}

// If the level cannot be counted its words are still on the backend, and the cells that were bought on it are still
// saved, so entering it again completes it.
void GameManager::CountLevel(int level) {
    const core::Patience patience(Life(), _client->AccountLife(), [this] { ReturnToMap(); });
    const auto onCounted = [this, patience, level, &player = *_player, account = _player->GetUserId(),
                            &preferences = Services().Resolve<engine::Preferences>()] {
        CrosswordManager::ForgetBoughtCells(preferences, account, level);
        if (!patience.IsOver()) {
            patience.End();
            OnLevelUpSuccess(level);
        } else {
            // The player has gone without the popups, but the next level is theirs.
            player.SetLevel(std::max(player.GetLevel(), level));
            player.SetMaxGameLevel(std::max(player.GetMaxGameLevel(), level + 1));
        }
    };
    _client->IncrementLevelCounter(_player->Life(), onCounted, patience.OnFailure());
}

void GameManager::OnLevelUpSuccess(int level) {
    auto& push = Services().Resolve<platform::Push>();
    push.PostEvent("GeniusPointsBalance", {{"level", level + 1}, {"gp", _player->GetGPValue()}});
    push.SetIntTag("GeniusPointBalance", _player->GetGPValue());
    ShowWinPopup(level);
}

engine::Task<> GameManager::ShowWinPopup(int level) {
    const int reward = Services().Resolve<core::BalanceSettings>().GetCompleteLevelReward();
    const auto model = std::make_shared<core::WinLevelPopupModel>(
        reward, level, _crosswordManager->CurrentLevelData().Clone(), Life().Guard([this] { UpdateBalance(); }));
    co_await _popupManager->ShowPopup(core::PopupNames::SKY_BG_POPUP, std::make_shared<core::SkyBgModel>());
    co_await _popupManager->ShowPopup(core::PopupNames::WIN_POPUP, model);
    // The popups only begin to show here, and the next level's title and board would show through the fading sky.
    co_await _popupManager->Entered(core::PopupNames::SKY_BG_POPUP);

    // Not before the popup has begun: it tells a first completion from a replay by the levels as they were.
    _player->SetMapLevel(level + 1);
    if (_player->GetLevel() < level) {
        _player->NextLevel();
    }
    _crosswordManager->InitNextLevel();
}

void GameManager::UpdateBalance() {
    _client->GetBalance(_player->Life(),
                        [&player = *_player](const auto& answer) { OnUpdatedBalance(player, answer); });
}

void GameManager::ReturnToMap() const {
    Services().Resolve<engine::SceneManager>().LoadScene(core::Scene::WorldMap);
}

}  // namespace play
