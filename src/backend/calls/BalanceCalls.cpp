/*
 * Serves balances, payouts, hearts, the piggy bank, purchases and the public settings. The calls
 * that change something edit visit.books and then answer from it, mostly with a fresh snapshot of
 * all balances. Payouts of cash and conversions of genius points both end in OpenTicket, which
 * takes the amount from the balance and files a ticket. Purchases are also recorded in the ledger
 * under their token, which is how a repeated one is recognised.
 */
#include <string>
#include <utility>

#include <fmt/chrono.h>

#include "backend/calls/Routes.h"
#include "protocol/balance.pb.h"

namespace backend {
namespace {

using Snapshot = balance::ResponseUserBalanceDto;

// The reason codes of a transaction.
enum class Reason { PerLevel = 1, PerScratchCard, PerInApp, GenerateHeart, Convert = 10, Reduce, Withdrawal };

constexpr int kPayPal = 1;
constexpr int kAmazon = 2;
constexpr std::size_t kLongestEmail = 320;

// Shared by cash tickets and conversions, with the minimum given in the currency that is paid in.
// All checks come before the first change to the books.
void OpenTicket(Visit& visit, Prize payout, int minimum, int method, const std::string& email) {
    Require(payout.amount >= 0, Status::InvalidArgument, "An amount cannot be negative.");
    Require(method == kPayPal || method == kAmazon, Status::InvalidArgument, "There is no such payment method.");
    Require(!email.empty() && email.size() <= kLongestEmail, Status::InvalidArgument,
            "A payout needs an e-mail address.");
    Require(payout.amount >= minimum, Status::FailedPrecondition, "The amount is below the minimum.");
    // The amount leaves the balance when the ticket is opened, not when it is settled, so it
    // cannot be spent while the ticket waits.
    visit.books.balances.Debit(payout);
    // The ticket keeps the currency that was debited, so a conversion is filed in genius points.
    visit.books.tickets.push_back({payout.currency, payout.amount, method, email, Ticket::kOpen, visit.now});
}

void Convert(Visit& visit, const balance::RequestTransactionBalanceDto& request) {
    // The field currencyconversable is what the player gives and currency is what they want for
    // it.
    Require(CurrencyOfCode(request.currencyconversable()) == Currency::GeniusPoints &&
                CurrencyOfCode(request.currency()) == Currency::Cash,
            Status::InvalidArgument, "Only genius points are converted, and only into money.");
    // No cash is credited here. The converted points become an open ticket, as a withdrawal does.
    OpenTicket(visit, {Currency::GeniusPoints, request.amount()}, visit.rules.minPointsOut, request.withdrawalmethod(),
               request.email());
}

Snapshot GetBalance(Visit& visit, const balance::RequestGetBalanceDto&) {
    return visit.BalancesAs<Snapshot>();
}

// The client books only these. Scratch cards, purchases and hearts that grow are booked by the backend itself, and
// a withdrawal goes through a ticket or a conversion; real money and the premium currency are never the client's to
// credit. The rest of a credit, coins, hearts, genius points and boosters, rests on the client's word: the wire
// carries no proof of what earned it.
Snapshot UpdateBalance(Visit& visit, const balance::RequestTransactionBalanceDto& request) {
    const Prize change{CurrencyOfCode(request.currency()), request.amount()};
    // The cast accepts any number from the wire, and those without an enumerator reach the
    // default. The codes have a gap: GenerateHeart is 4, Convert 10, Reduce 11 and Withdrawal 12.
    switch (static_cast<Reason>(request.type())) {
        case Reason::PerLevel:
            Require(change.currency != Currency::Cash && change.currency != Currency::Premium, Status::PermissionDenied,
                    "This currency is not credited by the game.");
            visit.books.balances.Credit(change);
            break;
        // A debit may be in any currency that the code names, unlike the credit above.
        case Reason::Reduce: visit.books.balances.Debit(change); break;
        case Reason::Convert: Convert(visit, request); break;
        case Reason::PerScratchCard:
        case Reason::PerInApp:
        case Reason::GenerateHeart:
        case Reason::Withdrawal:
            throw Refusal(Status::PermissionDenied, "The backend books this type of transaction itself.");
        default: throw Refusal(Status::InvalidArgument, "There is no such type of transaction.");
    }
    return visit.BalancesAs<Snapshot>();
}

balance::ResponseGenerateHeartsRemainingTimeDto GetHeartTime(Visit& visit, const balance::JwtAuth&) {
    balance::ResponseGenerateHeartsRemainingTimeDto answer;
    answer.set_balanceheart(visit.books.balances.hearts);
    answer.set_maxbalanceheart(visit.rules.maxHearts);
    // The moment of the countdown on the backend's own clock, in UTC to the millisecond.
    answer.set_responsedate(fmt::format("{:%FT%T}Z", visit.now));
    // Without a heart growing there is no countdown, and the remaining time stays at its default
    // of 0. With 30 minutes per heart and 29 minutes 58.2 seconds gone, the remaining 1.8 seconds
    // are sent as 2.
    if (const auto since = visit.books.heartGrowingSince) {
        // Rounded up, so that the heart is there when the game's countdown ends.
        const auto remaining = ceil<std::chrono::seconds>(*since + visit.rules.timePerHeart - visit.now);
        answer.set_remainingtime(static_cast<int>(remaining.count()));
    }
    return answer;
}

balance::ResponseCheckPiggyBank CheckPiggyBank(Visit& visit, const balance::JwtAuth&) {
    balance::ResponseCheckPiggyBank answer;
    answer.set_ispiggybankfull(visit.IsPiggyBankFull());
    answer.set_maxamountpiggybank(visit.rules.piggyBankCapacity);
    return answer;
}

Snapshot SmashPiggyBank(Visit& visit, const balance::JwtAuth&) {
    Balances& balances = visit.books.balances;
    // The exchange empties the bank in the same step that reads it, so smashing it again credits 0
    // coins.
    balances.Credit({Currency::Coins, std::exchange(balances.piggyBank, 0)});
    return visit.BalancesAs<Snapshot>();
}

// Books the contents and records the token in one visit, so that the next call with this token
// finds the purchase. An unknown product is refused before anything is credited.
Purchase BookPurchase(Visit& visit, const std::string& productId, const std::string& token) {
    const auto product = visit.rules.products.find(productId);
    Require(product != visit.rules.products.end(), Status::InvalidArgument, "There is no such product.");
    for (const Prize content : product->second.contents) {
        visit.books.balances.Credit(content);
    }
    // The flag is only ever switched on here: a later product that leaves the ads alone must not
    // bring them back.
    visit.books.adsDisabled |= product->second.removesAds;
    return visit.ledger.AddPurchase(token, visit.account, productId);
}

// A purchase that is sent again, because its answer was lost, is answered again and not booked again.
balance::InAppDto VerifyInApp(Visit& visit, const balance::RequestVerifyInAppDto& request) {
    const std::string& token = request.purchasetoken();
    Require(!token.empty(), Status::InvalidArgument, "A purchase needs its token.");
    const auto known = visit.ledger.FindPurchase(token);
    // Only a token that the ledger does not know leads to a booking.
    const Purchase purchase = known ? *known : BookPurchase(visit, request.productid(), token);
    // A known token has to come from the same account and for the same product. Otherwise one
    // payment could be claimed by a second player or for a different product.
    Require(purchase.account == visit.account && purchase.product == request.productid(), Status::AlreadyExists,
            "The token belongs to another purchase.");

    balance::InAppDto answer;
    answer.set_id(purchase.id);
    answer.set_transactionid(purchase.id);
    answer.set_productid(purchase.product);
    answer.set_purchasetoken(token);
    return answer;
}

balance::ResponseSettingsGetDto GetSettings(Visit& visit, const balance::JwtAuth&) {
    balance::ResponseSettingsGetDto answer;
    // Each value is sent as text under its key. The cash minimum is in cents, as its key says.
    for (const auto& [key, value] :
         {std::pair("MIN_GP_OUT", visit.rules.minPointsOut), std::pair("MIN_CENTS_OUT", visit.rules.minCashOut)}) {
        balance::SettingsDto& setting = *answer.add_settings();
        // The row is already added when the size is read, so ids start at 1.
        setting.set_id(answer.settings_size());
        setting.set_key(key);
        setting.set_value(std::to_string(value));
    }
    answer.set_totalcount(answer.settings_size());
    return answer;
}

balance::ResponseCurrencyRatesDto GetRate(Visit& visit, const balance::RequestGetCurrencyRateDto& request) {
    balance::ResponseCurrencyRatesDto answer;
    // Genius points are the one currency with a rate. For another one the answer has no rows,
    // which is not an error.
    if (CurrencyOfCode(request.currencyconversable()) == Currency::GeniusPoints) {
        balance::CurrencyRateDto& rate = *answer.add_data();
        rate.set_currencyconversable(request.currencyconversable());
        rate.set_currencybase(static_cast<int>(Currency::Cash));
        rate.set_rate(visit.rules.pointsPerDollar);
    }
    return answer;
}

// A ticket has no stored id: its position gives it, so index 0 is ticket 1. The ids hold only as
// long as tickets are appended and none is removed or reordered.
balance::TicketDto TicketAt(const Visit& visit, std::size_t index) {
    const Ticket& ticket = visit.books.tickets[index];
    balance::TicketDto answer;
    answer.set_id(static_cast<int>(index) + 1);
    answer.set_target(visit.account);
    answer.set_amount(ticket.amount);
    answer.set_currency(static_cast<int>(ticket.currency));
    answer.set_status(ticket.status);
    answer.set_method(ticket.method);
    answer.set_email(ticket.email);
    answer.set_createdate(ticket.created.time_since_epoch().count());
    return answer;
}

balance::ResponseTicketDto GetTickets(Visit& visit, const balance::RequestGetTicketDto&) {
    balance::ResponseTicketDto answer;
    for (std::size_t index = 0; index < visit.books.tickets.size(); ++index) {
        *answer.add_data() = TicketAt(visit, index);
    }
    answer.set_totalcount(answer.data_size());
    return answer;
}

balance::TicketDto CreateTicket(Visit& visit, const balance::RequestCreateTicketDto& request) {
    Require(CurrencyOfCode(request.currency()) == Currency::Cash, Status::InvalidArgument, "Only money is cashed out.");
    // The minimum here is minCashOut, while a conversion is measured against minPointsOut.
    OpenTicket(visit, {Currency::Cash, request.amount()}, visit.rules.minCashOut, request.method(), request.email());
    // OpenTicket has just appended the ticket or thrown, so the last index exists and is the new
    // one.
    return TicketAt(visit, visit.books.tickets.size() - 1);
}

}  // namespace

void AddBalanceCalls(Routes& routes) {
    routes.Add(rpc::kGetBalance, GetBalance);
    routes.Add(rpc::kUpdateBalance, UpdateBalance);
    routes.Add(rpc::kGetHeartTime, GetHeartTime);
    routes.Add(rpc::kCheckPiggyBank, CheckPiggyBank);
    routes.Add(rpc::kSmashPiggyBank, SmashPiggyBank);
    routes.Add(rpc::kVerifyInApp, VerifyInApp);
    routes.Add(rpc::kGetSettings, GetSettings);
    routes.Add(rpc::kGetRate, GetRate);
    routes.Add(rpc::kGetTickets, GetTickets);
    routes.Add(rpc::kCreateTicket, CreateTicket);
}

}  // namespace backend
