/*
 * Draws a level's gift from the backend and brings it to the player. A cash prize is confirmed
 * with a second request before it is shown, other prizes are booked at once, and a failed draw
 * becomes a gift without a prize. These paths meet in Show, which either opens the popup and
 * counts the prize on collecting, or counts it straight away if the player has left. The Draw
 * record travels through every callback in place of shared fields.
 */
#include "meta/popups/gift/LevelGiftDraw.h"

#include "core/Money.h"

namespace meta {

using core::SoundsNames;
using core::TypeCurrency;

// Each draw keeps the level it was won on: an answer can come after the next win has begun its own draw.
void LevelGiftDraw::OnShowScratch(const core::LevelData& level, engine::LifetimeRef stay, engine::Action onAnswered) {
    // The number of answers taken is read before the request goes, so that the booking can later
    // be set against balances that arrived in between.
    const Draw draw{std::make_shared<const core::LevelData>(level.Clone()), std::move(stay), std::move(onAnswered),
                    _playerController->BalancesTaken()};
    _client->GetScratchCard(
        Life(), [this, draw](const auto& data) { OnLoadedScratchCard(data, draw); },
        [this, draw] { FailScratchLoad(draw); });
}

void LevelGiftDraw::OnLoadedScratchCard(const scratchCard::ResponseScratchCardDto& data, const Draw& draw) {
    const int amount = data.amount();
    // An amount below 1 means no gift: no popup opens and nothing is booked, but the caller still
    // hears that the draw is over.
    if (amount < 1) {
        engine::Invoke(draw.onAnswered);
        return;
    }
    const auto currency = static_cast<TypeCurrency>(data.currency());
    if (currency == TypeCurrency::REAL_CURRENCY) {
        ConfirmCash(Wrap(currency, core::FormatCents(amount), *draw.level, amount), draw);
        return;
    }
    _playerController->TakeBooking();
    Show(Wrap(currency, std::to_string(amount), *draw.level, amount),
         core::PrizeBookedOver(currency, amount, draw.taken), draw);
}

void LevelGiftDraw::FailScratchLoad(const Draw& draw) {
    Show(Wrap(TypeCurrency::EMPTY, "", *draw.level, 0), {}, draw);
}

// Gift and draw come by value because the coroutine goes on using them after it has been
// suspended.
engine::Task<> LevelGiftDraw::ConfirmCash(Gift gift, Draw draw) {
    // The wait for the sound is skipped once the player has left, but the confirmation is sent
    // either way.
    if (draw.stay.Alive()) {
        co_await _musicManager->PlaySoundAsync(SoundsNames::WinScreenCashWin);
    }
    _client->ScratchConfirm(Life(), [this, gift, draw](const auto& data) { OnConfirmedScratchcard(data, gift, draw); });
}

void LevelGiftDraw::OnConfirmedScratchcard(const scratchCard::ResponseUserBalanceDto& data, const Gift& model,
                                           const Draw& draw) {
    Show(model, {.currency = TypeCurrency::REAL_CURRENCY, .amount = model->income, .balance = data.balancereal()},
         draw);
}

LevelGiftDraw::Gift LevelGiftDraw::Wrap(TypeCurrency currency, std::string display, const core::LevelData& level,
                                        int amount) {
    return std::make_shared<LevelCongratulationPopupModel>(currency, std::move(display), level.Clone(), amount);
}

// A gift may lie unopened while a video pays, so the balances are read anew when it is collected. That also brings in a
// prize whose answer was lost.
void LevelGiftDraw::Show(const Gift& gift, const core::BookedPrize& prize, const Draw& draw) {
    const auto count = Life().Guard([this, prize] {
        core::AddBookedPrize(*_playerController, prize);
        core::ReloadBalances(*_client, *_playerController);
    });
    if (!draw.stay.Alive()) {
        count();
        engine::Invoke(draw.onAnswered);
        return;
    }
    // The callback must be on the gift before the popup is shown, since closing the popup is what
    // invokes it.
    gift->CollectCallBack = count;
    _musicManager->PlaySound(SoundsNames::WinScreenGpWin);
    _popupManager->ShowPopup(core::PopupNames::LEVEL_CONGRATULATION_GIFT, gift);
    engine::Invoke(draw.onAnswered);
}

}  // namespace meta
