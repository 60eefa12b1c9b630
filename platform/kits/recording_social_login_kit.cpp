/*
 * Answers login requests from a script: each request takes the oldest scripted answer, which
 * either ends the login at once or waits in held_ until DeliverHeld. Both paths end in finish,
 * which stores a successful login's token before running the callback.
 */
#include "platform/kits/recording_social_login_kit.h"

#include <utility>

#include "platform/core/time.h"

namespace platform::kits {

// A null argument gets a fresh table, so LogInAs and Tokens() can dereference tokens_ unchecked.
RecordingSocialLoginKit::RecordingSocialLoginKit(std::shared_ptr<SocialLoginTokens> tokens)
    : tokens_(tokens ? std::move(tokens) : std::make_shared<SocialLoginTokens>()) {}

void RecordingSocialLoginKit::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                       LoginCallback onResult) {
    logins_.push_back(permissions);
    Answer answer;
    if (script_.empty()) {
        answer.Error = kNothingScripted;
    } else {
        answer = std::move(script_.front());
        script_.pop_front();
    }
    if (answer.Later) {
        held_.push_back({std::move(answer), std::move(onResult)});
        return;
    }
    finish(answer, onResult);
}

void RecordingSocialLoginKit::DeliverHeld() {
    while (!held_.empty()) {
        // Taken off the queue before its callback runs, since that callback may start another held
        // login; this loop then delivers that one too.
        Held next = std::move(held_.front());
        held_.pop_front();
        finish(next.answer, next.callback);
    }
}

void RecordingSocialLoginKit::LogInAs(const std::string& subject, std::chrono::seconds lifetime) {
    token_ = tokens_->Issue(subject, Time::wallClock() + lifetime);
}

void RecordingSocialLoginKit::finish(const Answer& answer, const LoginCallback& callback) {
    SocialLoginResult result;
    result.Error = answer.Error;
    result.Cancelled = answer.Cancelled;
    // An error or a cancel outranks a subject and leaves any earlier token in place.
    if (!answer.Error && !answer.Cancelled && answer.Subject) LogInAs(*answer.Subject, answer.Lifetime);
    if (callback) callback(result);
}

}  // namespace platform::kits
