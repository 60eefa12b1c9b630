#include "game/services/battle_event_hub.h"

#include <algorithm>

#include "game/framework/debug_log.h"

BattleEventHub& BattleEventHub::get_Instance() {
    static BattleEventHub hub;
    return hub;
}

int BattleEventHub::NextId() {
    const int id = idCounter_;
    // The largest int is never issued.
    idCounter_ = idCounter_ == std::numeric_limits<int>::max() - 1 ? 0 : idCounter_ + 1;
    return id;
}

BattleEventSubscription BattleEventHub::Subscribe(const std::string& key, BattleEventHandler handler) {
    return SubscribeAll({BattleEventBinding(key, std::move(handler))});
}

BattleEventSubscription BattleEventHub::SubscribeAll(const std::vector<BattleEventBinding>& bindings) {
    const int id = NextId();
    std::vector<std::string> keys;
    for (const BattleEventBinding& binding : bindings) {
        listeners_[binding.key].push_back({id, binding.handler});
        keys.push_back(binding.key);
    }
    return BattleEventSubscription(this, id, std::move(keys));
}

void BattleEventHub::Dispatch(std::string_view key, int value, const void* data, int size) {
    const auto it = listeners_.find(key);
    if (it == listeners_.end()) return;
    const std::vector<Entry> snapshot = it->second;
    for (const Entry& entry : snapshot) {
        if (entry.handler) entry.handler(value, data, size);
    }
}

void BattleEventHub::Unsubscribe(int id, std::string_view key) {
    const auto it = listeners_.find(key);
    if (it == listeners_.end()) {
        DebugLog::Log("BattleEventHub: nothing is filed under " + std::string(key));
        return;
    }
    std::erase_if(it->second, [id](const Entry& entry) { return entry.id == id; });
}

void BattleEventHub::UnsubscribeAll(int id) {
    for (auto& [key, entries] : listeners_) {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    }
}

int BattleEventHub::ListenerCount(std::string_view key) const {
    const auto it = listeners_.find(key);
    return it == listeners_.end() ? 0 : static_cast<int>(it->second.size());
}
