/*
 * Forwards name and transform lookups to the owning game object, and numbers component types for
 * the per-thread cast cache.
 */
#include "platform/core/component.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace platform {

Transform& Component::transform() const {
    return gameObject_->transform();
}

int Component::TypeSlot(const std::type_info& type) {
    static std::mutex guard;
    static std::unordered_map<std::type_index, int> slots;
    const std::lock_guard<std::mutex> lock(guard);
    // The size is read before the insert, so slots run 0, 1, 2, and a known type keeps its number.
    return slots.try_emplace(std::type_index(type), static_cast<int>(slots.size())).first->second;
}

const std::string& Component::name() const {
    return gameObject_->name();
}

}  // namespace platform
