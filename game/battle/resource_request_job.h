#pragma once
// The load request the resource loop is serving: the engine's request id (negative when none was
// pending), whether the object is kept for the engine under a handle, and the done flag of its
// bundle load.
#include <cstdint>
#include <memory>

struct ResourceRequestJob {
    int32_t RequestId = -1;
    bool Keep = false;
    // Shared with the bundle loader's callback, which may run after the loop has moved on.
    std::shared_ptr<bool> Done = std::make_shared<bool>(false);
};
