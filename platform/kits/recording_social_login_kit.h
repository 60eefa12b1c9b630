#pragma once
// The social-login kit of this machine: a test scripts the answer of each coming login (success for a
// subject, an error text, a cancel, either of them held until released) and reads the permissions every
// login asked for. A success issues a token for the subject from the shared token table, which the
// local backend resolves. A login with nothing scripted fails with kNothingScripted.
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kits/social_login_kit.h"
#include "platform/kits/social_login_tokens.h"

namespace platform::kits {

class RecordingSocialLoginKit final : public SocialLoginKit {
public:
    static constexpr const char* kNothingScripted = "no login answer scripted";
    static constexpr std::chrono::hours kDefaultLifetime{2};

    struct Answer {
        std::optional<std::string> Subject;  // success: the user who logs in
        std::optional<std::string> Error;
        bool Cancelled = false;
        bool Later = false;  // held until DeliverHeld
        std::chrono::seconds Lifetime = kDefaultLifetime;
    };

    explicit RecordingSocialLoginKit(
        std::shared_ptr<SocialLoginTokens> tokens = std::make_shared<SocialLoginTokens>());

    bool IsLoggedIn() const override { return !token_.empty(); }
    std::string AccessToken() const override { return token_; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  LoginCallback onResult) override;

    // -- Test controls. --
    void ScriptAnswer(Answer answer) { script_.push_back(std::move(answer)); }
    void ScriptSuccess(const std::string& subject, bool later = false) {
        ScriptAnswer({subject, std::nullopt, false, later, kDefaultLifetime});
    }
    void ScriptError(const std::string& error, bool cancelled = false, bool later = false) {
        ScriptAnswer({std::nullopt, error, cancelled, later, kDefaultLifetime});
    }
    void ScriptCancel(bool later = false) {
        ScriptAnswer({std::nullopt, std::nullopt, true, later, kDefaultLifetime});
    }
    // Runs the held logins' callbacks, oldest first.
    void DeliverHeld();
    std::size_t HeldCount() const { return held_.size(); }
    // A user already logged in, as after an earlier run; the token lasts `lifetime`.
    void LogInAs(const std::string& subject, std::chrono::seconds lifetime = kDefaultLifetime);
    void LogOut() { token_.clear(); }
    const std::vector<std::vector<std::string>>& Logins() const { return logins_; }
    SocialLoginTokens& Tokens() { return *tokens_; }
    const std::shared_ptr<SocialLoginTokens>& SharedTokens() const { return tokens_; }

private:
    struct Held {
        Answer answer;
        LoginCallback callback;
    };
    void finish(const Answer& answer, const LoginCallback& callback);

    std::shared_ptr<SocialLoginTokens> tokens_;
    std::string token_;
    std::deque<Answer> script_;
    std::deque<Held> held_;
    std::vector<std::vector<std::string>> logins_;
};

}  // namespace platform::kits
