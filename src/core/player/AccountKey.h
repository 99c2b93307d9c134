#pragma once

#include <string>
#include <string_view>

namespace core {

// The preferences key of a value that belongs to one account, such as "Account.17.SaveOpenLetterInLevel 6", so that
// the accounts that share a device keep their own. The account goes in front: many of these keys end in a number.
std::string AccountKey(int account, std::string_view key);
// Whether the key is one of those.
bool NamesAccount(std::string_view key);

}  // namespace core
