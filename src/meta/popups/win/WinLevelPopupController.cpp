/*
 * Runs the win popup from the finished level to the way out. Init fills the model, renews two
 * lifetimes and wires the handlers; Show starts Celebrate, which plays the headline, then the
 * chest or the next button, and then draws a gift that is due. _offer lives until the reward is
 * claimed or the popup is left, and _stay until the player moves on, so callbacks that come late
 * can tell whether they still matter. The model's isShowReward marks an unclaimed reward:
 * ClaimReward clears it, and the purchase and map handlers read it.
 */
#include "meta/popups/win/WinLevelPopupController.h"

#include "core/Money.h"
#include "core/popups/models/StoreModels.h"
#include "core/services/PurchaserManager.h"
#include "core/services/RewardedVideo.h"
#include "core/signals/Signals.h"

namespace meta {
namespace {

using core::SoundsNames;

constexpr int kDoubled = 2;
// The wait before the map when no coins have to fly first.
constexpr engine::Seconds kLeastDelayBeforeMap = 0.01s;
// For the gift's draw to be answered, while the ways on wait for it.
constexpr engine::Seconds kGiftPatience = 2s;

}  // namespace

void WinLevelPopupController::Init(std::shared_ptr<core::BasePopupModel> baseModel) {
    _model = ModelAs<core::WinLevelPopupModel>(baseModel);
    _offer.Renew();
    _stay.Renew();
    // Must come before the reward is decided and the view is set up, since both use the progress
    // that it writes to the model.
    SetProgressData();
    SetHandlers();
    _coinsPanel->Init(_playerController->GetCoinsValue());

    const int level = _model->completedLevel;
    const int playerLevel = _playerController->GetLevel();
    _model->isShowInterstitial = true;
    _model->isShowReward = OffersCoinReward(level, _model->maxProgressSteps, playerLevel);
    _isShowScratchCard = IsGiftDue(level, playerLevel, _playerController->GetMapLevel());
    LogLevels("");
    _view->Init(_model);
    _view->OpenWaysOn(!_isShowScratchCard);

    _adsManager->ShowBannerIfAllowed();
    _celebration->OnChestOpened().Subscribe(
        Showing(), [this] { _musicManager->PlaySound(SoundsNames::ClampRewardLevelCompleted); });
    // The level's own counter lies behind the sky, so a gift of coins flies to this one.
    Signals().Subscribe<core::CoinsFlyAnimationSignal>(Showing(),
                                                       [this](const auto& signal) { FlyToCounter(signal.coins, 1); });
    Services().Resolve<core::PurchaserManager>().OnPurchaseBooked().Subscribe(
        Showing(), [this](const core::PurchaseData& /*purchase*/) { OnPurchaseBooked(); });
    ReportCompletion();
}

void WinLevelPopupController::Show() {
    // The look is reset before the popup becomes active, so that the last showing's end state is
    // not seen.
    _celebration->PresettingAnimation();
    SetActive(true);
    Celebrate(Showing());
}

void WinLevelPopupController::Hide() {
    // Ending both lifetimes here keeps a late video or gift answer from touching a popup that is
    // on its way out.
    _offer.End();
    _stay.End();
    _celebration->FadeOut(Transition()).Then(Transition(), [this] { SetActive(false); });
}

// A level that is not on the map counts as a city of its own.
void WinLevelPopupController::SetProgressData() {
    const int level = _model->completedLevel;
    const core::CityData* city = _mapDataHolder->TryGetCityDataByLevel(level);
    const core::CountryData* nextCountry = _mapDataHolder->TryGetNextLevelInNewCountry(level);
    _model->maxProgressSteps = city ? city->LevelsCount : 1;
    _model->currentProgressSteps = city ? city->CurrentStepProgressInCity(level) : 1;
    _model->countryName = nextCountry ? nextCountry->CountryName : "";
    _exits->Init(_model, _mapDataHolder->TryGetCountryByLevel(level), nextCountry);
}

void WinLevelPopupController::SetHandlers() {
    SetClaimHandlers();
    _model->onClickErnMoreGP = [this] { OnClickErnMoreGp(); };
    _model->onClickNextLevelButton = [this] { return OnClickNextLevelButton(); };
    _model->onClickCloseToMapButton = [this] { OnClickCloseToMapButton(); };
}

// Kept apart from SetHandlers because a video that brings no reward has to restore just these two.
void WinLevelPopupController::SetClaimHandlers() {
    _model->onClickClaimRewardCallback = [this] { OnClickClaimRewardCallback(); };
    _model->onClickDoubleRewardCallback = [this] { OnClickDoubleRewardCallback(); };
}

void WinLevelPopupController::ClearClaimHandlers() {
    _model->onClickClaimRewardCallback = {};
    _model->onClickDoubleRewardCallback = {};
}

void WinLevelPopupController::ReportCompletion() {
    const int level = _model->completedLevel;
    _push->PostEvent("LevelCompletion", {{"level", level}});
    _push->SetIntTag("Level Completed", level);
    _push->SetIntTag("LevelsCompleted", level);
}

void WinLevelPopupController::LogLevels(std::string_view prefix) const {
    engine::Log::Info("{}level compl: {}; map level: {}; player level: {}", prefix, _model->completedLevel,
                      _playerController->GetMapLevel(), _playerController->GetLevel());
}

engine::Task<> WinLevelPopupController::Celebrate(engine::LifetimeRef showing) {
    co_await _celebration->ShowHeadline(showing);
    LogLevels("Show ");
    if (_model->isShowReward) {
        co_await _celebration->OpenChest(showing);
    } else if (engine::LifetimeRef(_offer).Alive()) {
        co_await _celebration->ShowNextButton(showing);
        LogLevels("Show ");
    }
    DrawGiftIfDue();
}

// The gift belongs to this win, so the ways on wait until it has been drawn and opens over this popup; a draw that is
// slow to answer frees them after a while. It is also drawn on the way out, should the way on have been open before.
void WinLevelPopupController::DrawGiftIfDue() {
    // The celebration and both ways out call this, and the exchange lets only the first call after
    // Init draw.
    if (!std::exchange(_isShowScratchCard, false)) {
        return;
    }
    const engine::LifetimeRef stay = _stay;
    const auto openWaysOn = stay.Guard([this] { _view->OpenWaysOn(true); });
    _giftDraw->OnShowScratch(_model->LevelData, stay, openWaysOn);
    // The answer and the timer share one callback, and a second call merely opens what is open. An
    // answer after 0.5 s opens the ways then; without one they open at 2 s.
    engine::After(stay, kGiftPatience, openWaysOn);
}

void WinLevelPopupController::OnClickClaimRewardCallback() {
    _musicManager->StopSound();
    _musicManager->PlaySound(SoundsNames::MenuButtonClick);
    // The claim runs first, and the flight time that it returns is how long the button swap waits.
    ActivateNextBtnAfterReward(ClaimReward(1));
}

// The backend has booked the plain reward with the level, so only the second one is credited here.
void WinLevelPopupController::OnClickDoubleRewardCallback() {
    _musicManager->StopSound();
    _musicManager->PlaySound(SoundsNames::MenuButtonClick);
    // With the handlers gone, a second tap while the video plays cannot claim again.
    ClearClaimHandlers();
    const int reward = _model->coinsReward.Value();
    // Shows the doubled sum ahead of the video: a reward of 40 reads 80, and goes back to 40 if
    // the video brings nothing.
    _view->OnChangeCoinsReward(core::SaturatingMultiply(reward, kDoubled));

    const engine::LifetimeRef offer = _offer;
    const auto onReward = [this, offer, reward] {
        _videoCredits->Credit(core::TypeCurrency::COIN_CURRENCY, reward);
        // The credit above is given even when the player has left, as the video was watched. The
        // flight and the new button need an offer that is still open; leaving for the map has
        // already claimed the plain reward.
        if (offer.Alive()) {
            ActivateNextBtnAfterReward(ClaimReward(kDoubled));
        }
    };
    // Guarded by the offer, so a late refusal cannot put claim handlers back after the reward is
    // gone or another level has been set up.
    const auto onNoReward = offer.Guard([this, reward] {
        _view->OnChangeCoinsReward(reward);
        SetClaimHandlers();
    });
    // Unlike every other video, this one is not reported to the backend.
    _adMediationManager->ShowRewardedAd(Life(), onReward, onNoReward);
    _playerController->ChangeTotalRewardedAdsSeenCount(1);
    _model->isShowInterstitial = false;
}

void WinLevelPopupController::OnClickErnMoreGp() {
    _musicManager->PlaySound(SoundsNames::MenuButtonClick);
    _view->HideErnGp();
    // The credit is tied to this controller's life and the return of the button to the showing, so
    // closing the popup does not cost the player the points.
    core::PlayRewardedVideo(
        Services(), Life(), [this] { _videoCredits->Credit(core::TypeCurrency::GP_CURRENCY, kGeniusPointsForVideo); },
        Showing().Guard([this] { _view->ShowErnGp(); }));
    _model->isShowInterstitial = false;
}

// The balances that come with a purchase hold the level's reward, which the counter shows only once it is claimed.
void WinLevelPopupController::OnPurchaseBooked() {
    const int unclaimed = _model->isShowReward ? _model->coinsReward.Value() : 0;
    // With a balance of 500 and 40 unclaimed the counter shows 460, and the claim then adds the
    // 40. The floor of 0 covers a balance smaller than the reward.
    _coinsPanel->Init(std::max(0, core::SaturatingSubtract(_playerController->GetCoinsValue(), unclaimed)));
}

engine::Seconds WinLevelPopupController::ClaimReward(int multiplierReward) {
    // Once the offer has ended, a video that finishes later still credits its coins but does not
    // claim a second time.
    _offer.End();
    ClearClaimHandlers();
    _model->isShowReward = false;
    return FlyToCounter(_model->coinsReward.Value(), multiplierReward);
}

// Returns the flight's length so that callers can hold back what follows. A reward of 40 with a
// multiplier of 2 adds 80 to the counter.
engine::Seconds WinLevelPopupController::FlyToCounter(int coins, int multiplier) {
    const engine::Seconds flightTime = _coinFlight->AnimationStart(_celebration->ClaimPosition(), multiplier);
    _coinsPanel->AddCoins(core::SaturatingMultiply(coins, multiplier));
    return flightTime;
}

void WinLevelPopupController::ActivateNextBtnAfterReward(engine::Seconds delay) {
    // The change of buttons is handed over as an action because it belongs between their shrinking
    // and their growing back.
    _celebration->ActivateNextBtnAfterReward(Showing(), delay, [this] { _view->ShowOnlyNextLevelButton(); });
}

engine::Task<> WinLevelPopupController::OnClickNextLevelButton() {
    _musicManager->PlaySound(SoundsNames::MenuButtonClick);
    DrawGiftIfDue();
    // Only a player with a heart leaves here. Otherwise _stay lives on, so a gift that is still
    // being drawn can open the ways on.
    if (_playerController->GetHeartValue() > 0) {
        _stay.End();
        _exits->NextLevel();
        co_return;
    }
    const auto hearts = std::make_shared<core::BuyHeartsPopupModel>();
    hearts->AdWatched = Showing().Guard([this] { _model->isShowInterstitial = false; });
    hearts->OnHaveHearts = Showing().Guard([this] {
        // The map handler empties this callback, so hearts that arrive after the player has chosen
        // the map do not start a level.
        if (_model->onClickNextLevelButton) {
            OnBuyHeart();
        }
    });
    co_await _popupManager->ShowPopup(core::PopupNames::BUY_HEARTS_POUP, hearts);
}

void WinLevelPopupController::OnClickCloseToMapButton() {
    _musicManager->PlaySound(SoundsNames::MenuButtonClick);
    // Ended first, so that a video still under way cannot start a claim of its own beside the one
    // below.
    _offer.End();
    // Clearing both ways on makes further taps do nothing while the scene change is pending.
    _model->onClickCloseToMapButton = {};
    _model->onClickNextLevelButton = {};
    DrawGiftIfDue();
    _stay.End();

    engine::Seconds delay = kLeastDelayBeforeMap;
    // A reward left unclaimed is taken at its plain value, and the scene change waits for the
    // coins to land.
    if (_model->isShowReward) {
        delay = ClaimReward(1);
        _view->HideAllButtons();
    }
    _exits->LoadGameScene(delay);
}

}  // namespace meta
