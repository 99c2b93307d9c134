/*
 * Fills the method table once, at construction, with each group of calls adding its own; Find
 * gives null for a method that nobody added.
 */
#include "backend/calls/Routes.h"

namespace backend {

Routes::Routes() {
    AddAccountCalls(*this);
    AddAdCalls(*this);
    AddBalanceCalls(*this);
    AddCardCalls(*this);
    AddDailyRewardCalls(*this);
    AddLevelCalls(*this);
    AddTierCalls(*this);
    AddWordCalls(*this);
}

const Route* Routes::Find(const std::string& method) const {
    const auto found = _routes.find(method);
    return found == _routes.end() ? nullptr : &found->second;
}

}  // namespace backend
