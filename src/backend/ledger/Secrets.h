#pragma once

#include <string>

namespace backend {

// An access token that cannot be guessed. The seed of the prize draws has no part in it.
std::string NewToken();

// What is stored in place of a token or a device id: enough to recognise it, not to recover it.
std::string DigestOf(const std::string& secret);

}  // namespace backend
