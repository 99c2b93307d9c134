#include "meta/popups/gift/LevelGiftDraw.h"

#include "core/Money.h"

namespace meta {

using core::SoundsNames;
using core::TypeCurrency;

void LevelGiftDraw::OnShowScratch(const engine::LifetimeRef& win, const core::LevelData& level) {
    _win = win;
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
    } else {
        ShowBookedGift(Wrap(currency, std::to_string(amount), amount));
    }
}

// The balances are read again once it is collected, so that its hearts or boosters can be used at once.
void LevelGiftDraw::ShowBookedGift(const Gift& gift) {
    gift->CollectCallBack = [this] {
        _client->GetBalance(Life(), [this](const auto& balances) { _playerController->SetBalances(balances); });
    };
    _musicManager->PlaySound(SoundsNames::WinScreenGpWin);
    Show(gift);
}

void LevelGiftDraw::FailScratchLoad() {
    _musicManager->PlaySound(SoundsNames::WinScreenGpWin);
    Show(Wrap(TypeCurrency::EMPTY, "", 0));
}

engine::Task<> LevelGiftDraw::ConfirmCash(Gift gift) {
    co_await _musicManager->PlaySoundAsync(SoundsNames::WinScreenCashWin);
    co_await _musicManager->PlaySoundAsync(SoundsNames::WinScreenGpWin);
    _client->ScratchConfirm(Life(), [this, gift](const auto& data) { OnConfirmedScratchcard(data, gift); });
}

void LevelGiftDraw::OnConfirmedScratchcard(const scratchCard::ResponseUserBalanceDto& data, const Gift& model) {
    model->CollectCallBack = [this, data, win = _win] {
        _playerController->SetRealMoneyValue(data.balancereal());
        // Once the next level has started, the other balances of this answer are out of date.
        if (win.Alive()) {
            _playerController->SetCoinsValue(data.balancecoin());
            _playerController->SetHeartValue(data.balanceheart());
            _playerController->SetGPValue(data.balancegp());
        }
    };
    Show(model);
}

LevelGiftDraw::Gift LevelGiftDraw::Wrap(TypeCurrency currency, std::string display, int amount) const {
    return std::make_shared<LevelCongratulationPopupModel>(currency, std::move(display), _level.Clone(), amount);
}

void LevelGiftDraw::Show(const Gift& gift) {
    _popupManager->ShowPopup(core::PopupNames::LEVEL_CONGRATULATION_GIFT, gift);
}

}  // namespace meta
