#include "meta/popups/gift/LevelGiftDraw.h"

#include "core/Money.h"

namespace meta {

using core::SoundsNames;
using core::TypeCurrency;

void LevelGiftDraw::OnShowScratch(const core::LevelData& level) {
    _level = level.Clone();
    _client->GetScratchCard(
        Life(), [this](const auto& data) { OnLoadedScratchCard(data); }, [this] { FailScratchLoad(); });
}

void LevelGiftDraw::OnLoadedScratchCard(const scratchCard::ResponseScratchCardDto& data) {
    const int amount = data.amount();
    if (amount < 1) {
        return;
    }
    const auto currency = static_cast<TypeCurrency>(data.currency());
    if (currency == TypeCurrency::REAL_CURRENCY) {
        ConfirmCash(Wrap(currency, core::FormatCents(amount), amount));
        return;
    }
    _musicManager->PlaySound(SoundsNames::WinScreenGpWin);
    Show(Wrap(currency, std::to_string(amount), amount),
         core::BookedPrize::From(data, currency, amount, *_playerController));
}

void LevelGiftDraw::FailScratchLoad() {
    _musicManager->PlaySound(SoundsNames::WinScreenGpWin);
    Show(Wrap(TypeCurrency::EMPTY, "", 0), {});
}

engine::Task<> LevelGiftDraw::ConfirmCash(Gift gift) {
    co_await _musicManager->PlaySoundAsync(SoundsNames::WinScreenCashWin);
    co_await _musicManager->PlaySoundAsync(SoundsNames::WinScreenGpWin);
    _client->ScratchConfirm(Life(), [this, gift](const auto& data) { OnConfirmedScratchcard(data, gift); });
}

void LevelGiftDraw::OnConfirmedScratchcard(const scratchCard::ResponseUserBalanceDto& data, const Gift& model) {
    Show(model, {.currency = TypeCurrency::REAL_CURRENCY, .amount = model->income, .balance = data.balancereal()});
}

LevelGiftDraw::Gift LevelGiftDraw::Wrap(TypeCurrency currency, std::string display, int amount) const {
    return std::make_shared<LevelCongratulationPopupModel>(currency, std::move(display), _level.Clone(), amount);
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
