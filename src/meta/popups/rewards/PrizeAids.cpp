/*
 * On a click, opens the congratulation popup and, after a pause, raises the displayed cash by the
 * same amount.
 */
#include "meta/popups/rewards/PrizeAids.h"

#include "core/Money.h"
#include "core/popups/models/WinModels.h"

namespace meta {
namespace {

constexpr engine::Seconds kUntilCashRises = 2s;

}  // namespace

void CongratulationMoneyInvok::Start() {
    _invoke->OnClick(Life(), [this] { Congratulate(); });
}

engine::Task<> CongratulationMoneyInvok::Congratulate() {
    _popupManager->ShowPopup(core::PopupNames::CONGRATULATION_POPUP,
                             std::make_shared<core::CongratulationPopupModel>(core::TypeCurrency::REAL_CURRENCY,
                                                                              _countsMoney.toStdString(), _count));
    // Suspends only this coroutine; the popup stays usable meanwhile.
    co_await engine::Delay(kUntilCashRises);
    // Reads the balance after the pause, so a change made meanwhile is kept. The addition
    // saturates instead of overflowing.
    _playerController->SetRealMoneyValue(core::SaturatingAdd(_playerController->GetRealMoneyValue(), _count));
}

}  // namespace meta
