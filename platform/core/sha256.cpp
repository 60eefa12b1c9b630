/*
 * Hashes bytes in a single libcrypto call and compares the result with expected hexadecimal text.
 * Matches checks the form of that text first, then gets the actual digest through HexOf and Of.
 */
#include "platform/core/sha256.h"

#include <openssl/evp.h>

#include <cctype>
#include <stdexcept>

#include "platform/core/md5.h"

namespace platform {

Sha256::Digest Sha256::Of(std::string_view bytes) {
    Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != digest.size()) {
        throw std::runtime_error("Sha256: libcrypto failed to hash");
    }
    return digest;
}

std::string Sha256::HexOf(std::string_view bytes) {
    return Md5::ToHex(Of(bytes));
}

bool Sha256::IsHexDigest(std::string_view text) {
    if (text.size() != 64) return false;
    // isxdigit is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (const char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool Sha256::Matches(std::string_view bytes, std::string_view hexDigest) {
    if (!IsHexDigest(hexDigest)) return false;
    const std::string actual = HexOf(bytes);
    // Differences are gathered over the whole digest instead of stopping at the first one, so the
    // number of steps does not depend on where the texts differ.
    unsigned difference = 0;
    for (std::size_t i = 0; i < actual.size(); ++i)
        difference |=
            static_cast<unsigned>(actual[i] ^ std::tolower(static_cast<unsigned char>(hexDigest[i])));
    return difference == 0;
}

}  // namespace platform
