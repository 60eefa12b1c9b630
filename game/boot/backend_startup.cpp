/*
 * Brings the backend up through a chain of callbacks: Run prepares the installer and the
 * configuration, the social kit's start leads to OnSocialKitReady, the installer's answer to
 * OnBackendReady, and the account check to OnAccountReady, which raises the sequence's
 * backendReady flag. An offline boot leaves out the kit and the installer's Setup and enters at
 * OnBackendReady. A refused configuration or a failed check goes to the sequence's OnAccountFailed
 * instead. The callbacks hold weak pointers, so a shared_ptr must own this object before Run and
 * keep it until the chain ends.
 */
#include "game/boot/backend_startup.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "game/backend/offline_backend.h"
#include "game/backend/playfab/backend_installer.h"
#include "game/backend/playfab/facebook_login_service.h"
#include "game/backend/playfab/inventory_update_relay.h"
#include "game/backend/playfab/push_notification_registrar.h"
#include "game/backend/services/account_status_check.h"
#include "game/backend/transport/playfab_request_manager.h"
#include "game/boot/app_boot_sequence.h"
#include "game/boot/boot_scene_controller.h"
#include "game/data/app_settings.h"
#include "game/data/i_account_service.h"
#include "game/data/player_update_event.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/service_locator.h"
#include "game/services/diagnostics_service.h"
#include "game/services/game_center_settings.h"
#include "platform/kits/social_login_kit.h"

BackendStartup::BackendStartup(AppBootSequence& owner, platform::GameObject& host)
    : sequence(owner), host_(&host) {}

// Defined here because the header only forward-declares the relay and the account check, and the
// unique_ptr members need the complete types to delete them.
BackendStartup::~BackendStartup() = default;

// No kit, no logged-in user and an empty token all give nullopt, so a token that is returned is
// never empty.
std::optional<std::string> BackendStartup::SignInToken() {
    const platform::kits::SocialLoginKit* const kit = platform::kits::SocialLoginKit::Current();
    if (!kit || !kit->IsLoggedIn()) return std::nullopt;
    std::string token = kit->AccessToken();
    if (token.empty()) return std::nullopt;
    return token;
}

void BackendStartup::Run() {
    installer = GameObjectUtil::GetOrAddComponent<BackendInstaller>(host_.get());
    ServiceLocator::Register(installer);
    AppSettings& settings = ServiceLocator::Get<AppSettings>();
    config.FillFrom(settings);
    updates_ = std::make_shared<PlayerUpdateEvent>();
    // The configuration gets raw pointers to the event and the relay. The members of this object
    // own both, so neither may be reset while the configuration is in use.
    config.set_UpdateHandler(updates_.get());
    ServiceLocator::Add(updates_);
    relay_ = std::make_unique<InventoryUpdateRelay>();
    config.set_InventoryUpdateSource(relay_.get());

    // If no shared_ptr owns this object the weak pointer is empty, and the callbacks below would
    // do nothing without any message.
    const std::weak_ptr<BackendStartup> self = weak_from_this();
    if (sequence.offline) {
        // Nothing may be sent: no sign-in, the interfaces answer locally.
        OfflineBackend::Register();
        OnBackendReady(true);
        return;
    }
    if (platform::kits::SocialLoginKit* const kit = platform::kits::SocialLoginKit::Current()) {
        kit->Init([self] {
            if (const auto startup = self.lock()) startup->OnSocialKitReady();
        });
    } else {
        // Without a kit the same continuation is called directly, so the installer's Setup still
        // runs, then without a token.
        OnSocialKitReady();
    }
}

void BackendStartup::OnSocialKitReady() {
    if (platform::kits::SocialLoginKit* const kit = platform::kits::SocialLoginKit::Current()) {
        kit->ActivateApp();
        kit->FirstCall();
    }
    const std::weak_ptr<BackendStartup> self = weak_from_this();
    // The access token is the credential: the kit's user id is public and proves nothing.
    installer->Setup(&config, SignInToken(), [self](bool success) {
        if (const auto startup = self.lock()) startup->OnBackendReady(success);
    });
}

// Reached from the installer's answer, or straight from Run with true when offline.
void BackendStartup::OnBackendReady(bool success) {
    // A refused configuration registers nothing: the account check would look up missing services.
    if (!success) {
        DebugLog::LogError(kBackendRefused);
        sequence.OnAccountFailed();
        return;
    }
    const std::weak_ptr<BackendStartup> self = weak_from_this();
    // The request manager is optional here; without one no deferred waits are collected.
    if (PlayFabRequestManager* const manager = ServiceLocator::Find<PlayFabRequestManager>()) {
        manager->SetDeferredCallReporter([self](const std::string& reason, double waited) {
            if (const auto startup = self.lock()) startup->OnDeferredCall(reason, waited);
        });
    }
    check_ = std::make_unique<AccountStatusCheck>();
    AppBootSequence* const owner = &sequence;
    check_->Run(
        sequence.offline,
        [self] {
            if (const auto startup = self.lock()) startup->OnAccountReady();
        },
        [owner, self](const std::string& error) {
            DebugLog::LogError(error);
            // The error is logged even when this object is gone, but the raw owner pointer is used
            // only while the lock succeeds.
            if (self.lock()) owner->OnAccountFailed();
        });
}

void BackendStartup::OnDeferredCall(const std::string& reason, double waitedMilliseconds) {
    // The fraction is dropped before summing: waits of 12.9 and 7.6 ms under one reason add 12 and
    // 7, giving 19. A reason seen for the first time starts from 0.
    const auto whole = static_cast<std::int32_t>(std::trunc(waitedMilliseconds));
    DebugLog::Log(kDeferredCallFormat, reason, whole);
    sequence.controller.DeferredWaits()[reason] += whole;
}

void BackendStartup::OnAccountReady() {
    DebugLog::Log(kAccountReadyLine);
    AppSettings& settings = ServiceLocator::Get<AppSettings>();
    const IAccountService* const account = ServiceLocator::Find<IAccountService>();
    // Without an account service the id is an empty string, which is still stored in the settings
    // and handed to the services below.
    const std::string playerId = account ? account->PlayFabId() : std::string();
    settings.SetValue(AppBootSequence::kInfoParameterKey, config.get_InfoParameter());
    settings.SetValue(AppBootSequence::kCloudScriptRevisionKey,
                      std::to_string(config.get_CloudScriptRevision()));
    settings.SetValue(AppBootSequence::kPlayerIdKey, playerId);
    ServiceLocator::Register(GameObjectUtil::GetOrAddComponent<FacebookLoginService>(host_.get()));
    // An instance that is already registered is kept and only initialised with the id; a new one
    // is made when there is none.
    GameCenterSettings* settingsForGameCenter = ServiceLocator::Find<GameCenterSettings>();
    if (!settingsForGameCenter)
        settingsForGameCenter = ServiceLocator::Register(std::make_shared<GameCenterSettings>()).get();
    settingsForGameCenter->Init(playerId);
    if (DiagnosticsService* const diagnostics = ServiceLocator::Find<DiagnosticsService>()) {
        diagnostics->SetPlayerId(playerId);
        diagnostics->SetDeviceId(settings.get_DeviceId());
    }
    GameObjectUtil::GetOrAddComponent<PushNotificationRegistrar>(host_.get())->Begin();
    // Set last, so code that waits for this flag finds the settings written and the services above
    // registered.
    sequence.backendReady = true;
}
