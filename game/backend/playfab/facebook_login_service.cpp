/*
 * Finds the login service and turns the outcomes of a Facebook login into one of two callbacks.
 * Login answers at once when there is no kit or the player is already logged in; otherwise the
 * kit's result goes through OnLoginResult. An empty callback is skipped.
 */
#include "game/backend/playfab/facebook_login_service.h"

#include <stdexcept>
#include <utility>

#include "game/framework/service_locator.h"

const std::vector<std::string>& FacebookLoginService::ReadPermissions() {
    static const std::vector<std::string> permissions{"public_profile", "email", "user_friends"};
    return permissions;
}

FacebookLoginService* FacebookLoginService::Instance() {
    static platform::Ref<FacebookLoginService> cached;
    if (FacebookLoginService* live = cached.get()) return live;
    // A failed lookup is not remembered: the cache stays null and the next call asks the locator
    // again, so a service registered later is still found.
    try {
        cached = &ServiceLocator::Get<FacebookLoginService>();
    } catch (const std::runtime_error&) {
        // No service registered: callers treat Facebook as unavailable.
        cached = nullptr;
    }
    return cached.get();
}

void FacebookLoginService::Login(std::function<void()> onSuccess,
                                 std::function<void(const std::string&)> onFailure) {
    platform::kits::SocialLoginKit* kit = platform::kits::SocialLoginKit::Current();
    if (!kit) {
        if (onFailure) onFailure(kNoKit);
        return;
    }
    // Here the callback runs before Login returns, unlike a login that waits for the player.
    if (kit->IsLoggedIn()) {
        if (onSuccess) onSuccess();
        return;
    }
    // The handler owns both callbacks and does not capture this, so it needs no living service
    // when the result arrives.
    kit->LogInWithReadPermissions(ReadPermissions(),
                                  [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](
                                      const platform::kits::SocialLoginResult& result) {
                                      OnLoginResult(result, onSuccess, onFailure);
                                  });
}

void FacebookLoginService::OnLoginResult(const platform::kits::SocialLoginResult& result,
                                         const std::function<void()>& onSuccess,
                                         const std::function<void(const std::string&)>& onFailure) {
    // An error is tested first, so a result that is both failed and cancelled reports the error
    // text.
    if (result.Error) {
        if (onFailure) onFailure(*result.Error);
    } else if (result.Cancelled) {
        if (onFailure) onFailure(kCancelled);
    } else if (onSuccess) {
        onSuccess();
    }
}
