#pragma once
// The local backend in memory, logged in, answering at once: a fuzz target scripts the next answer,
// makes its call through the gates and delivers with Deliver. No runtime runs, so every frame is 0.
#include "game/backend/transport/playfab_request_manager.h"
#include "platform/backend/local_backend.h"

class BackendFuzzHost {
public:
    static BackendFuzzHost& Get() {
        static BackendFuzzHost host;
        return host;
    }
    platform::backend::LocalBackend& Backend() { return backend_; }
    // Fresh limiters for every input, so no call is ever deferred.
    void Reset() { PlayFabRequestManager::ResetStaticStateForTests(); }
    void Deliver() {
        backend_.Pump(0);
        backend_.ClearCallLog();
    }

private:
    BackendFuzzHost() {
        backend_.SetCompletionDelay(0);
        platform::backend::BackendClient::SetCurrent(&backend_);
        backend_.LoginWithCustomId({"T", "fuzz", true, false}, nullptr, nullptr);
        Deliver();
    }
    platform::backend::LocalBackend backend_;
};
