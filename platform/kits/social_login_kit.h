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

    // The kit's start at launch: the completion runs once, on the main thread, when it is ready (on this
    // machine at once). Then the app's activation and the kit's first call of the session.
    virtual void Init(std::function<void()> onInitialized) {
        initialized_ = true;
        if (onInitialized) onInitialized();
    }
    virtual void ActivateApp() { ++activations_; }
    virtual void FirstCall() { ++firstCalls_; }
    bool get_IsInitialized() const { return initialized_; }
    int get_Activations() const { return activations_; }
    int get_FirstCalls() const { return firstCalls_; }

    // The kit in use; null until one is installed.
    static SocialLoginKit* Current();
    static void SetCurrent(SocialLoginKit* kit);

private:
    bool initialized_ = false;
    int activations_ = 0;
    int firstCalls_ = 0;
};

}  // namespace platform::kits
