#pragma once
// Delivers the local backend's completions once per frame, from a hidden object that survives scene
// loads.
#include "platform/core/behaviour.h"

namespace platform::backend {

class LocalBackend;

class BackendPump final : public Behaviour {
public:
    static constexpr const char* kObjectName = "[BackendPump]";
    void Attach(LocalBackend* backend) { backend_ = backend; }

protected:
    void Update() override;

private:
    LocalBackend* backend_ = nullptr;
};

}  // namespace platform::backend
