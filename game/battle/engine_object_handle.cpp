/*
 * Looks an engine object up by id, keeps its pointer, and has the engine remove it on Dispose.
 */
#include "game/battle/engine_object_handle.h"

#include <string>

#include "game/battle/bridge/battle_core_native.h"
#include "platform/core/debug.h"

bool EngineObjectHandle::Acquire(int32_t id) {
    void* const found = BattleCoreNative::EngineFindObject(id);
    if (found == nullptr) {
        platform::Debug::LogError(kNotFoundLog + std::to_string(id));
        return false;
    }
    id_ = id;
    pointer_ = found;
    return true;
}

void EngineObjectHandle::Dispose() {
    // Resetting the id below makes a second Dispose skip this call.
    if (id_ != kNoObject) BattleCoreNative::EngineRemoveObject(id_);
    id_ = kNoObject;
    pointer_ = nullptr;
}
