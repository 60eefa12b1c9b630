/*
 * Wraps the native network manager in static calls and routes its C callbacks to handlers kept in
 * one shared set. Start stores the handlers, creates the manager and registers the callbacks;
 * Update then drives the engine. Incoming bytes pass through TextFromBytes before a handler or
 * caller sees them, and outgoing text is checked against the same size limit. Close drops the
 * handlers at once but may leave destroying the manager to a later Update, when no callback is
 * running.
 */
#include "game/battle/versus/network_match_client.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/peer_text.h"
#include "game/battle/versus/online_match_screen.h"
#include "game/framework/debug_log.h"

namespace {

constexpr const char* kStatusLog = "NetworkMatchClient: status ";
constexpr const char* kTooLongLog = "NetworkMatchClient: not sent, too long for a packet: ";

struct Handlers {
    NetworkMatchClient::TextHandler text;
    NetworkMatchClient::NotifyHandler notify;
    NetworkMatchClient::StatusHandler status;
};

// The set is built on first use, so it does not depend on the order in which other static objects
// are initialised.
Handlers& handlers() {
    static Handlers current;
    return current;
}

// The engine calls back from inside its manager: deleting the manager then would leave the engine
// running on a deleted object, so a close asked for during a callback waits until the call is over.
int callbackDepth = 0;
bool closePending = false;

// Counts rather than flags, so a callback nested in another does not end the outer one's
// protection. The destructor lowers the count on every way out, early returns included.
struct CallbackScope {
    CallbackScope() { ++callbackDepth; }
    ~CallbackScope() { --callbackDepth; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
};

// Close calls this directly and Update calls it after the engine returns. If a handler calls
// Close, the depth is 1 and the request stays pending; once the handler is done the depth is 0 and
// the next call here destroys the manager.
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

void resetScreen() {
    if (const platform::Ref<OnlineMatchScreen> screen = OnlineMatchScreen::get_Instance()) {
        screen->Matching = false;
        screen->PageOnEnter = 0;
        screen->InvitationPending = false;
    }
}

}  // namespace

void NetworkMatchClient::Start(TextHandler onText, NotifyHandler onNotify, StatusHandler onStatus) {
    // The new manager replaces the old one, closed or not.
    closePending = false;
    // Stored before the callbacks are registered, so even the first callback finds its handler.
    handlers() = {std::move(onText), std::move(onNotify), std::move(onStatus)};
    BattleCoreNative::NetworkCreateManager();
    BattleCoreNative::NetworkSetContext(&NetworkMatchClient::OnReceiveText);
    BattleCoreNative::NetworkSetDataCallback(&NetworkMatchClient::OnNotify);
    BattleCoreNative::NetworkSetStatusCallback(&NetworkMatchClient::OnStatus);
}

// Only the stored handler changes; the engine keeps calling OnStatus, so nothing is registered
// again.
void NetworkMatchClient::set_OnStatus(StatusHandler onStatus) {
    handlers().status = std::move(onStatus);
}

void NetworkMatchClient::StartSession() {
    BattleCoreNative::NetworkStart();
}

bool NetworkMatchClient::IsSessionAvailable() {
    return BattleCoreNative::NetworkGetSessionState() == 1;
}

int32_t NetworkMatchClient::GetPathState() {
    return BattleCoreNative::NetworkGetPathState();
}

std::string NetworkMatchClient::GetPathData(int32_t index) {
    int32_t size = 0;
    const void* data = BattleCoreNative::NetworkGetPathData(index, size);
    return TextFromBytes(data, size);
}

bool NetworkMatchClient::SetPathData(std::string_view name, std::string_view id) {
    std::string text;
    text.reserve(name.size() + kPathDataSeparator.size() + id.size());
    text.append(name).append(kPathDataSeparator).append(id);
    // The longest text accepted is kMaxTextBytes - 1 bytes, with the separator counted in. Longer
    // text is refused whole, never shortened, and the caller gets false.
    if (text.size() >= kMaxTextBytes) {
        DebugLog::LogError(kTooLongLog + std::string("path data of ") + std::to_string(text.size()) +
                           " bytes");
        return false;
    }
    BattleCoreNative::NetworkSetPathData(std::string_view(text));
    return true;
}

void NetworkMatchClient::BeginOperation(int32_t peerIndex) {
    BattleCoreNative::NetworkBeginOperation(peerIndex);
}

void NetworkMatchClient::EndOperation() {
    BattleCoreNative::NetworkEndOperation();
}

void NetworkMatchClient::ResetPaths() {
    BattleCoreNative::NetworkResetPaths();
}

void NetworkMatchClient::Update() {
    BattleCoreNative::NetworkUpdate();
    // Must follow NetworkUpdate: only after it has returned is the engine out of the manager that
    // a pending close destroys.
    finishPendingClose();
}

bool NetworkMatchClient::IsConnected() {
    return BattleCoreNative::NetworkIsConnected() == 1;
}

// The flag tells whether a text came: 1 means yes, even if the returned string is empty. With
// other values the data is ignored and the flag is left for the caller to read.
std::string NetworkMatchClient::ReceiveText(int32_t& flag) {
    int32_t size = 0;
    flag = 0;
    const void* data = BattleCoreNative::NetworkReceiveFreeString(flag, size);
    if (flag != 1) return {};
    return TextFromBytes(data, size);
}

bool NetworkMatchClient::SendText(std::string_view text) {
    if (text.size() >= kMaxTextBytes) {
        DebugLog::LogError(kTooLongLog + std::string("free text of ") + std::to_string(text.size()) +
                           " bytes");
        return false;
    }
    BattleCoreNative::NetworkSendFreeString(text);
    return true;
}

int32_t NetworkMatchClient::GetStageId() {
    return BattleCoreNative::NetworkGetStageId();
}

void NetworkMatchClient::SendRematch() {
    BattleCoreNative::NetworkSendRematch();
}

bool NetworkMatchClient::IsRematchAgreed() {
    return BattleCoreNative::NetworkIsRematchAgreed() == 1;
}

void NetworkMatchClient::Disconnect() {
    BattleCoreNative::NetworkDisconnect();
}

void NetworkMatchClient::Cancel() {
    ResetScreenState();
    // The handlers go before the engine cancels, so a callback raised during NetworkCancel finds
    // none. Unlike Close, this does not ask for the manager to be destroyed.
    handlers() = {};
    BattleCoreNative::NetworkCancel();
}

void NetworkMatchClient::Close() {
    ResetScreenState();
    handlers() = {};
    // The request is recorded first; outside a callback the next call carries it out immediately,
    // inside one it waits for Update.
    closePending = true;
    finishPendingClose();
}

// The status handler stays, so status changes are still reported after this reset; Cancel and
// Close clear it themselves.
void NetworkMatchClient::ResetScreenState() {
    resetScreen();
    handlers().text = nullptr;
    handlers().notify = nullptr;
}

void NetworkMatchClient::OnReceiveText(const void* data, int size) {
    const CallbackScope scope;
    // Copied first: the handler may replace the handlers.
    const TextHandler handler = handlers().text;
    if (!handler) return;
    // Decoded into an owned string before the handler runs, so the handler does not depend on the
    // engine's buffer.
    const std::string text = TextFromBytes(data, size);
    guarded("text", [&] { handler(text); });
}

void NetworkMatchClient::OnNotify() {
    const CallbackScope scope;
    // A copy keeps the running function alive if the handler calls Close, Cancel or Start, which
    // replace the stored one.
    const NotifyHandler handler = handlers().notify;
    if (handler) guarded("notify", handler);
}

void NetworkMatchClient::OnStatus(int status) {
    const CallbackScope scope;
    const StatusHandler handler = handlers().status;
    if (!handler) return;
    DebugLog::Log(kStatusLog + std::to_string(status));
    guarded("status", [&] { handler(status); });
}

std::string NetworkMatchClient::TextFromBytes(const void* data, int size) {
    if (!data || size <= 0) return {};
    // Input over the limit is cut. If 10 bytes were allowed and a three-byte character filled
    // bytes 8 to 10, the length would step from 10 to 8, dropping the whole character. Reading
    // bytes[length] stays inside the data because the loop runs only when length is below size.
    std::size_t length = std::min(static_cast<std::size_t>(size), kMaxTextBytes - 1);
    const auto* bytes = static_cast<const unsigned char*>(data);
    // A cut inside a character would leave half of it: back off to where one starts.
    if (length < static_cast<std::size_t>(size))
        while (length > 0 && (bytes[length] & 0xc0) == 0x80) --length;
    return PeerText::Decode(std::string_view(static_cast<const char*>(data), length));
}

// Like the two queries below, reports whether a handler is stored, not whether a manager exists.
bool NetworkMatchClient::HasTextHandler() {
    return static_cast<bool>(handlers().text);
}
bool NetworkMatchClient::HasNotifyHandler() {
    return static_cast<bool>(handlers().notify);
}
bool NetworkMatchClient::HasStatusHandler() {
    return static_cast<bool>(handlers().status);
}
