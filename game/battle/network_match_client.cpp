/*
 * Bridges the network manager's plain C callbacks to one process-wide set of handlers. Start files
 * the handlers and creates the manager; Update pumps it, and texts, notifies and statuses come
 * back through the native functions here, which copy the handler and call it with its errors
 * caught. Close empties the set at once but deletes the manager only when no callback is running,
 * otherwise after the pump.
 */
#include "game/battle/network_match_client.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/peer_text.h"
#include "game/framework/debug_log.h"
#include "game/ui/online_match_screen.h"

namespace {

struct Handlers {
    NetworkMatchClient::TextHandler text;
    NetworkMatchClient::NotifyHandler notify;
    NetworkMatchClient::StatusHandler status;
};

Handlers& handlers() {
    static Handlers current;
    return current;
}

// The engine calls back from inside its manager: deleting the manager then would leave the engine
// running on a deleted object, so a close asked for during a callback waits until the call is over.
int callbackDepth = 0;
bool closePending = false;

// Counts the callbacks in progress, nested ones included; the destructor lowers the count on every
// way out, early returns too.
struct CallbackScope {
    CallbackScope() { ++callbackDepth; }
    ~CallbackScope() { --callbackDepth; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
};

// Called by Close and again after each pump. A Close inside a callback finds the depth above 0 and
// leaves the flag set; the end of the pump finds 0 and destroys the manager.
void finishPendingClose() {
    if (!closePending || callbackDepth > 0) return;
    closePending = false;
    BattleCoreNative::NetworkDestroyManager();
}

// A handler's error must not unwind into the engine, which called through a C pointer.
template <class F>
void guarded(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        DebugLog::LogError(std::string("NetworkMatchClient: the ") + what + " handler failed: " + e.what());
    } catch (...) {
        DebugLog::LogError(std::string("NetworkMatchClient: the ") + what + " handler failed");
    }
}

void nativeReceive(const void* data, int size) {
    const CallbackScope scope;
    // Copied first: the handler may replace the handlers.
    const NetworkMatchClient::TextHandler handler = handlers().text;
    if (!handler) return;
    // Null data or a size of 0 or less becomes an empty text, which the handler still receives;
    // 5000 bytes are cut to 4096. The cut can split a character, and Decode then replaces the
    // broken end.
    const std::size_t length =
        data && size > 0 ? static_cast<std::size_t>(std::min(size, NetworkMatchClient::kMaxTextBytes)) : 0;
    const std::string text = PeerText::Decode(std::string_view(static_cast<const char*>(data), length));
    guarded("text", [&] { handler(text); });
}

void nativeNotify() {
    const CallbackScope scope;
    // The copy keeps the function alive while it runs, even if the handler calls Close and so
    // empties the stored one.
    const NetworkMatchClient::NotifyHandler handler = handlers().notify;
    if (handler) guarded("notify", handler);
}

void nativeStatus(int status) {
    const CallbackScope scope;
    const NetworkMatchClient::StatusHandler handler = handlers().status;
    if (handler) guarded("status", [&] { handler(status); });
}

void clearScreenMatching() {
    if (const platform::Ref<OnlineMatchScreen> screen = OnlineMatchScreen::get_Instance())
        screen->Matching = false;
}

}  // namespace

void NetworkMatchClient::Start(TextHandler onText, NotifyHandler onNotify, StatusHandler onStatus) {
    // The new manager replaces the old one, closed or not.
    closePending = false;
    // Filed before the callbacks are registered, because registering the status callback brings a
    // first status at once, and that report needs its handler.
    handlers() = {std::move(onText), std::move(onNotify), std::move(onStatus)};
    BattleCoreNative::NetworkCreateManager();
    BattleCoreNative::NetworkSetContext(&nativeReceive);
    BattleCoreNative::NetworkSetDataCallback(&nativeNotify);
    BattleCoreNative::NetworkSetStatusCallback(&nativeStatus);
}

void NetworkMatchClient::set_OnStatus(StatusHandler onStatus) {
    handlers().status = std::move(onStatus);
}

void NetworkMatchClient::Close() {
    // Dropped first, so a manager that has to outlive this call no longer reaches the screens.
    handlers() = {};
    clearScreenMatching();
    closePending = true;
    finishPendingClose();
}

void NetworkMatchClient::Update() {
    BattleCoreNative::NetworkUpdate();
    // Has to follow the pump: only then have the callbacks that may have asked for the close
    // returned.
    finishPendingClose();
}

void NetworkMatchClient::Disconnect() {
    BattleCoreNative::NetworkDisconnect();
}

bool NetworkMatchClient::IsConnected() {
    return BattleCoreNative::NetworkIsConnected() != 0;
}

void NetworkMatchClient::BeginOperation(int32_t code) {
    BattleCoreNative::NetworkBeginOperation(code);
}

int32_t NetworkMatchClient::GetPathState() {
    return BattleCoreNative::NetworkGetPathState();
}

std::string NetworkMatchClient::GetPathDataText(int32_t index) {
    int32_t size = 0;
    const void* data = BattleCoreNative::NetworkGetPathData(index, size);
    if (!data || size <= 0) return {};
    return PeerText::Decode(std::string_view(static_cast<const char*>(data),
                                             static_cast<std::size_t>(std::min(size, kMaxTextBytes))));
}

void NetworkMatchClient::ResetScreenState() {
    if (const platform::Ref<OnlineMatchScreen> screen = OnlineMatchScreen::get_Instance()) {
        screen->Matching = false;
        screen->BattleStarted = false;
    }
    // The status handler stays filed, so status changes are still heard after the reset.
    handlers().text = nullptr;
    handlers().notify = nullptr;
}

bool NetworkMatchClient::HasTextHandler() {
    return static_cast<bool>(handlers().text);
}
bool NetworkMatchClient::HasNotifyHandler() {
    return static_cast<bool>(handlers().notify);
}
bool NetworkMatchClient::HasStatusHandler() {
    return static_cast<bool>(handlers().status);
}
