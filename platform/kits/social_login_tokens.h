#pragma once
// The access tokens of this machine's social network: each names one user (its subject) until it
// expires. The recording kit issues them, the local backend resolves them. Tokens are random, so one
// tells nothing of its subject, and only a digest of each is kept.
#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace platform::kits {

class SocialLoginTokens {
public:
    using Clock = std::chrono::system_clock;

    // A new token for the subject, valid before `expiresAt`.
    std::string Issue(const std::string& subject, Clock::time_point expiresAt);
    // The subject of a token issued here and not yet expired at `now`; none otherwise.
    std::optional<std::string> SubjectOf(const std::string& token, Clock::time_point now) const;
    void Revoke(const std::string& token);

private:
    struct Grant {
        std::string subject;
        Clock::time_point expiresAt;
    };
    static std::string Digest(const std::string& token);

    std::map<std::string, Grant> grants_;  // by token digest
};

}  // namespace platform::kits
