/*
 * Sends backend calls through rate and in-flight limits and queues those the limits refuse. A
 * public operation passes its group, slot use and reason to Gate, which finds the client, tests
 * the limits, records the call and starts it; ExecuteCloudScript does the same with limits of its
 * own. A refused call, or one whose retry policy asks for another try, becomes a DeferredCall. The
 * coroutine started in Awake takes these from the front of the queue and sends them through their
 * gate again. Limiters, queue and running flag are static state that the gates share.
 */
#include "game/backend/transport/playfab_request_manager.h"

#include <optional>
#include <type_traits>

#include "game/backend/transport/backend_call_names.h"
#include "platform/backend/title_contract.h"
#include "platform/core/debug.h"
#include "platform/core/time.h"

namespace {

using platform::backend::BackendClient;

// One object, so that Awake and the test reset can replace the whole set at once. The in-flight
// limiters have a maximum of 1 and throw on a second Acquire, so gates must test HasCapacity
// first.
struct Limiters {
    RateLimiter global{"global", 100, 120.0};
    RateLimiter slowCall{"slow-call", 4, 15.0};
    RateLimiter quickCall{"quick-call", 5, 5.0};
    RateLimiter cloudScript{"cloud-script", 5, 10.0};
    RateLimiter throttleShort{"throttle-short", 5, 20.0};
    RateLimiter throttleLong{"throttle-long", 60, 3600.0};
    ConcurrencyLimiter cloudScriptInFlight{"cloud-script in flight", 1};
    ConcurrencyLimiter slowCallInFlight{"slow-call in flight", 1};
};

// Outlives any one manager: Awake replaces the limiters but keeps queued calls, the reporter and
// the throttled names.
struct State {
    std::unique_ptr<Limiters> limiters;
    std::deque<DeferredCall> deferred;
    bool running = false;
    PlayFabRequestManager::DeferredCallReporter reporter;
    std::set<std::string> throttled;
};

State& state() {
    static State s;
    return s;
}

// Gates work before the first manager wakes (the drain waits for one); Awake builds them anew.
Limiters& limiters() {
    State& s = state();
    if (!s.limiters) s.limiters = std::make_unique<Limiters>();
    return *s.limiters;
}

}  // namespace

// Like the other limiter accessors, returns a reference into the current set. Awake and the test
// reset destroy that set, so fetch the reference anew instead of keeping it.
RateLimiter& PlayFabRequestManager::GlobalLimiter() {
    return limiters().global;
}
RateLimiter& PlayFabRequestManager::QuickCallLimiter() {
    return limiters().quickCall;
}
RateLimiter& PlayFabRequestManager::SlowCallLimiter() {
    return limiters().slowCall;
}
RateLimiter& PlayFabRequestManager::CloudScriptLimiter() {
    return limiters().cloudScript;
}
RateLimiter& PlayFabRequestManager::ThrottleShortLimiter() {
    return limiters().throttleShort;
}
RateLimiter& PlayFabRequestManager::ThrottleLongLimiter() {
    return limiters().throttleLong;
}
ConcurrencyLimiter& PlayFabRequestManager::CloudScriptInFlight() {
    return limiters().cloudScriptInFlight;
}
ConcurrencyLimiter& PlayFabRequestManager::SlowCallInFlight() {
    return limiters().slowCallInFlight;
}
const std::deque<DeferredCall>& PlayFabRequestManager::DeferredCalls() {
    return state().deferred;
}
bool PlayFabRequestManager::IsRunning() {
    return state().running;
}
// Returned as mutable, so callers can add names; a name listed here makes ExecuteCloudScript test
// and record the two throttle limiters as well.
std::set<std::string>& PlayFabRequestManager::ThrottledFunctions() {
    return state().throttled;
}

// Queued calls are dropped without running, so their callbacks stay silent. The next limiter
// access builds a fresh set.
void PlayFabRequestManager::ResetStaticStateForTests() {
    State& s = state();
    s.limiters.reset();
    s.deferred.clear();
    s.running = false;
    s.reporter = nullptr;
    s.throttled.clear();
}

// Testing and recording are separate steps: a gate first asks the limiters that apply and records
// only after they all agree, so a deferred call uses up no budget.
bool PlayFabRequestManager::CanCallGlobal() {
    return GlobalLimiter().CanCall();
}
void PlayFabRequestManager::RecordGlobal() {
    GlobalLimiter().Record();
}
bool PlayFabRequestManager::CanCallQuick() {
    return QuickCallLimiter().CanCall();
}
void PlayFabRequestManager::RecordQuick() {
    QuickCallLimiter().Record();
}
// The rate must allow the call and no slot-holding slow call may be pending. The second condition
// binds the whole slow group, including operations that take no slot themselves.
bool PlayFabRequestManager::CanCallSlow() {
    return SlowCallLimiter().CanCall() && SlowCallInFlight().HasCapacity();
}
void PlayFabRequestManager::RecordSlow() {
    SlowCallLimiter().Record();
}
void PlayFabRequestManager::AcquireSlowSlot() {
    SlowCallInFlight().Acquire();
}
void PlayFabRequestManager::ReleaseSlowSlot() {
    SlowCallInFlight().Release();
}

// Asks both limiters even after the first refuses, so each exhausted limit gets its own log line.
// With the short one used up and the long one free, one line is logged and the result is false.
bool PlayFabRequestManager::CanCallThrottled() {
    bool admitted = true;
    for (RateLimiter* limiter : {&ThrottleShortLimiter(), &ThrottleLongLimiter()}) {
        if (!limiter->CanCall()) {
            platform::Debug::Log(limiter->ToString() + kThrottleLogText +
                                 std::to_string(platform::Time::frameCount()));
            admitted = false;
        }
    }
    return admitted;
}

// The single slot is taken by each admitted cloud-script call, so a second call is deferred while
// the first is pending, even with rate left.
bool PlayFabRequestManager::CanCallCloudScript() {
    return CloudScriptLimiter().CanCall() && CloudScriptInFlight().HasCapacity();
}
void PlayFabRequestManager::RecordCloudScript() {
    CloudScriptLimiter().Record();
}
void PlayFabRequestManager::AcquireCloudScriptSlot() {
    CloudScriptInFlight().Acquire();
}
void PlayFabRequestManager::RecordThrottled() {
    ThrottleShortLimiter().Record();
    ThrottleLongLimiter().Record();
}
void PlayFabRequestManager::ReleaseCloudScriptSlot() {
    CloudScriptInFlight().Release();
}

// Appends at the end, and DeferredCall stamps the current time. A call refused again after a drain
// therefore loses its place, and its wait is measured from the new entry.
void PlayFabRequestManager::Defer(std::string reason, std::function<void()> retry) {
    state().deferred.emplace_back(std::move(reason), std::move(retry));
}

void PlayFabRequestManager::SetDeferredCallReporter(DeferredCallReporter reporter) {
    state().reporter = std::move(reporter);
}

void PlayFabRequestManager::Awake() {
    NoLayoutBehaviour::Awake();
    State& s = state();
    // Must be set before the coroutine starts, since its loop tests the flag first and would end
    // at once.
    s.running = true;
    s.limiters = std::make_unique<Limiters>();
    s.throttled.insert(platform::backend::title_contract::kThrottledFunction);
    StartCoroutine(DrainDeferredCalls());
}

void PlayFabRequestManager::OnDestroy() {
    NoLayoutBehaviour::OnDestroy();
    State& s = state();
    // Leftover calls are reported but stay in the static queue. Clearing the flag ends the drain,
    // so they remain there unless another manager wakes.
    if (!s.deferred.empty()) platform::Debug::LogError(kQueuedAtTeardown);
    s.running = false;
}

// Runs at most one deferred call per pass, after a one-second real-time wait, so three queued
// calls need about three seconds or more and a burst is not released at once.
platform::Routine PlayFabRequestManager::DrainDeferredCalls() {
    while (state().running) {
        co_await platform::WaitForSecondsRealtime(1.0f);
        State& s = state();
        if (!s.running || s.deferred.empty()) continue;
        // Moved out and popped before the retry runs, since the retry goes straight into its gate
        // and may append to this same queue.
        DeferredCall call = std::move(s.deferred.front());
        s.deferred.pop_front();
        if (s.reporter) {
            // Seconds become milliseconds: queued at 10.0 and taken at 12.5 gives 2500.
            s.reporter(call.get_Reason(),
                       (platform::Time::realtimeSinceStartup() - call.get_EnqueuedAt()) * 1000.0);
        }
        if (call.get_Retry()) call.get_Retry()();
    }
}

// On null the error callback has already been told, so the calling gate must stop without
// reporting again. The error carries code 200 despite being a failure, so a receiver cannot judge
// by the code alone.
BackendClient* PlayFabRequestManager::LoggedInClient(const ErrorCallback& onError) {
    BackendClient* client = BackendClient::Current();
    if (client && client->IsLoggedIn()) return client;
    if (onError) onError(BackendError{200, kNotLoggedIn});
    return nullptr;
}

void PlayFabRequestManager::ExecuteCloudScript(
    const platform::backend::ExecuteCloudScriptRequest& request,
    ResultCallback<platform::backend::ExecuteCloudScriptResult> onSuccess, ErrorCallback onError,
    GateRetryPolicy retry, std::any customData) {
    // Copies the arguments, request and callbacks included, so the call can be repeated long after
    // this frame is gone. A repeat starts from the top: login and limits are tested again, and a
    // player logged out meanwhile gets the error instead.
    auto again = [=] { ExecuteCloudScript(request, onSuccess, onError, retry, customData); };
    const std::string reason = kCloudScriptReasonPrefix + request.FunctionName;
    BackendClient* client = LoggedInClient(onError);
    if (!client) return;
    const bool throttled = ThrottledFunctions().contains(request.FunctionName);
    if ((throttled && !CanCallThrottled()) || !CanCallGlobal() || !CanCallCloudScript()) {
        Defer(reason, again);
        return;
    }
    // Counts and slot are taken before the client is called. A completion delivered during that
    // call would otherwise release a slot not yet held, and Release would throw.
    RecordGlobal();
    RecordCloudScript();
    AcquireCloudScriptSlot();
    if (throttled) RecordThrottled();
    client->ExecuteCloudScript(
        request,
        [onSuccess](const platform::backend::ExecuteCloudScriptResult& result) {
            // Released before the callback, so that a cloud-script call started from onSuccess
            // finds the slot free.
            ReleaseCloudScriptSlot();
            if (onSuccess) onSuccess(result);
        },
        [onError, retry, reason, again](const BackendError& error) {
            if (retry) {
                // The slot is free when this completion returns, however the policy ends.
                struct Release {
                    ~Release() { ReleaseCloudScriptSlot(); }
                } release;
                // The policy decides whether to run the second argument. Running it only queues
                // the call, which then waits for the drain even if the limits have room. The gate
                // does not call onError on this path.
                retry(error, [reason, again] { Defer(reason, again); });
                return;
            }
            ReleaseCloudScriptSlot();
            if (onError) onError(error);
        },
        customData);
}

// The group picks the rate limiter, and the slot value says whether the call holds the single slow
// slot until it completes. Only Slot::Occupies is tested here; the waiting of Slot::Waits comes
// from CanCallSlow. For example, a pending item purchase defers a container unlock, while a
// pending unlock does not by itself hold back a purchase.
template <class Req, class Res>
void PlayFabRequestManager::Gate(const char* reason, Group group, Slot slot, Operation<Req, Res> operation,
                                 const Req& request, ResultCallback<Res> onSuccess, ErrorCallback onError,
                                 GateRetryPolicy retry, std::any customData) {
    auto again = [=] {
        Gate(reason, group, slot, operation, request, onSuccess, onError, retry, customData);
    };
    // The logins are what make a player logged in.
    constexpr bool login = std::is_same_v<Res, platform::backend::LoginResult>;
    BackendClient* client = login ? BackendClient::Current() : LoggedInClient(onError);
    if (!client) {
        // LoggedInClient has already reported its own failure, so only the login branch reports
        // here, which keeps it to one error per call.
        if (login && onError) onError(BackendError{200, kNoBackend});
        return;
    }
    const bool admitted = CanCallGlobal() && (group == Group::Quick ? CanCallQuick() : CanCallSlow());
    if (!admitted) {
        Defer(reason, again);
        return;
    }
    RecordGlobal();
    group == Group::Quick ? RecordQuick() : RecordSlow();
    // Decided once and captured by value, so the completions release the slot exactly when this
    // call acquired it.
    const bool occupies = slot == Slot::Occupies;
    if (occupies) AcquireSlowSlot();
    (client->*operation)(
        request,
        [onSuccess, occupies](const Res& result) {
            if (occupies) ReleaseSlowSlot();
            if (onSuccess) onSuccess(result);
        },
        [onError, retry, occupies, reason, again](const BackendError& error) {
            // Freed ahead of the policy or error callback, so either may start another slow call
            // that needs the slot.
            if (occupies) ReleaseSlowSlot();
            if (retry) {
                retry(error, [reason, again] { Defer(reason, again); });
            } else if (onError) {
                onError(error);
            }
        },
        customData);
}

// The gate table: group, slot use and reason text of each operation.
namespace backend = platform::backend;

// A quick read is not tied to the slow slot, so it can run beside a pending purchase.
void PlayFabRequestManager::InventoryRead(const backend::GetUserInventoryRequest& request,
                                          ResultCallback<backend::GetUserInventoryResult> onSuccess,
                                          ErrorCallback onError, GateRetryPolicy retry, std::any customData) {
    Gate("inventory read", Group::Quick, Slot::None, &BackendClient::GetUserInventory, request,
         std::move(onSuccess), std::move(onError), std::move(retry), std::move(customData));
}

void PlayFabRequestManager::CharacterListRead(const backend::ListUsersCharactersRequest& request,
                                              ResultCallback<backend::ListUsersCharactersResult> onSuccess,
                                              ErrorCallback onError, GateRetryPolicy retry,
                                              std::any customData) {
    Gate("character list read", Group::Quick, Slot::None, &BackendClient::GetAllUsersCharacters, request,
         std::move(onSuccess), std::move(onError), std::move(retry), std::move(customData));
}

// Refused while another call holds the slow slot, yet takes no slot itself. It offers no
// customData parameter and passes an empty one.
void PlayFabRequestManager::ContainerUnlock(const backend::UnlockContainerInstanceRequest& request,
                                            ResultCallback<backend::UnlockContainerItemResult> onSuccess,
                                            ErrorCallback onError, GateRetryPolicy retry) {
    Gate(BackendCallNames::kContainerUnlock, Group::Slow, Slot::Waits,
         &BackendClient::UnlockContainerInstance, request, std::move(onSuccess), std::move(onError),
         std::move(retry), {});
}

void PlayFabRequestManager::ItemUseSpend(const backend::ConsumeItemRequest& request,
                                         ResultCallback<backend::ConsumeItemResult> onSuccess,
                                         ErrorCallback onError, GateRetryPolicy retry, std::any customData) {
    Gate("item use", Group::Slow, Slot::Occupies, &BackendClient::ConsumeItem, request, std::move(onSuccess),
         std::move(onError), std::move(retry), std::move(customData));
}

// The LoginResult type makes Gate accept a client that is not logged in. The limits still apply,
// and a login beyond them is queued like other calls.
void PlayFabRequestManager::CustomIdLogin(const backend::LoginWithCustomIdRequest& request,
                                          ResultCallback<backend::LoginResult> onSuccess,
                                          ErrorCallback onError, GateRetryPolicy retry, std::any customData) {
    Gate(BackendCallNames::kCustomIdLogin, Group::Quick, Slot::None, &BackendClient::LoginWithCustomId,
         request, std::move(onSuccess), std::move(onError), std::move(retry), std::move(customData));
}

void PlayFabRequestManager::FacebookLogin(const backend::LoginWithFacebookRequest& request,
                                          ResultCallback<backend::LoginResult> onSuccess,
                                          ErrorCallback onError, GateRetryPolicy retry, std::any customData) {
    Gate(BackendCallNames::kFacebookLogin, Group::Quick, Slot::None, &BackendClient::LoginWithFacebook,
         request, std::move(onSuccess), std::move(onError), std::move(retry), std::move(customData));
}

// Link and unlink both hold the slow slot, so neither can start while the other is pending.
void PlayFabRequestManager::FacebookLink(const backend::LinkFacebookAccountRequest& request,
                                         ResultCallback<backend::EmptyResult> onSuccess,
                                         ErrorCallback onError, GateRetryPolicy retry, std::any customData) {
    Gate("facebook link", Group::Slow, Slot::Occupies, &BackendClient::LinkFacebookAccount, request,
         std::move(onSuccess), std::move(onError), std::move(retry), std::move(customData));
}

void PlayFabRequestManager::FacebookUnlink(const backend::UnlinkFacebookAccountRequest& request,
                                           ResultCallback<backend::EmptyResult> onSuccess,
                                           ErrorCallback onError, GateRetryPolicy retry,
                                           std::any customData) {
    Gate(BackendCallNames::kFacebookUnlink, Group::Slow, Slot::Occupies,
         &BackendClient::UnlinkFacebookAccount, request, std::move(onSuccess), std::move(onError),
         std::move(retry), std::move(customData));
}

void PlayFabRequestManager::PlayerInfoRead(const backend::GetPlayerCombinedInfoRequest& request,
                                           ResultCallback<backend::GetPlayerCombinedInfoResult> onSuccess,
                                           ErrorCallback onError, GateRetryPolicy retry,
                                           std::any customData) {
    Gate("player info read", Group::Quick, Slot::None, &BackendClient::GetPlayerCombinedInfo, request,
         std::move(onSuccess), std::move(onError), std::move(retry), std::move(customData));
}

void PlayFabRequestManager::DisplayNameUpdate(
    const backend::UpdateUserTitleDisplayNameRequest& request,
    ResultCallback<backend::UpdateUserTitleDisplayNameResult> onSuccess, ErrorCallback onError,
    GateRetryPolicy retry) {
    Gate(BackendCallNames::kDisplayNameUpdate, Group::Slow, Slot::Waits,
         &BackendClient::UpdateUserTitleDisplayName, request, std::move(onSuccess), std::move(onError),
         std::move(retry), {});
}

void PlayFabRequestManager::IosPushRegistration(const backend::RegisterForIosPushNotificationRequest& request,
                                                ResultCallback<backend::EmptyResult> onSuccess,
                                                ErrorCallback onError, GateRetryPolicy retry) {
    Gate("push registration", Group::Slow, Slot::Waits, &BackendClient::RegisterForIosPushNotification,
         request, std::move(onSuccess), std::move(onError), std::move(retry), {});
}

// Draws on the same quick limit as the logins and the inventory, character, player info, store and
// user-data reads, so a burst of these can defer one another.
void PlayFabRequestManager::CatalogRead(const backend::GetCatalogItemsRequest& request,
                                        ResultCallback<backend::GetCatalogItemsResult> onSuccess,
                                        ErrorCallback onError, GateRetryPolicy retry, std::any customData) {
    Gate("catalog read", Group::Quick, Slot::None, &BackendClient::GetCatalogItems, request,
         std::move(onSuccess), std::move(onError), std::move(retry), std::move(customData));
}

void PlayFabRequestManager::StoreRead(const backend::GetStoreItemsRequest& request,
                                      ResultCallback<backend::GetStoreItemsResult> onSuccess,
                                      ErrorCallback onError, GateRetryPolicy retry, std::any customData) {
    Gate("store read", Group::Quick, Slot::None, &BackendClient::GetStoreItems, request, std::move(onSuccess),
         std::move(onError), std::move(retry), std::move(customData));
}

// Holding the slot keeps a second purchase from starting until the first has been answered; the
// second waits in the queue for a later drain pass.
void PlayFabRequestManager::ItemPurchase(const backend::PurchaseItemRequest& request,
                                         ResultCallback<backend::PurchaseItemResult> onSuccess,
                                         ErrorCallback onError, GateRetryPolicy retry, std::any customData) {
    Gate("item purchase", Group::Slow, Slot::Occupies, &BackendClient::PurchaseItem, request,
         std::move(onSuccess), std::move(onError), std::move(retry), std::move(customData));
}

void PlayFabRequestManager::UserDataRead(const backend::GetUserDataRequest& request,
                                         ResultCallback<backend::GetUserDataResult> onSuccess,
                                         ErrorCallback onError, GateRetryPolicy retry, std::any customData) {
    Gate(BackendCallNames::kUserDataRead, Group::Quick, Slot::None, &BackendClient::GetUserData, request,
         std::move(onSuccess), std::move(onError), std::move(retry), std::move(customData));
}

void PlayFabRequestManager::ReadOnlyUserDataRead(const backend::GetUserDataRequest& request,
                                                 ResultCallback<backend::GetUserDataResult> onSuccess,
                                                 ErrorCallback onError, GateRetryPolicy retry,
                                                 std::any customData) {
    // Named after the user-data read, as its caller's read is.
    Gate(BackendCallNames::kUserDataRead, Group::Quick, Slot::None, &BackendClient::GetUserReadOnlyData,
         request, std::move(onSuccess), std::move(onError), std::move(retry), std::move(customData));
}

// Takes the slow slot, so an update is deferred while a purchase, an item use or another update is
// pending.
void PlayFabRequestManager::UserDataUpdate(const backend::UpdateUserDataRequest& request,
                                           ResultCallback<backend::EmptyResult> onSuccess,
                                           ErrorCallback onError, GateRetryPolicy retry,
                                           std::any customData) {
    Gate(BackendCallNames::kUserDataUpdate, Group::Slow, Slot::Occupies, &BackendClient::UpdateUserData,
         request, std::move(onSuccess), std::move(onError), std::move(retry), std::move(customData));
}
