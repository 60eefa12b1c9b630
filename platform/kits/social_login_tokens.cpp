/*
 * Issues random tokens and finds their grants by MD5 digest, so every lookup must hash the token
 * first.
 */
#include "platform/kits/social_login_tokens.h"

#include <random>

#include "platform/core/md5.h"

namespace platform::kits {

std::string SocialLoginTokens::Digest(const std::string& token) {
    const Md5::Digest digest = Md5::Of(token);
    return Md5::ToHex(digest);
}

std::string SocialLoginTokens::Issue(const std::string& subject, Clock::time_point expiresAt) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device seed;
    std::string token;
    do {
        token.clear();
        // Forty hex digits of 4 bits each make 160 bits.
        for (int i = 0; i < 40; ++i) token.push_back(kHex[seed() % 16]);
    } while (grants_.contains(Digest(token)));
    grants_[Digest(token)] = {subject, expiresAt};
    return token;
}

std::optional<std::string> SocialLoginTokens::SubjectOf(const std::string& token,
                                                        Clock::time_point now) const {
    const auto it = grants_.find(Digest(token));
    // Expiry is exclusive: at exactly expiresAt the token is refused. Its grant stays in the map
    // until Revoke.
    if (it == grants_.end() || now >= it->second.expiresAt) return std::nullopt;
    return it->second.subject;
}

void SocialLoginTokens::Revoke(const std::string& token) {
    grants_.erase(Digest(token));
}

}  // namespace platform::kits
