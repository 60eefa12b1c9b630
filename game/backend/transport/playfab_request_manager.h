#pragma once
// The one gate between the game and the backend client kit. Every call passes a gate: the global
// limiter, then its group's (quick-call or slow-call) or the cloud-script checks, and some calls keep to
// one in flight at a time. A refused call is never failed: it is queued, and the drain releases one
// queued call per second of real time, running its gate again. A failed call may be retried through the
// same queue.
//
// All state is static, shared by the process; the component gives it its lifetime (Awake to OnDestroy)
// and runs the drain. A gate asks for a logged-in player before it charges anything: refused, it
// charges nothing, takes no slot and hands its error callback BackendError{200, kNotLoggedIn}. The two
// logins are excepted.
#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "game/backend/transport/concurrency_limiter.h"
#include "game/backend/transport/deferred_call.h"
#include "game/backend/transport/rate_limiter.h"
#include "game/framework/no_layout_behaviour.h"
#include "platform/backend/backend_client.h"
#include "platform/core/coroutine.h"

class PlayFabRequestManager : public NoLayoutBehaviour {
public:
    using BackendError = platform::backend::BackendError;
    using ErrorCallback = platform::backend::ErrorCallback;
    template <class R>
    using ResultCallback = platform::backend::ResultCallback<R>;
    // A gate's retry policy: the kit's error and the retry action; its answer is not looked at.
    using GateRetryPolicy = std::function<bool(const BackendError&, std::function<void()> retry)>;
    using DeferredCallReporter = std::function<void(const std::string& reason, double waitedMilliseconds)>;

    static constexpr const char* kNotLoggedIn = "Refused before sending: no player is logged in";
    static constexpr const char* kNoBackend = "Refused before sending: no backend client is installed";
    static constexpr const char* kCloudScriptReasonPrefix = "CloudScript:";
    static constexpr const char* kThrottleLogText = " refused a throttled function at frame ";
    static constexpr const char* kQueuedAtTeardown =
        "PlayFabRequestManager destroyed with deferred calls queued";

    // -- The cloud-script gate. --
    static void ExecuteCloudScript(const platform::backend::ExecuteCloudScriptRequest& request,
                                   ResultCallback<platform::backend::ExecuteCloudScriptResult> onSuccess,
                                   ErrorCallback onError, GateRetryPolicy retry, std::any customData = {});

    // -- The wrapper gates, one per kit operation. --
    static void InventoryRead(const platform::backend::GetUserInventoryRequest& request,
                              ResultCallback<platform::backend::GetUserInventoryResult> onSuccess,
                              ErrorCallback onError, GateRetryPolicy retry, std::any customData = {});
    static void CharacterListRead(const platform::backend::ListUsersCharactersRequest& request,
                                  ResultCallback<platform::backend::ListUsersCharactersResult> onSuccess,
                                  ErrorCallback onError, GateRetryPolicy retry, std::any customData = {});
    static void ContainerUnlock(const platform::backend::UnlockContainerInstanceRequest& request,
                                ResultCallback<platform::backend::UnlockContainerItemResult> onSuccess,
                                ErrorCallback onError, GateRetryPolicy retry);
    static void ItemUseSpend(const platform::backend::ConsumeItemRequest& request,
                             ResultCallback<platform::backend::ConsumeItemResult> onSuccess,
                             ErrorCallback onError, GateRetryPolicy retry, std::any customData = {});
    static void CustomIdLogin(const platform::backend::LoginWithCustomIdRequest& request,
                              ResultCallback<platform::backend::LoginResult> onSuccess, ErrorCallback onError,
                              GateRetryPolicy retry, std::any customData = {});
    static void FacebookLogin(const platform::backend::LoginWithFacebookRequest& request,
                              ResultCallback<platform::backend::LoginResult> onSuccess, ErrorCallback onError,
                              GateRetryPolicy retry, std::any customData = {});
    static void FacebookLink(const platform::backend::LinkFacebookAccountRequest& request,
                             ResultCallback<platform::backend::EmptyResult> onSuccess, ErrorCallback onError,
                             GateRetryPolicy retry, std::any customData = {});
    static void FacebookUnlink(const platform::backend::UnlinkFacebookAccountRequest& request,
                               ResultCallback<platform::backend::EmptyResult> onSuccess,
                               ErrorCallback onError, GateRetryPolicy retry, std::any customData = {});
    static void PlayerInfoRead(const platform::backend::GetPlayerCombinedInfoRequest& request,
                               ResultCallback<platform::backend::GetPlayerCombinedInfoResult> onSuccess,
                               ErrorCallback onError, GateRetryPolicy retry, std::any customData = {});
    static void DisplayNameUpdate(
        const platform::backend::UpdateUserTitleDisplayNameRequest& request,
        ResultCallback<platform::backend::UpdateUserTitleDisplayNameResult> onSuccess, ErrorCallback onError,
        GateRetryPolicy retry);
    static void IosPushRegistration(const platform::backend::RegisterForIosPushNotificationRequest& request,
                                    ResultCallback<platform::backend::EmptyResult> onSuccess,
                                    ErrorCallback onError, GateRetryPolicy retry);
    static void CatalogRead(const platform::backend::GetCatalogItemsRequest& request,
                            ResultCallback<platform::backend::GetCatalogItemsResult> onSuccess,
                            ErrorCallback onError, GateRetryPolicy retry, std::any customData = {});
    static void StoreRead(const platform::backend::GetStoreItemsRequest& request,
                          ResultCallback<platform::backend::GetStoreItemsResult> onSuccess,
                          ErrorCallback onError, GateRetryPolicy retry, std::any customData = {});
    static void ItemPurchase(const platform::backend::PurchaseItemRequest& request,
                             ResultCallback<platform::backend::PurchaseItemResult> onSuccess,
                             ErrorCallback onError, GateRetryPolicy retry, std::any customData = {});
    static void UserDataRead(const platform::backend::GetUserDataRequest& request,
                             ResultCallback<platform::backend::GetUserDataResult> onSuccess,
                             ErrorCallback onError, GateRetryPolicy retry, std::any customData = {});
    static void ReadOnlyUserDataRead(const platform::backend::GetUserDataRequest& request,
                                     ResultCallback<platform::backend::GetUserDataResult> onSuccess,
                                     ErrorCallback onError, GateRetryPolicy retry, std::any customData = {});
    static void UserDataUpdate(const platform::backend::UpdateUserDataRequest& request,
                               ResultCallback<platform::backend::EmptyResult> onSuccess,
                               ErrorCallback onError, GateRetryPolicy retry, std::any customData = {});

    // -- Group checks. --
    static bool CanCallGlobal();
    static void RecordGlobal();
    static bool CanCallQuick();
    static void RecordQuick();
    static bool CanCallSlow();
    static void RecordSlow();
    static void AcquireSlowSlot();
    static void ReleaseSlowSlot();
    static bool CanCallThrottled();
    static bool CanCallCloudScript();
    static void RecordCloudScript();
    static void AcquireCloudScriptSlot();
    static void RecordThrottled();
    static void ReleaseCloudScriptSlot();

    static void Defer(std::string reason, std::function<void()> retry);
    void SetDeferredCallReporter(DeferredCallReporter reporter);

    // -- Static state, read by tests and diagnostics. --
    static RateLimiter& GlobalLimiter();
    static RateLimiter& QuickCallLimiter();
    static RateLimiter& SlowCallLimiter();
    static RateLimiter& CloudScriptLimiter();
    static RateLimiter& ThrottleShortLimiter();
    static RateLimiter& ThrottleLongLimiter();
    static ConcurrencyLimiter& CloudScriptInFlight();
    static ConcurrencyLimiter& SlowCallInFlight();
    static const std::deque<DeferredCall>& DeferredCalls();
    static bool IsRunning();
    static std::set<std::string>& ThrottledFunctions();

    // Tests only: back to the state before first use (nothing queued, no limiters, no reporter).
    static void ResetStaticStateForTests();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Group { Quick, Slow };
    enum class Slot { None, Waits, Occupies };
    template <class Req, class Res>
    using Operation = void (platform::backend::BackendClient::*)(const Req&, ResultCallback<Res>,
                                                                 ErrorCallback, std::any);

    template <class Req, class Res>
    static void Gate(const char* reason, Group group, Slot slot, Operation<Req, Res> operation,
                     const Req& request, ResultCallback<Res> onSuccess, ErrorCallback onError,
                     GateRetryPolicy retry, std::any customData);
    // The kit, when a player is logged in; otherwise the error callback hears the refusal.
    static platform::backend::BackendClient* LoggedInClient(const ErrorCallback& onError);

    platform::Routine DrainDeferredCalls();
};
