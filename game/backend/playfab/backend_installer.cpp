/*
 * Runs the backend start-up as a chain of callbacks: Setup creates and registers the first
 * services and starts a login, OnLoggedIn loads the player info, and FinishSetup uses that info to
 * configure the store before it reports completion. The services that later steps need are kept in
 * members between these callbacks. Continuations that use this object are wrapped in WhileAlive;
 * handlers that only log or show a dialog are not.
 */
#include "game/backend/playfab/backend_installer.h"

#include <stdexcept>
#include <typeinfo>

#include "game/backend/inventory_item_factory.h"
#include "game/backend/playfab/account_service.h"
#include "game/backend/playfab/catalog_item_factory.h"
#include "game/backend/playfab/inventory_service.h"
#include "game/backend/playfab/player_info_service.h"
#include "game/backend/playfab/purchase_fulfilment_service.h"
#include "game/backend/playfab/purchase_manager.h"
#include "game/backend/playfab/store_service.h"
#include "game/backend/playfab/user_data_key_value_service.h"
#include "game/backend/playfab/wallet_balance_source.h"
#include "game/backend/transport/backend_events.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/backend/transport/playfab_request_manager.h"
#include "game/data/model_dialogs.h"
#include "game/framework/debug_log.h"
#include "game/framework/i_system_dialog.h"
#include "game/framework/life_guard.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "platform/backend/backend_client.h"
#include "platform/core/game_object.h"
#include "platform/core/player_prefs.h"
#include "platform/core/random_bytes.h"
#include "platform/core/system_info.h"
#include "platform/core/time.h"

// The preference defaults to empty text, which GetLoginId reads as no id stored yet. The two
// delegates are members because removing them from the hub takes the same objects that were added.
BackendInstaller::BackendInstaller()
    : loginIdPref_(PrefsStorage::PlayerPrefs, kLoginIdKey, std::string()),
      startedListener_(this, &BackendInstaller::OnRequestStarted),
      finishedListener_(this, &BackendInstaller::OnRequestFinished) {}

// Serves as the retry policy of both logins and the player info load: the dialog receives the
// retry action, so repeating the call is left to the dialog.
bool BackendInstaller::ShowServerError(const ApiError& error, std::function<void()> retry) {
    ModelDialogs::ShowServerError(error.get_Message(), std::move(retry));
    return true;
}

void BackendInstaller::Setup(BackendConfigBase* config, const std::optional<std::string>& facebookToken,
                             CompletionCallback callback) {
    if (!config) throw std::invalid_argument("BackendInstaller: no config");
    // Kept as a plain pointer and read again in FinishSetup, after the login and the load, so the
    // config must outlive the whole set-up.
    config_ = &dynamic_cast<BackendConfig&>(*config);
    isReady_ = false;
    // Also guards the dereference below, since a configured config has a title id. A refused
    // set-up leaves no services, listeners or pending callback behind.
    if (!config_->IsConfigured()) {
        if (callback) callback(false);
        return;
    }
    const std::string& titleId = *config_->get_TitleId();
    DebugLog::Log(kSetupFormat, titleId, config_->get_CloudScriptRevision());
    ApplyTitleId(titleId);
    AddRequestManager();
    // The listeners join before the first login, so that its start and finish can be logged too.
    ListenToRequestEvents();
    CreateServices();
    // Stored before either login starts, because FinishSetup takes the callback from this member.
    pendingCallback_ = std::move(callback);
    if (!facebookToken) {
        LoginWithDevice();
        return;
    }
    // A refused token (400) comes back through the error callback: the device login takes over once.
    account_->LoginWithFacebook(*facebookToken, WhileAlive(*this, [this](bool) { OnLoggedIn(); }),
                                WhileAlive(*this, [this](const ApiError&) { LoginWithDevice(); }),
                                &BackendInstaller::ShowServerError);
}

// Without a current client nothing is set here; the account service still gets the title id from
// the config.
void BackendInstaller::ApplyTitleId(const std::string& titleId) {
    if (platform::backend::BackendClient* client = platform::backend::BackendClient::Current())
        client->SetTitleId(titleId);
}

void BackendInstaller::AddRequestManager() {
    ServiceLocator::Register(gameObject().AddComponent<PlayFabRequestManager>());
}

void BackendInstaller::ListenToRequestEvents() {
    MessageHub::AddListener<std::string>(BackendEvents::RequestStartedEvent, startedListener_);
    MessageHub::AddListener<std::string>(BackendEvents::RequestFinishedEvent, finishedListener_);
    listening_ = true;
}

// The caller gets its handler and revision before the player info and fulfilment services receive
// it by reference, and caller_ keeps it alive for them. The store is not created here because its
// versions may come from the player info, which loads only after the login.
void BackendInstaller::CreateServices() {
    account_ = std::make_shared<AccountService>(config_->get_TitleId());
    ServiceLocator::Add(account_);
    ServiceLocator::Add(std::make_shared<WalletBalanceSource>());
    caller_ = std::make_shared<CloudScriptCaller>();
    caller_->set_UpdateHandler(config_->get_UpdateHandler());
    caller_->set_Revision(config_->get_CloudScriptRevision());
    ServiceLocator::Add(caller_);
    ServiceLocator::Add(std::make_shared<UserDataKeyValueService>());
    playerInfo_ = std::make_shared<PlayerInfoService>(config_->get_MetadataEnvironment(),
                                                      config_->get_InfoParameter(), *caller_);
    ServiceLocator::Add(playerInfo_);
    // The purchases' fulfilment first: the manager finds it when products are registered.
    fulfilment_ = std::make_shared<PurchaseFulfilmentService>(*caller_);
    ServiceLocator::Add(fulfilment_);
    ServiceLocator::Add(std::make_shared<PurchaseManager>());
}

std::string BackendInstaller::GetLoginId() {
    const std::string stored = loginIdPref_.get_Value();
    // A stored id wins even if the device now reports another identifier; otherwise the player
    // would land in a different account.
    if (!stored.empty()) return stored;
    // A random replacement has 16 bytes, which is 32 hex digits.
    std::string id = platform::SystemInfo::deviceUniqueIdentifier();
    // Without an identifier every such device would share one account.
    if (id.empty() || id == platform::SystemInfo::kUnsupportedIdentifier)
        id = platform::RandomBytes::Hex(kRandomLoginIdBytes);
    loginIdPref_.set_Value(id);
    // The backend is about to make an account under this id: on disk at once, so a run that ends
    // without its quit (a crash, a kill) still finds its account next time.
    platform::PlayerPrefs::Save();
    return id;
}

// The last login tried: a failure handed to its error callback ends in the fatal error dialog,
// with no further fallback.
void BackendInstaller::LoginWithDevice() {
    account_->LoginWithCustomId(
        GetLoginId(), WhileAlive(*this, [this](bool) { OnLoggedIn(); }),
        [](const ApiError&) { ModelDialogs::ShowFatalErrorAndQuit(); }, &BackendInstaller::ShowServerError);
}

// Both logins come here and drop the newly-created flag, so new and existing accounts take the
// same path.
void BackendInstaller::OnLoggedIn() {
    playerInfo_->Load(
        WhileAlive(*this, [this] { FinishSetup(); }),
        [](const ApiError& error) {
            // An error can carry the OK status, as the account service's own refusals do; such an
            // error shows the quit notice. Others are only logged, and the completion callback is
            // not called.
            if (error.IsStatusOk()) {
                system_dialog::ShowQuitNotice();
            } else {
                DebugLog::LogError(kPlayerInfoFailed + error.get_Message());
            }
        },
        &BackendInstaller::ShowServerError);
}

// For both values the player info wins and the config fills in when it is empty: an empty catalog
// version there and "main" in the config gives "main".
void BackendInstaller::FinishSetup() {
    std::string catalogVersion = playerInfo_->CatalogVersion();
    if (!catalogVersion.empty()) {
        DebugLog::Log(kCatalogVersionPrefix + catalogVersion);
    } else {
        catalogVersion = config_->get_CatalogVersion();
    }
    std::string storeId = playerInfo_->StoreVersion();
    if (!storeId.empty()) {
        DebugLog::Log(kStoreVersionPrefix + storeId);
    } else {
        storeId = config_->get_StoreVersion();
    }
    auto store = std::make_shared<StoreService>();
    // Configured before it is registered, so whoever finds the store in the locator gets it with
    // its catalog version and store id.
    store->Configure(std::make_shared<CatalogItemFactory>(), std::move(catalogVersion), std::move(storeId));
    ServiceLocator::Add(store);
    // Purchases a kill interrupted before delivery go out again now that the player is logged in.
    fulfilment_->ResendPending();

    if (!pendingCallback_) return;
    // Moved out and cleared before the call, so a callback that starts another Setup does not have
    // its new callback wiped here.
    const CompletionCallback callback = std::move(pendingCallback_);
    pendingCallback_ = nullptr;
    callback(true);
    isReady_ = true;

    // The context is a shared_ptr with an empty owner: it points at the registered catalog without
    // counting or ever deleting it.
    auto factory = std::make_shared<InventoryItemFactory>();
    // The registry holds the catalog for the run.
    factory->SetContext(
        std::shared_ptr<const IItemCatalog>(std::shared_ptr<void>(), &ServiceLocator::Get<IItemCatalog>()));
    auto inventory = std::make_shared<InventoryService>();
    // Set up before it is added, for the same reason as the store.
    inventory->Setup(factory, *account_, *caller_, config_->get_InventoryUpdateSource());
    ServiceLocator::Add(inventory);
}

void BackendInstaller::OnRequestStarted(const std::string& name) {
    DebugLog::Log(kRequestStartedFormat, platform::Time::frameCount(), name);
}

void BackendInstaller::OnRequestFinished(const std::string& name) {
    DebugLog::Log(kRequestFinishedFormat, platform::Time::frameCount(), name);
}

void BackendInstaller::OnDestroy() {
    BaseBehaviour::OnDestroy();
    // The object can be destroyed before Setup got as far as adding the listeners; then there is
    // nothing to remove. Otherwise they must go, as the delegates point at this object.
    if (!listening_) return;
    MessageHub::RemoveListener<std::string>(BackendEvents::RequestStartedEvent, startedListener_);
    MessageHub::RemoveListener<std::string>(BackendEvents::RequestFinishedEvent, finishedListener_);
    listening_ = false;
}
