/*
 * Reads and changes the player's balances, and handles cash-out tickets, purchases and the balance
 * settings. Requests go out through BackendLink::Ask, which needs a login; the callback forms pass
 * the task to Deliver, while the others return it and leave failures to whoever awaits it. Calls
 * that can move a balance also give Deliver the BalancesInDoubt action, because a failed call may
 * still have been booked. Heart changes and purchases are counted by MovingHearts as well.
 */
#include <optional>
#include <stdexcept>

#include "core/CurrencyNames.h"
#include "core/Money.h"
#include "core/PurchaseData.h"
#include "core/gateway/BackendLink.h"
#include "core/gateway/Client.h"
#include "engine/base/Log.h"

namespace core {
namespace {

using Balances = Rpcs<balance::BalanceService>;
using Rates = Rpcs<balance::CurrencyRateService>;
using Tickets = Rpcs<balance::TicketService>;
using Purchases = Rpcs<balance::InAppService>;
using Settings = Rpcs<balance::SettingsService>;

constexpr int kPurchaseType = 1;

// Nothing when the backend holds the token for another purchase already: booked before, to another account.
engine::Task<std::optional<balance::InAppDto>> AskToVerify(BackendLink& link, PurchaseData purchase) {
    // Thrown inside the coroutine, this becomes the task's failure and reaches onFailure, not the
    // code that called VerifyInApp. The purchase is taken by value because the caller's reference
    // may be gone while the coroutine is suspended.
    if (purchase.token.empty()) {
        throw std::invalid_argument("A purchase without a token cannot be verified");
    }
    balance::RequestVerifyInAppDto request;
    request.set_productid(purchase.itemId);
    request.set_purchasetoken(purchase.token);
    request.set_type(kPurchaseType);
    try {
        co_return co_await link.Ask(&Purchases::verifyInApp, request);
    } catch (const CallFailed& failed) {
        // Only ALREADY_EXISTS becomes an empty answer. Any other code is rethrown as the same
        // CallFailed, so the code and the kind of failure are kept for onFailure.
        if (failed.Code() != static_cast<int>(grpc::StatusCode::ALREADY_EXISTS)) {
            throw;
        }
    }
    co_return std::nullopt;
}

// The direction of a change is its reason's, so a negative amount is nonsense, and its absolute value may not fit.
engine::Task<balance::ResponseUserBalanceDto> AskToUpdate(BackendLink& link,
                                                          balance::RequestTransactionBalanceDto request, int amount) {
    // An amount of -5 fails the task before anything is sent; 0 passes.
    if (amount < 0) {
        throw std::invalid_argument(fmt::format("A change of {} is not sent: amounts are never negative", amount));
    }
    request.set_amount(amount);
    co_return co_await link.Ask(&Balances::update, request);
}

}  // namespace

void Client::UpdateBalance(Hearer life, TypeCurrency currency, TypeBalance typeBalance, int amount,
                           Callback<balance::ResponseUserBalanceDto> callback, OnFailure onFailure) {
    // REAL_CURRENCY is sent as the conversion currency even when nothing is converted. The method
    // 0 and the empty address would go out only with CURRENCY_CONVERT, so a conversion belongs in
    // the longer form.
    UpdateBalance(life, currency, typeBalance, amount, TypeCurrency::REAL_CURRENCY, {}, {}, callback, onFailure);
}

void Client::UpdateBalance(Hearer life, TypeCurrency currency, TypeBalance typeBalance, int amount,
                           TypeCurrency curencyConversable, int paymentMethod, const std::string& email,
                           Callback<balance::ResponseUserBalanceDto> callback, OnFailure onFailure) {
    balance::RequestTransactionBalanceDto request;
    request.set_currency(static_cast<int>(currency));
    request.set_type(static_cast<int>(typeBalance));
    request.set_currencyconversable(static_cast<int>(curencyConversable));
    if (typeBalance == TypeBalance::CURRENCY_CONVERT) {
        request.set_withdrawalmethod(paymentMethod);
        request.set_email(email);
    }
    engine::Task<balance::ResponseUserBalanceDto> call = AskToUpdate(*_link, request, amount);
    // Only heart changes are counted. With 3 sent and 0 out, this call makes it 4 and 1, and out
    // drops back to 0 whether the call is answered or throws.
    if (currency == TypeCurrency::HEART_CURRENCY) {
        call = MovingHearts(std::move(call));
    }
    Deliver(Life(), std::move(call), ReplyTo(life, callback, onFailure), BalancesInDoubt());
}

void Client::GetBalance(Hearer life, Callback<balance::ResponseUserBalanceDto> callback, OnFailure onFailure) {
    // Forwarding listens on the gateway's lifetime, so a failed reading raises _onBalancesUnread
    // even when the screen that asked is gone. If it is still there, its onFailure runs before the
    // event.
    Deliver(Life(), _link->Ask(&Balances::get),
            Forwarding(life, std::move(callback), std::move(onFailure), [this] { _onBalancesUnread.Raise(); }));
}

// Reads the profile stored by the last login, so the answers of UpdateBalance or GetBalance do not
// change it. For the four known currencies User() throws std::logic_error before the first login;
// any other value is logged and gives 0.
int Client::GetBalanceFromType(TypeCurrency type) const {
    switch (type) {
        case TypeCurrency::REAL_CURRENCY: return _link->User().balancereal();
        case TypeCurrency::COIN_CURRENCY: return _link->User().balancecoin();
        case TypeCurrency::HEART_CURRENCY: return _link->User().balanceheart();
        case TypeCurrency::GP_CURRENCY: return _link->User().balancegp();
        default: engine::Log::Error("NOT FOUND CURRENCY TYPE"); return 0;
    }
}

void Client::CheckPiggyBank(Hearer life, Callback<balance::ResponseCheckPiggyBank> callback, OnFailure onFailure) {
    Deliver(Life(), _link->Ask(&Balances::checkPiggyBank), ReplyTo(life, callback, onFailure));
}

void Client::SmashPiggyBank(Hearer life, Callback<balance::ResponseUserBalanceDto> callback, OnFailure onFailure) {
    // Unlike CheckPiggyBank, this changes a balance, so a lost answer leaves the shown amounts in
    // doubt.
    Deliver(Life(), _link->Ask(&Balances::smashPiggyBank), ReplyTo(life, callback, onFailure), BalancesInDoubt());
}

void Client::GetGenerateHeartRemainingTime(Hearer life,
                                           Callback<balance::ResponseGenerateHeartsRemainingTimeDto> callback,
                                           OnFailure onFailure) {
    Deliver(Life(), _link->Ask(&Balances::getGenerateHeartRemainingTime), ReplyTo(life, callback, onFailure));
}

void Client::GetCurrencyRate(Hearer life, TypeCurrency typeCurrency,
                             Callback<balance::ResponseCurrencyRatesDto> callback, OnFailure onFailure) {
    // The same request as the task form, with its outcome handed to callbacks and bound to the
    // account that is in now.
    Deliver(Life(), GetCurrencyRateAsync(typeCurrency), ReplyTo(life, callback, onFailure));
}

engine::Task<balance::ResponseCurrencyRatesDto> Client::GetCurrencyRateAsync(TypeCurrency typeCurrency) {
    balance::RequestGetCurrencyRateDto request;
    request.set_currencyconversable(static_cast<int>(typeCurrency));
    return _link->Ask(&Rates::get, request);
}

void Client::CreateCashOutTicket(Hearer life, TypeCurrency currency, int amount, int method, const std::string& email,
                                 Callback<balance::TicketDto> callback, OnFailure onFailure) {
    // The player's address stays out of the log.
    engine::Log::Info("Currency {} amount {} method {}", NameOf(currency), amount, method);
    balance::RequestCreateTicketDto request;
    request.set_currency(static_cast<int>(currency));
    request.set_amount(amount);
    request.set_method(method);
    request.set_email(email);
    // A failure does not prove that no ticket was made, hence BalancesInDoubt.
    Deliver(Life(), _link->Ask(&Tickets::create, request), ReplyTo(life, callback, onFailure), BalancesInDoubt());
}

engine::Task<balance::ResponseTicketDto> Client::GetRealMoneyTickets() {
    return _link->Ask(&Tickets::get);
}

void Client::VerifyInApp(Hearer life, const PurchaseData& purchase, Callback<balance::InAppDto> callback,
                         Action onBookedBefore, OnFailure onFailure) {
    // An empty answer means ALREADY_EXISTS. It counts as a success of the task, so onBookedBefore
    // runs and onFailure does not.
    const Callback<std::optional<balance::InAppDto>> onAnswer = [callback, onBookedBefore](const auto& answer) {
        answer ? engine::Invoke(callback, *answer) : engine::Invoke(onBookedBefore);
    };
    // Counted among the heart moves whatever the item is, as nothing here checks whether it brings
    // hearts.
    Deliver(Life(), MovingHearts(AskToVerify(*_link, purchase)), ReplyTo(life, onAnswer, onFailure), BalancesInDoubt());
}

engine::Task<balance::ResponseSettingsGetDto> Client::GetSettings() {
    // Only a successful answer is stored: if the call throws, the memory stays empty and the next
    // caller asks again. Calls made before the first answer arrives each send their own request.
    if (!_balanceSettings) {
        _balanceSettings = co_await _link->Ask(&Settings::getPublic);
    }
    co_return *_balanceSettings;
}

}  // namespace core
