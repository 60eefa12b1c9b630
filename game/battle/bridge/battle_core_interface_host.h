#pragma once
// The base of the game's host object: it owns the fifteen callbacks the engine calls back, hands
// them to the engine in key order, and unregisters the engine's host interface exactly once: on
// Dispose, or, for a host dropped undisposed, in its destructor. The callbacks are static entry
// functions that forward to the registered host, so one host is registered at a time. Everything
// here runs on the thread that steps the engine, between steps.
#include <cstdint>
#include <map>
#include <string_view>
#include <thread>

#include "game/battle/bridge/battle_core_callback_holder.h"
#include "game/battle/bridge/battle_core_callbacks.h"

class BattleCoreInterfaceHost {
public:
    BattleCoreInterfaceHost();
    virtual ~BattleCoreInterfaceHost();
    BattleCoreInterfaceHost(const BattleCoreInterfaceHost&) = delete;
    BattleCoreInterfaceHost& operator=(const BattleCoreInterfaceHost&) = delete;

    // Creates the engine's host interface (and the engine when none exists), then the setters.
    virtual void Register(bool asynchronous);
    void Dispose();

    bool IsDisposed() const { return disposed_; }
    const std::map<HostCallbackKey, BattleCoreCallbackHolder>& Callbacks() const { return callbacks_; }
    // The host the engine's callbacks reach; null when none is registered.
    static BattleCoreInterfaceHost* Registered();

    virtual void OnReleaseData(void* data);
    // Synchronous loads only. The default answers no data (true, null, 0): a failed load.
    virtual bool OnLoadResource(int32_t typeCode, std::string_view name, int32_t flags, void*& data,
                                int32_t& size);
    virtual void OnReleaseEngineResource(int32_t handle);
    virtual void OnNamedValue(int32_t id, std::string_view name, float value);
    virtual void OnNamedValue2(int32_t id, std::string_view name, float a, float b);
    virtual void OnMessage(std::string_view text);
    virtual uint32_t OnGetInput(int32_t player);
    virtual void OnNotifyA(int32_t a, int32_t b, int32_t c);
    virtual void OnNotifyB(int32_t a, int32_t b, int32_t c);
    virtual void OnNotifyC(int32_t a, int32_t b, int32_t c);
    virtual void OnNotifyD(int32_t a, int32_t b);
    virtual int32_t OnUnused(int32_t value);
    // The payload belongs to the engine and is valid during the call only.
    virtual void OnEvent(std::string_view name, int32_t value, const void* data, int32_t size, int32_t a,
                         int32_t b);
    virtual void OnFrameBegin();
    virtual void OnFrameEnd();

protected:
    virtual void Dispose(bool disposing);

private:
    std::map<HostCallbackKey, BattleCoreCallbackHolder> callbacks_;
    bool disposed_ = false;
    std::thread::id ownerThread_;
};
