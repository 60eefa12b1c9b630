#pragma once
// The social network's login on the device: whether a user is logged in, the current access token, and
// a login asking for read permissions whose result carries an error text (or none) and a cancelled
// flag. The token is a credential: it is handed on to the backend, never logged or stored.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::kits {

struct SocialLoginResult {
    std::optional<std::string> Error;
    bool Cancelled = false;
};

class SocialLoginKit {
public:
    using LoginCallback = std::function<void(const SocialLoginResult&)>;

    virtual ~SocialLoginKit() = default;
    virtual bool IsLoggedIn() const = 0;
    // Empty while no user is logged in.
    virtual std::string AccessToken() const = 0;
    // The callback runs once, on the main thread, when the login ends.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          LoginCallback onResult) = 0;

    // The kit in use; null until one is installed.
    static SocialLoginKit* Current();
    static void SetCurrent(SocialLoginKit* kit);
};

}  // namespace platform::kits
