#pragma once

// Step 2 of the boot: the backend installer on the host object, its configuration from the settings,
// the social kit's start, the sign-in (the kit's access token when a user is logged in, else the device
// identifier), then the account check and the services of the account-ready callback.

#include <memory>
#include <optional>
#include <string>

#include "game/backend/playfab/backend_config.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class AppBootSequence;
class AccountStatusCheck;
class BackendInstaller;
class InventoryUpdateRelay;
class PlayerUpdateEvent;

class BackendStartup : public std::enable_shared_from_this<BackendStartup> {
public:
    static constexpr const char* kDeferredCallFormat = "Boot: a {0} call waited {1} ms";
    static constexpr const char* kAccountReadyLine = "Boot: the account is ready";
    static constexpr const char* kBackendRefused = "Boot: the backend configuration was refused";

    BackendStartup(AppBootSequence& sequence, platform::GameObject& host);
    ~BackendStartup();

    void Run();
    void OnSocialKitReady();
    void OnBackendReady(bool success);
    void OnDeferredCall(const std::string& reason, double waitedMilliseconds);
    void OnAccountReady();

    platform::Ref<BackendInstaller> installer;
    BackendConfig config;
    AppBootSequence& sequence;

    // The sign-in credential handed to the installer: the social kit's access token, never a public id.
    static std::optional<std::string> SignInToken();

private:
    platform::Ref<platform::GameObject> host_;
    std::shared_ptr<PlayerUpdateEvent> updates_;
    std::unique_ptr<InventoryUpdateRelay> relay_;
    std::unique_ptr<AccountStatusCheck> check_;
};
