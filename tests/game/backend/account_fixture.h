#pragma once
// The backend fixture with the title's sample data (player-info entry, new-account grants), the
// social-login fake installed and sharing its token table with the local backend, and recorders for
// the callbacks a service call may reach.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kits/recording_social_login_kit.h"
#include "tests/game/backend/backend_test_fixture.h"

class AccountTest : public BackendTest {
protected:
    AccountTest() : BackendTest(false) {
        kit = std::make_unique<platform::kits::RecordingSocialLoginKit>();
        platform::backend::LocalBackendOptions options;
        options.titleDataDirectory = std::string(BATTLE_SOURCE_DIR) + "/data/backend";
        options.liveRevision = 3;
        options.socialLoginTokens = kit->SharedTokens();
        backend = std::make_unique<platform::backend::LocalBackend>(options);
        platform::backend::BackendClient::SetCurrent(backend.get());
        platform::kits::SocialLoginKit::SetCurrent(kit.get());
    }
    ~AccountTest() override { platform::kits::SocialLoginKit::SetCurrent(nullptr); }

    // An account in the player file, nobody logged in; with a Facebook record when a subject is given.
    std::string MakeAccount(const std::string& customId, const std::optional<std::string>& facebookSubject) {
        const std::string player = backend->Database().createPlayer(customId);
        if (facebookSubject) backend->Database().setFacebookId(player, facebookSubject);
        return player;
    }
    // A token of the social network for the subject, valid for an hour.
    std::string TokenFor(const std::string& subject) {
        return kit->Tokens().Issue(subject, platform::Time::wallClock() + std::chrono::hours(1));
    }
    // Straight at the kit, charging no limiter.
    void LogInAs(const std::string& customId) {
        backend->LoginWithCustomId({"T", customId, true, false}, nullptr, nullptr);
        tick();
        backend->ClearCallLog();
        events.clear();
    }

    RetryPolicy Policy(bool answer = true) {
        return [this, answer](const ApiError& e, std::function<void()> retry) {
            policyErrors.push_back(e);
            retries.push_back(std::move(retry));
            return answer;
        };
    }
    ApiErrorCallback Error() {
        return [this](const ApiError& e) { errors.push_back(e); };
    }
    std::vector<int> ErrorCodes() const {
        std::vector<int> codes;
        for (const ApiError& e : errors) codes.push_back(e.get_Code());
        return codes;
    }
    std::vector<std::string> Operations() const {
        std::vector<std::string> names;
        for (const auto& e : backend->CallLog())
            names.push_back(e.Function.empty() ? e.Operation : e.Function);
        return names;
    }

    std::unique_ptr<platform::kits::RecordingSocialLoginKit> kit;
    std::vector<ApiError> policyErrors;
    std::vector<std::function<void()>> retries;
    std::vector<ApiError> errors;
};
