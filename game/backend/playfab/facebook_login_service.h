#pragma once
// Makes sure the player is logged in to Facebook before a screen links the account: one call with a
// success and a failure callback over the social-login kit's read-permission login. Exactly one of the
// two runs per login; nothing is retried.
#include <functional>
#include <string>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/kits/social_login_kit.h"

class FacebookLoginService : public BaseBehaviour {
public:
    static constexpr const char* kCancelled = "Facebook login was cancelled";
    static constexpr const char* kNoKit = "Facebook login is not available on this device";
    // The read permissions asked for, in this order.
    static const std::vector<std::string>& ReadPermissions();

    // The registered service, looked up once and kept while it lives; null when none is registered.
    static FacebookLoginService* Instance();

    void Login(std::function<void()> onSuccess, std::function<void(const std::string&)> onFailure);
    static void OnLoginResult(const platform::kits::SocialLoginResult& result,
                              const std::function<void()>& onSuccess,
                              const std::function<void(const std::string&)>& onFailure);
};
