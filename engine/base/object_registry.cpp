/*
 * Keeps one process-wide registry whose entries count their uses: insert starts an entry at one
 * use, a hit in find adds one, and remove takes one away. Creating or destroying the instance ends
 * the life of the previous one, so pointers from getInstance must not outlive it.
 */
#include "base/object_registry.h"

namespace BattleCore {

namespace {
ObjectRegistry* g_objectRegistry = nullptr;
}

ObjectRegistry* ObjectRegistry::getInstance() { return g_objectRegistry; }

ObjectRegistry* ObjectRegistry::createInstance() {
    delete g_objectRegistry;
    g_objectRegistry = new ObjectRegistry();
    return g_objectRegistry;
}

void ObjectRegistry::destroyInstance() {
    delete g_objectRegistry;
    g_objectRegistry = nullptr;
}

ObjectRegistry::ObjectRegistry() { entries_.max_load_factor(1.0f); }

void* ObjectRegistry::find(int id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return nullptr;
    ++it->second.useCount;
    // The raw pointer owns nothing; the use counted above keeps the entry until a matching remove.
    return it->second.object.get();
}

void ObjectRegistry::remove(int id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    if (it->second.useCount > 1) {
        --it->second.useCount;
    } else {
        entries_.erase(it);
    }
}

// An id already present gets the new object and starts again at one use.
void ObjectRegistry::insert(int id, std::shared_ptr<void> object) { entries_[id] = Entry{std::move(object), 1}; }

}  // namespace BattleCore
