#pragma once
// The composition root of the backend: configured from the application settings, it points the backend
// client at the title, creates and registers every backend service, logs the player in (Facebook first
// when the boot holds a token, else the login id kept on the device), loads the player info, creates
// the store service and reports completion; then it creates the inventory service.
//
// The login id is kept in a player preference: the first start stores the device identifier (or, when
// the device has none, a random 128-bit id), every later start sends the stored text unchanged.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/backend/playfab/backend_config.h"
#include "game/data/api_error.h"
#include "game/framework/base_behaviour.h"
#include "game/framework/delegate.h"
#include "game/framework/prefs_value.h"

class AccountService;
class CloudScriptCaller;
class InventoryService;
class PlayerInfoService;
class PurchaseFulfilmentService;
class PurchaseManager;
class StoreService;
class UserDataKeyValueService;
class WalletBalanceSource;

class BackendInstaller : public BaseBehaviour {
public:
    using CompletionCallback = std::function<void(bool completed)>;

    static constexpr const char* kLoginIdKey = "Backend.LoginId";
    static constexpr const char* kSetupFormat = "BackendInstaller: title {0}, cloud script revision {1}";
    static constexpr const char* kCatalogVersionPrefix =
        "BackendInstaller: catalog version from the player info: ";
    static constexpr const char* kStoreVersionPrefix = "BackendInstaller: store from the player info: ";
    static constexpr const char* kRequestStartedFormat = "BackendInstaller: frame {0} started {1}";
    static constexpr const char* kRequestFinishedFormat = "BackendInstaller: frame {0} finished {1}";
    static constexpr const char* kPlayerInfoFailed = "BackendInstaller: the player info did not load: ";
    // Bytes of a login id made when the device has no identifier.
    static constexpr std::size_t kRandomLoginIdBytes = 16;

    BackendInstaller();

    // The config must be a BackendConfig (std::bad_cast otherwise; null: std::invalid_argument). The
    // callback hears false when the config is not configured, true once the set-up has completed; never
    // on a login failure (those end in dialogs).
    void Setup(BackendConfigBase* config, const std::optional<std::string>& facebookToken,
               CompletionCallback callback);
    bool get_IsReady() const { return isReady_; }

    // The stored login id; the first call stores one.
    std::string GetLoginId();

protected:
    void OnDestroy() override;

private:
    void ApplyTitleId(const std::string& titleId);
    void AddRequestManager();
    void ListenToRequestEvents();
    void CreateServices();
    void LoginWithDevice();
    void OnLoggedIn();
    void FinishSetup();
    void OnRequestStarted(const std::string& name);
    void OnRequestFinished(const std::string& name);
    static bool ShowServerError(const ApiError& error, std::function<void()> retry);

    PrefsValue<std::string> loginIdPref_;
    CompletionCallback pendingCallback_;
    bool isReady_ = false;
    bool listening_ = false;
    BackendConfig* config_ = nullptr;
    std::shared_ptr<AccountService> account_;
    std::shared_ptr<CloudScriptCaller> caller_;
    std::shared_ptr<PlayerInfoService> playerInfo_;
    std::shared_ptr<PurchaseFulfilmentService> fulfilment_;
    Delegate<const std::string&> startedListener_;
    Delegate<const std::string&> finishedListener_;
};
