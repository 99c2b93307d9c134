/*
 * Makes random tokens and SHA-256 digests, both as 64 hexadecimal digits.
 */
#include "backend/ledger/Secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace backend {
namespace {

using Bytes = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

// Two digits for each byte, with the leading zero kept: 10 becomes "0a".
std::string Hex(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string NewToken() {
    Bytes token;
    // The array is not initialised, so a failure must throw before its contents become a token.
    if (RAND_bytes(token.data(), static_cast<int>(token.size())) != 1) {
        throw std::runtime_error("The system gives no random numbers.");
    }
    return Hex(token);
}

// Equal secrets give equal digests, which lets the ledger find a row by digest alone.
std::string DigestOf(const std::string& secret) {
    Bytes digest;
    if (!SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data())) {
        throw std::runtime_error("The system computes no SHA-256.");
    }
    return Hex(digest);
}

}  // namespace backend
