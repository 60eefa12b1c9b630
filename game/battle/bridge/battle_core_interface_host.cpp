/*
 * Connects the engine's plain C callbacks to one C++ host object. The constructor fills a table of
 * static entry functions, Register hands them to the engine, and each entry function forwards its
 * call to the host in the registered pointer. Without a registered host they ignore the call or
 * return a neutral result. Disposal runs the other way: first the engine is unregistered, then the
 * pointer is cleared, then the table is emptied.
 */
#include "game/battle/bridge/battle_core_interface_host.h"

#include <cassert>

#include "game/battle/bridge/battle_core_native.h"

namespace {

// Shared by all the entry functions, since a C function pointer carries no object. It does not own
// the host, and the latest Register call decides where calls go.
BattleCoreInterfaceHost* registered = nullptr;

// Building a string_view from a null pointer is undefined, so null becomes an empty view. The view
// borrows the engine's characters; a handler that wants the text later has to copy it.
std::string_view textOf(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

// The static entry functions the engine calls; each forwards to the registered host.
void onMessage(const char* text) {
    if (registered) registered->OnMessage(textOf(text));
}
void onReleaseData(void* data) {
    if (registered) registered->OnReleaseData(data);
}
// The handler writes to locals first, so the engine's outputs get defined values even without a
// host: null data, size 0 and result 1. Either output pointer may be null and is then skipped.
int onLoadResource(int typeCode, const char* name, int flags, void** dataOut, int* sizeOut) {
    void* data = nullptr;
    int32_t size = 0;
    const bool result =
        registered ? registered->OnLoadResource(typeCode, textOf(name), flags, data, size) : true;
    if (dataOut) *dataOut = data;
    if (sizeOut) *sizeOut = size;
    return result ? 1 : 0;
}
void onReleaseEngineResource(int handle) {
    if (registered) registered->OnReleaseEngineResource(handle);
}
// Without a host no key is down, so the result is an empty key word.
uint32_t onGetInput(int player) {
    return registered ? registered->OnGetInput(player) : 0u;
}
void onNotifyA(int a, int b, int c) {
    if (registered) registered->OnNotifyA(a, b, c);
}
void onNotifyB(int a, int b, int c) {
    if (registered) registered->OnNotifyB(a, b, c);
}
void onNotifyC(int a, int b, int c) {
    if (registered) registered->OnNotifyC(a, b, c);
}
void onNotifyD(int a, int b) {
    if (registered) registered->OnNotifyD(a, b);
}
void onFrameBegin() {
    if (registered) registered->OnFrameBegin();
}
void onFrameEnd() {
    if (registered) registered->OnFrameEnd();
}
void onNamedValue(int id, const char* name, float value) {
    if (registered) registered->OnNamedValue(id, textOf(name), value);
}
void onNamedValue2(int id, const char* name, float a, float b) {
    if (registered) registered->OnNamedValue2(id, textOf(name), a, b);
}
int onUnused(int value) {
    return registered ? registered->OnUnused(value) : 0;
}
void onEvent(const char* name, int value, const void* data, int size, int a, int b) {
    if (registered) registered->OnEvent(textOf(name), value, data, size, a, b);
}

// Gives null for a key not in the table, as after Dispose has emptied it. Callback must be the
// type the function was stored with, because the holder erases it and calling through another type
// is undefined.
template <class Callback>
Callback callbackOf(const std::map<HostCallbackKey, BattleCoreCallbackHolder>& table, HostCallbackKey key) {
    const auto it = table.find(key);
    return it == table.end() ? nullptr : it->second.get_Callback<Callback>();
}

}  // namespace

// Remembers the constructing thread, which the destructor checks against. A new callback needs an
// entry function above, a table entry here and a setter call in Register; the table alone does not
// reach the engine.
BattleCoreInterfaceHost::BattleCoreInterfaceHost() : ownerThread_(std::this_thread::get_id()) {
    using Key = HostCallbackKey;
    // Holders can be moved but not copied. The temporary gives up its pointer to the one in the
    // map, so its own destruction leaves the stored callback intact.
    callbacks_.emplace(Key::Message, BattleCoreCallbackHolder(&onMessage));
    callbacks_.emplace(Key::ReleaseData, BattleCoreCallbackHolder(&onReleaseData));
    callbacks_.emplace(Key::LoadResource, BattleCoreCallbackHolder(&onLoadResource));
    callbacks_.emplace(Key::ReleaseEngineResource, BattleCoreCallbackHolder(&onReleaseEngineResource));
    callbacks_.emplace(Key::GetInput, BattleCoreCallbackHolder(&onGetInput));
    callbacks_.emplace(Key::NotifyA, BattleCoreCallbackHolder(&onNotifyA));
    callbacks_.emplace(Key::NotifyB, BattleCoreCallbackHolder(&onNotifyB));
    callbacks_.emplace(Key::NotifyC, BattleCoreCallbackHolder(&onNotifyC));
    callbacks_.emplace(Key::NotifyD, BattleCoreCallbackHolder(&onNotifyD));
    callbacks_.emplace(Key::FrameBegin, BattleCoreCallbackHolder(&onFrameBegin));
    callbacks_.emplace(Key::FrameEnd, BattleCoreCallbackHolder(&onFrameEnd));
    callbacks_.emplace(Key::NamedValue, BattleCoreCallbackHolder(&onNamedValue));
    callbacks_.emplace(Key::NamedValue2, BattleCoreCallbackHolder(&onNamedValue2));
    callbacks_.emplace(Key::Unused, BattleCoreCallbackHolder(&onUnused));
    callbacks_.emplace(Key::Event, BattleCoreCallbackHolder(&onEvent));
}

// Both checks are asserts and disappear in builds with NDEBUG, so the caller has to keep to the
// thread and timing rules itself. After an explicit Dispose the call below does nothing.
BattleCoreInterfaceHost::~BattleCoreInterfaceHost() {
    // A host dropped undisposed unregisters here; that must not overlap an engine step.
    assert(std::this_thread::get_id() == ownerThread_ &&
           "a host is reclaimed on the thread that steps the engine");
    assert(!BattleCoreNative::InEngineUpdate() && "a host is reclaimed between engine steps");
    Dispose(false);
}

BattleCoreInterfaceHost* BattleCoreInterfaceHost::Registered() {
    return registered;
}

void BattleCoreInterfaceHost::Register(bool asynchronous) {
    using Key = HostCallbackKey;
    // Set before the engine learns of any callback, so that even a call made during registration
    // finds this host.
    registered = this;
    BattleCoreNative::RegisterInterface(asynchronous);
    const auto& table = callbacks_;
    BattleCoreNative::SetMessageCallback(callbackOf<HostMessageCallback>(table, Key::Message));
    BattleCoreNative::SetReleaseDataCallback(callbackOf<ReleaseDataCallback>(table, Key::ReleaseData));
    BattleCoreNative::SetLoadResourceCallback(callbackOf<LoadResourceCallback>(table, Key::LoadResource));
    BattleCoreNative::SetReleaseEngineResourceCallback(
        callbackOf<ReleaseEngineResourceCallback>(table, Key::ReleaseEngineResource));
    BattleCoreNative::SetGetInputCallback(callbackOf<GetInputCallback>(table, Key::GetInput));
    BattleCoreNative::SetNotifyCallbackA(callbackOf<NotifyCallbackA>(table, Key::NotifyA));
    BattleCoreNative::SetNotifyCallbackB(callbackOf<NotifyCallbackB>(table, Key::NotifyB));
    BattleCoreNative::SetNotifyCallbackC(callbackOf<NotifyCallbackC>(table, Key::NotifyC));
    BattleCoreNative::SetNotifyCallbackD(callbackOf<NotifyCallbackD>(table, Key::NotifyD));
    BattleCoreNative::SetFrameBeginCallback(callbackOf<FrameBeginCallback>(table, Key::FrameBegin));
    BattleCoreNative::SetFrameEndCallback(callbackOf<FrameEndCallback>(table, Key::FrameEnd));
    BattleCoreNative::SetNamedValueCallback(callbackOf<NamedValueCallback>(table, Key::NamedValue));
    BattleCoreNative::SetNamedValue2Callback(callbackOf<NamedValue2Callback>(table, Key::NamedValue2));
    BattleCoreNative::SetUnusedCallback(callbackOf<UnusedCallback>(table, Key::Unused));
    BattleCoreNative::SetEventCallback(callbackOf<EventCallback>(table, Key::Event));
}

void BattleCoreInterfaceHost::Dispose() {
    Dispose(true);
}

// Runs its steps once, whether reached from the public Dispose or from the destructor. With
// disposing false the table is left alone, because the holders are members and are destroyed right
// after the destructor's body.
void BattleCoreInterfaceHost::Dispose(bool disposing) {
    if (disposed_) return;
    // The engine calls nothing once unregistered; only then may the callbacks go.
    BattleCoreNative::UnregisterInterface();
    // From here on the entry functions take their path without a host.
    if (registered == this) registered = nullptr;
    if (disposing) {
        for (auto& [key, holder] : callbacks_) holder.Dispose();
        callbacks_.clear();
    }
    disposed_ = true;
}

void BattleCoreInterfaceHost::OnReleaseData(void*) {}
// Reports success with no data, the same answer the engine gets when no host is registered. A null
// pointer with size 0 therefore does not mean failure; only a false result does.
bool BattleCoreInterfaceHost::OnLoadResource(int32_t, std::string_view, int32_t, void*& data, int32_t& size) {
    data = nullptr;
    size = 0;
    return true;
}
void BattleCoreInterfaceHost::OnReleaseEngineResource(int32_t) {}
void BattleCoreInterfaceHost::OnNamedValue(int32_t, std::string_view, float) {}
void BattleCoreInterfaceHost::OnNamedValue2(int32_t, std::string_view, float, float) {}
void BattleCoreInterfaceHost::OnMessage(std::string_view) {}
// No keys for either player, matching the entry function's result without a host.
uint32_t BattleCoreInterfaceHost::OnGetInput(int32_t) {
    return 0;
}
void BattleCoreInterfaceHost::OnNotifyA(int32_t, int32_t, int32_t) {}
void BattleCoreInterfaceHost::OnNotifyB(int32_t, int32_t, int32_t) {}
void BattleCoreInterfaceHost::OnNotifyC(int32_t, int32_t, int32_t) {}
void BattleCoreInterfaceHost::OnNotifyD(int32_t, int32_t) {}
int32_t BattleCoreInterfaceHost::OnUnused(int32_t) {
    return 0;
}
void BattleCoreInterfaceHost::OnEvent(std::string_view, int32_t, const void*, int32_t, int32_t, int32_t) {}
void BattleCoreInterfaceHost::OnFrameBegin() {}
void BattleCoreInterfaceHost::OnFrameEnd() {}
