/*
 * Shows the genius points and chooses what a tap opens: the tutorial popup while the preference
 * key is absent, and the conversion popup once the tutorial's button has stored it. The play
 * screen's counter also answers each flight signal with an end signal, whereas the map's only
 * plays the flight.
 */
#include "hud/counters/GPPanelController.h"

#include "core/popups/models/CashOutModels.h"

namespace hud {
namespace {

engine::Task<> OfferConversion(core::PopupManager& popups, const core::PlayerController& player) {
    return popups.ShowPopup(core::PopupNames::CHOOSE_PAYMENT_GP_POPUP,
                            std::make_shared<core::ChoosePaymentMethodGeniusPointsModel>(player.GetGPValue()));
}

// It works on the run's services, because the popup can outlast the screen whose counter opened it.
void OnClickRichButton(const engine::Container& services) {
    auto& popups = services.Resolve<core::PopupManager>();
    auto& preferences = services.Resolve<engine::Preferences>();
    services.Resolve<core::MusicManager>().PlaySound(core::SoundsNames::MenuButtonClick);
    popups.HidePopup(core::PopupNames::GENIUS_POINTS_TUTORIALS_POPUP);
    OfferConversion(popups, services.Resolve<core::PlayerController>());
    // Storing the key is what makes OpenGpPopup skip the tutorial from now on. Closing the
    // tutorial without this button leaves the key unset, so the next tap explains again.
    preferences.SetInt(GpCounterController::PopUpKey, 0);
    preferences.Save();
}

}  // namespace

void GpCounterController::Start() {
    Player().GetPlayerModel().GP().Subscribe(Life(), [this](int points) { ChangeGPCount(points); });
}

engine::Task<> GpCounterController::OpenGpPopup() {
    if (_preferences->HasKey(PopUpKey)) {
        Music().PlaySound(core::SoundsNames::MenuButtonClick);
        return OfferConversion(Popups(), Player());
    }
    auto tutorial = std::make_shared<core::GeniusPointsTutorialPopupModel>();
    // The callback captures the root container and not this counter, which may be gone by the time
    // the button is tapped.
    tutorial->OnClickRichButtonCallback = [&services = Services().Root()] { OnClickRichButton(services); };
    return Popups().ShowPopup(core::PopupNames::GENIUS_POINTS_TUTORIALS_POPUP, std::move(tutorial));
}

engine::Task<> GpCounterController::AnimationFlyGp(const core::GpFlyAnimationSignal& signal) {
    _animationController->AnimationStart(signal.StartPositionInWorldCoordinate);
    return Music().PlaySoundAsync(core::SoundsNames::GpBalanceUpdated);
}

void GPPanelController::Start() {
    GpCounterController::Start();
    // This does not use OnFlight, which drops signals while the counter is hidden: the end signal
    // has to follow even then. FlyAndAnnounce takes the signal by value, because it still runs
    // after this handler has returned.
    Signals().Subscribe<core::GpFlyAnimationSignal>(Life(), [this](const auto& signal) { FlyAndAnnounce(signal); });
}

// Neither a hidden counter nor a missing sound may keep the level waiting.
engine::Task<> GPPanelController::FlyAndAnnounce(core::GpFlyAnimationSignal signal) {
    try {
        if (IsActive()) {
            co_await AnimationFlyGp(signal);
        }
    } catch (const std::exception&) {
        // The error is logged and goes no further, so control still reaches the end signal below.
        engine::Log::Unhandled(std::current_exception());
    }
    // Whoever fired the signal may begin to listen only afterwards.
    co_await engine::Delay(0s);
    Signals().Fire(core::GpFlyAnimationEndSignal{});
}

void MapGPPanelController::Start() {
    GpCounterController::Start();
    OnFlight<core::GpFlyAnimationSignal>([this](const auto& signal) { AnimationFlyGp(signal); });
}

}  // namespace hud
