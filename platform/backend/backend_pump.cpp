/*
 * Passes each update's frame count to the attached local backend, if there is one.
 */
#include "platform/backend/backend_pump.h"

#include "platform/backend/local_backend.h"
#include "platform/core/time.h"

namespace platform::backend {

void BackendPump::Update() {
    if (backend_) backend_->Pump(Time::frameCount());
}

}  // namespace platform::backend
