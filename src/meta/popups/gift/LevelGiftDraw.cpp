#include "meta/popups/gift/LevelGiftDraw.h"

#include "core/Money.h"

namespace meta {

using core::SoundsNames;
using core::TypeCurrency;

// Each draw keeps the level it was won on: an answer can come after the next win has begun its own draw.
void LevelGiftDraw::OnShowScratch(const core::LevelData& level) {
    const auto won = std::make_shared<const core::LevelData>(level.Clone());
    _client->GetScratchCard(
        Life(), [this, won](const auto& data) { OnLoadedScratchCard(data, won); },
        [this, won] { FailScratchLoad(won); });
}

void LevelGiftDraw::OnLoadedScratchCard(const scratchCard::ResponseScratchCardDto& data, const Level& level) {
    const int amount = data.amount();
    if (amount < 1) {
        return;
    }
    const auto currency = static_cast<TypeCurrency>(data.currency());
    if (currency == TypeCurrency::REAL_CURRENCY) {
        ConfirmCash(Wrap(currency, core::FormatCents(amount), *level, amount));
        return;
    }
    _musicManager->PlaySound(SoundsNames::WinScreenGpWin);
    Show(Wrap(currency, std::to_string(amount), *level, amount),
         core::BookedPrize::From(currency, amount, *_playerController));
}

void LevelGiftDraw::FailScratchLoad(const Level& level) {
    _musicManager->PlaySound(SoundsNames::WinScreenGpWin);
    Show(Wrap(TypeCurrency::EMPTY, "", *level, 0), {});
}

engine::Task<> LevelGiftDraw::ConfirmCash(Gift gift) {
    co_await _musicManager->PlaySoundAsync(SoundsNames::WinScreenCashWin);
    co_await _musicManager->PlaySoundAsync(SoundsNames::WinScreenGpWin);
    _client->ScratchConfirm(Life(), [this, gift](const auto& data) { OnConfirmedScratchcard(data, gift); });
}

void LevelGiftDraw::OnConfirmedScratchcard(const scratchCard::ResponseUserBalanceDto& data, const Gift& model) {
    Show(model, {.currency = TypeCurrency::REAL_CURRENCY, .amount = model->income, .balance = data.balancereal()});
}

LevelGiftDraw::Gift LevelGiftDraw::Wrap(TypeCurrency currency, std::string display, const core::LevelData& level,
                                        int amount) {
    return std::make_shared<LevelCongratulationPopupModel>(currency, std::move(display), level.Clone(), amount);
}

// A gift may lie unopened while a video pays or the next level starts, so the balances are read anew when it is
// collected. That also brings in a prize whose answer was lost.
void LevelGiftDraw::Show(const Gift& gift, const core::BookedPrize& prize) {
    gift->CollectCallBack = Life().Guard([this, prize] {
        core::AddBookedPrize(*_playerController, prize);
        core::ReloadBalances(*_client, *_playerController);
    });
    _popupManager->ShowPopup(core::PopupNames::LEVEL_CONGRATULATION_GIFT, gift);
}

}  // namespace meta
