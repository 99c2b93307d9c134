#include "core/player/Payouts.h"

#include <algorithm>

#include "core/Money.h"
#include "core/WholeNumber.h"
#include "core/player/BookedPrizes.h"
#include "engine/base/Log.h"

namespace core {
namespace {

// The stages of a payout's record.
constexpr const char* kCounting = "tickets";  // The tickets are read, and nothing is sent yet.
constexpr const char* kSent = "sent";         // Asked for; the facts hold the tickets of its kind from before.

constexpr std::size_t kLongestAddress = 254;

// In characters, not bytes: continuation bytes of UTF-8 are not counted.
std::size_t Length(std::string_view text) {
    constexpr auto kContinuationMask = 0xC0U;
    constexpr auto kContinuation = 0x80U;
    return std::ranges::count_if(
        text, [](char byte) { return (static_cast<unsigned char>(byte) & kContinuationMask) != kContinuation; });
}

nlohmann::json FactsOf(const PayoutRequest& request) {
    return {{"currency", static_cast<int>(request.currency)},
            {"amount", request.amount},
            {"method", request.method},
            {"email", request.email},
            {"cents", request.cents}};
}

PayoutRequest RequestIn(const MoneyRecord& record) {
    return {.currency = static_cast<TypeCurrency>(record.Fact<int>("currency")),
            .amount = record.Fact<int>("amount"),
            .method = record.Fact<int>("method"),
            .email = record.Fact<std::string>("email"),
            .cents = record.Fact<std::int64_t>("cents")};
}

// The ids of the tickets that the request could have made. The address is not compared: a backend may write it
// down otherwise than it was sent.
std::vector<int> Matching(const balance::ResponseTicketDto& tickets, const PayoutRequest& request) {
    std::vector<int> ids;
    for (const balance::TicketDto& ticket : tickets.data()) {
        if (ticket.currency() == static_cast<int>(request.currency) && ticket.amount() == request.amount) {
            ids.push_back(ticket.id());
        }
    }
    return ids;
}

// Booked if a ticket of its kind is there that was not there before. Tickets may leave the list once they are paid,
// so it is their ids that tell; a backend without ids is told by their number.
bool IsBooked(const MoneyRecord& sent, const balance::ResponseTicketDto& tickets) {
    const std::vector<int> before = sent.Fact<std::vector<int>>("before");
    const std::vector<int> now = Matching(tickets, RequestIn(sent));
    return now.size() > before.size() ||
           std::ranges::any_of(now, [&before](int id) { return std::ranges::find(before, id) == before.end(); });
}

}  // namespace

std::string AddressProblem(std::string_view address) {
    const std::string_view trimmed = TrimBlanks(address);
    if (trimmed.empty()) {
        return "Type the address to send it to";
    }
    if (Length(trimmed) > kLongestAddress) {
        return fmt::format("An address has at most {} characters", kLongestAddress);
    }
    const std::size_t at = trimmed.find('@');
    if (at == std::string_view::npos || trimmed.find('@', at + 1) != std::string_view::npos) {
        return "An address has one @ in it";
    }
    const std::string_view domain = trimmed.substr(at + 1);
    if (at == 0 || domain.find('.') == std::string_view::npos || domain.starts_with('.') || domain.ends_with('.')) {
        return "An address looks like name@example.com";
    }
    return {};
}

Payouts::Payouts(Client& client, PlayerController& player, MoneyJournal& journal)
    : _client(client), _player(player), _journal(journal) {
    _journal.AddSettler("payout/", [this](const MoneyRecord& record) { Judge(record); });
}

std::string Payouts::KeyOf(TypeCurrency currency) {
    return currency == TypeCurrency::GP_CURRENCY ? "payout/gp" : "payout/cash";
}

bool Payouts::IsUnderWay(TypeCurrency currency) const {
    return _underWay.contains({_player.GetUserId(), KeyOf(currency)});
}

Payouts::Mark Payouts::MarkOf(const MoneyRecord& record) {
    return {record.account, record.key};
}

bool Payouts::IsInDoubt(TypeCurrency currency) const {
    const std::optional<MoneyRecord> record = _journal.Find(KeyOf(currency));
    return record && record->stage == kSent;
}

// A request whose tickets are still being read has sent nothing, so a new one may take its place.
void Payouts::Request(PayoutRequest request) {
    const std::string key = KeyOf(request.currency);
    if (IsInDoubt(request.currency)) {
        Settle(request.currency);
        return;
    }
    request.email = std::string(TrimBlanks(request.email));
    if (request.amount <= 0 || !AddressProblem(request.email).empty()) {
        engine::Log::Warning("[Payouts] A payout needs an amount and an address");
        Changed(request.currency);
        return;
    }
    const MoneyRecord counting = _journal.Write(key, kCounting, FactsOf(request));
    _underWay.insert(MarkOf(counting));
    const auto onTickets = [this, counting, request](const balance::ResponseTicketDto& tickets) {
        _underWay.erase(_underWay.find(MarkOf(counting)));
        if (!_journal.IsAt(counting)) {
            return;
        }
        // Tickets read after another login are that account's, and a request sent now would go in its name.
        if (!_journal.IsHere(counting)) {
            _journal.Settle(counting);
            return;
        }
        nlohmann::json facts = counting.facts;
        facts["before"] = Matching(tickets, request);
        facts["held"] = BalanceOf(_player, request.currency);
        Send(_journal.MoveOn(counting, kSent, std::move(facts)), request);
    };
    const auto onFailure = [this, counting] {
        _underWay.erase(_underWay.find(MarkOf(counting)));
        if (_journal.IsAt(counting)) {
            _journal.Settle(counting);
            Changed(RequestIn(counting).currency);
        }
    };
    _client.GetRealMoneyTickets().Then(Life(), onTickets, onFailure);
}

void Payouts::Settle(TypeCurrency currency) {
    if (const std::optional<MoneyRecord> record = _journal.Find(KeyOf(currency))) {
        Judge(*record);
    } else {
        Changed(currency);
    }
}

void Payouts::Send(const MoneyRecord& sent, const PayoutRequest& request) {
    _awaited.insert(MarkOf(sent));
    _underWay.insert(MarkOf(sent));
    const auto ended = [this, mark = MarkOf(sent)] {
        _awaited.erase(mark);
        _underWay.erase(_underWay.find(mark));
    };
    const auto onAnswer = [this, sent, request, ended, shown = BalancesShown(_player)](const auto& answer) {
        ended();
        if constexpr (requires { answer.balancegp(); }) {
            TakeBalances(_client, _player, shown, answer);
        }
        if (_journal.IsAt(sent)) {
            Paid(sent, request);
        } else {
            Changed(request.currency);
        }
    };
    // A refusal is an answer: nothing was booked, and the ticket list need not tell.
    const auto onFailure = [this, sent, ended](Failure failure) {
        ended();
        if (failure == Failure::Refused) {
            _journal.Settle(sent);
            Changed(RequestIn(sent).currency);
        } else {
            Judge(sent);
        }
    };
    if (request.currency == TypeCurrency::GP_CURRENCY) {
        _client.UpdateBalance(AcrossLogins(Life()), TypeCurrency::REAL_CURRENCY, TypeBalance::CURRENCY_CONVERT,
                              request.amount, TypeCurrency::GP_CURRENCY, request.method, request.email, onAnswer,
                              onFailure);
    } else {
        _client.CreateCashOutTicket(AcrossLogins(Life()), TypeCurrency::REAL_CURRENCY, request.amount, request.method,
                                    request.email, onAnswer, onFailure);
    }
}

// A request that was not sent is dropped. One that was sent is booked if its ticket is there; if it is not, it is
// dropped only once its call has ended, since until then the backend may still book it.
void Payouts::Judge(const MoneyRecord& record) {
    // Only the request's own account's tickets can tell, and a reading goes in the name of the account that is in:
    // while another is, the request's account reads its own at its next login.
    if (!_journal.IsHere(record)) {
        _journal.Release(record);
        return;
    }
    const PayoutRequest request = RequestIn(record);
    if (record.stage != kSent) {
        if (!_underWay.contains(MarkOf(record))) {
            _journal.Settle(record);
        }
        Changed(request.currency);
        return;
    }
    _underWay.insert(MarkOf(record));
    const auto onTickets = [this, record, request](const balance::ResponseTicketDto& tickets) {
        _underWay.erase(_underWay.find(MarkOf(record)));
        if (!_journal.IsAt(record)) {
            Changed(request.currency);
        } else if (IsBooked(record, tickets)) {
            Paid(record, request);
        } else {
            if (!_awaited.contains(MarkOf(record))) {
                _journal.Settle(record);
            }
            Changed(request.currency);
        }
    };
    const auto onFailure = [this, record, request] {
        _underWay.erase(_underWay.find(MarkOf(record)));
        _journal.Release(record);
        Changed(request.currency);
    };
    _client.GetRealMoneyTickets().Then(Life(), onTickets, onFailure);
}

// The balances are read again; until they come, or if they do not, the payout is taken off what is shown, unless
// what is shown has it already.
void Payouts::Paid(const MoneyRecord& sent, const PayoutRequest& request) {
    _journal.Settle(sent);
    engine::Log::Info("[Payouts] {} of {} is booked", request.amount, sent.key);
    // The books of an account that is no longer in are shown at its next login.
    if (!_journal.IsHere(sent)) {
        return;
    }
    if (sent.facts.contains("held")) {
        ShowPaidOut(request.currency, request.amount, sent.Fact<int>("held"));
    }
    engine::Guarded([&] { _onPaidOut.Raise(request); });
    Changed(request.currency);
    _player.ReadBalances();
}

void Payouts::ShowPaidOut(TypeCurrency currency, int amount, int heldBefore) {
    const int shown = BalanceOf(_player, currency);
    const int left =
        std::max(SaturatingSubtract(shown, amount), std::min(shown, SaturatingSubtract(heldBefore, amount)));
    if (currency == TypeCurrency::GP_CURRENCY) {
        _player.SetGPValue(left);
    } else {
        _player.SetRealMoneyValue(left);
    }
}

void Payouts::Changed(TypeCurrency currency) {
    _onChanged.Raise(currency);
}

}  // namespace core
