// C entry points of the host interface: registration, the callback setters and the load requests.
#include <atomic>
#include <memory>

#include "battle/engine.h"
#include "capi/battle_core.h"
#include "capi/interface_impl.h"

namespace {

// Connects the host to the engine: registering creates the InterfaceImpl and hands it to the
// engine, the setters fill its callback slots through storeWord, and the poll and complete entries
// let the host serve load requests. Registration comes first, because without an interface
// storeWord drops the callback. The entries that use the interface hold a shared_ptr meanwhile, so
// an unregistration on another thread cannot free it under them. The release store makes what the
// host wrote beforehand visible to a reader that loads the slot with acquire.
template <typename Fn>
void storeWord(std::atomic<Fn> HostCallbacks::*word, Fn fn) {
    if (const std::shared_ptr<InterfaceImpl> host = InterfaceImpl::getInstance()) {
        (host->callbacks().*word).store(fn, std::memory_order_release);
    }
}

}  // namespace

extern "C" {

void BattleCoreRegisterInterface(unsigned char asynchronous) {
    const std::shared_ptr<InterfaceImpl> host = InterfaceImpl::createInstance(asynchronous != 0);
    // Without an interface object no engine is created either.
    if (!host) return;
    BattleCore::Engine::createInstance();
    if (BattleCore::Engine* engine = BattleCore::Engine::getInstance()) {
        // The raw pointer gives the engine no share in the ownership, so unregistering has to take
        // it back before the object goes.
        engine->registerInterfaceObject(host.get(), {});
    }
}

void BattleCoreUnregisterInterface(void) {
    // This share keeps the object alive through the steps below, while the engine may still hold
    // its raw pointer.
    std::shared_ptr<InterfaceImpl> host = InterfaceImpl::releaseInstance();
    if (!host) return;
    // Close it first so that a loader waiting for an answer leaves; the engine's unregistration
    // returns only once no loader is inside LoadResource, so the interface can go afterwards.
    host->stopRequests();
    if (BattleCore::Engine* engine = BattleCore::Engine::getInstance()) {
        engine->registerInterfaceObject(nullptr, {});
    }
    // Drops only this share; an entry still running on another thread keeps the object until it
    // returns.
    host.reset();
}

void BattleCoreSetReleaseDataCallback(BattleCoreReleaseDataCallback fn) {
    storeWord(&HostCallbacks::releaseData, fn);
}

void BattleCoreSetLoadResourceCallback(BattleCoreLoadResourceCallback fn) {
    storeWord(&HostCallbacks::loadResource, fn);
}

void BattleCoreSetReleaseEngineResourceCallback(BattleCoreReleaseEngineResourceCallback fn) {
    storeWord(&HostCallbacks::releaseEngineResource, fn);
}

void BattleCoreSetNamedValueCallback(BattleCoreNamedValueCallback fn) {
    storeWord(&HostCallbacks::namedValue, fn);
}

void BattleCoreSetNamedValue2Callback(BattleCoreNamedValue2Callback fn) {
    storeWord(&HostCallbacks::namedValue2, fn);
}

void BattleCoreSetMessageCallback(BattleCoreMessageCallback fn) {
    storeWord(&HostCallbacks::message, fn);
}

void BattleCoreSetGetInputCallback(BattleCoreGetInputCallback fn) {
    storeWord(&HostCallbacks::getInput, fn);
}

void BattleCoreSetNotifyCallbackA(BattleCoreNotify3Callback fn) {
    storeWord(&HostCallbacks::notifyA, fn);
}

void BattleCoreSetNotifyCallbackB(BattleCoreNotify3Callback fn) {
    storeWord(&HostCallbacks::notifyB, fn);
}

void BattleCoreSetNotifyCallbackC(BattleCoreNotify3Callback fn) {
    storeWord(&HostCallbacks::notifyC, fn);
}

void BattleCoreSetNotifyCallbackD(BattleCoreNotify2Callback fn) {
    storeWord(&HostCallbacks::notifyD, fn);
}

void BattleCoreSetFrameBeginCallback(BattleCoreFrameCallback fn) {
    storeWord(&HostCallbacks::frameBegin, fn);
}

void BattleCoreSetFrameEndCallback(BattleCoreFrameCallback fn) {
    storeWord(&HostCallbacks::frameEnd, fn);
}

void BattleCoreSetEventCallback(BattleCoreEventCallback fn) {
    storeWord(&HostCallbacks::event, fn);
}

// Accepts the callback and ignores it, so a host can call this setter like the others.
void BattleCoreSetUnusedCallback(BattleCoreUnusedCallback) {}

int BattleCorePollResourceRequest(int* type_code_out, const char** path_out, int* priority_out) {
    if (const std::shared_ptr<InterfaceImpl> host = InterfaceImpl::getInstance()) {
        return host->pollRequest(type_code_out, path_out, priority_out);
    }
    // With no interface the outputs are still written, each one only if its pointer is given, and
    // -1 is the answer.
    if (type_code_out) *type_code_out = 0;
    if (path_out) *path_out = nullptr;
    if (priority_out) *priority_out = 0;
    return -1;
}

void BattleCoreCompleteResourceRequest(int request_id, int status, const void* data, int length) {
    if (const std::shared_ptr<InterfaceImpl> host = InterfaceImpl::getInstance()) {
        host->completeRequest(request_id, status, data, length);
    }
}

// Stops the requests only; the engine keeps its interface object, which the unregister entry would
// take away.
void BattleCoreStopResourceRequests(void) {
    if (const std::shared_ptr<InterfaceImpl> host = InterfaceImpl::getInstance()) host->stopRequests();
}

}  // extern "C"
