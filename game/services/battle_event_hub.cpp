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
        listeners_[binding.key].push_back({id, std::make_shared<const BattleEventHandler>(binding.handler)});
        keys.push_back(binding.key);
    }
    return BattleEventSubscription(this, id, std::move(keys));
}

void BattleEventHub::Dispatch(std::string_view key, int value, const void* data, int size) {
    const auto it = listeners_.find(key);
    if (it == listeners_.end()) return;
    // The entries filed when the dispatch began: later ones are appended behind them, and removals
    // wait until the outermost dispatch ends, so indexing stays valid without a copy of the list.
    const std::size_t count = it->second.size();
    ++dispatching_;
    struct Leave {
        BattleEventHub& hub;
        ~Leave() {
            if (--hub.dispatching_ == 0 && hub.removedWhileDispatching_) hub.DropRemoved();
        }
    } leave{*this};
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<const BattleEventHandler> handler = it->second[i].handler;
        if (handler && *handler) (*handler)(value, data, size);
    }
}

void BattleEventHub::Remove(std::vector<Entry>& entries, int id) {
    if (dispatching_ == 0) {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
        return;
    }
    for (Entry& entry : entries) {
        if (entry.id == id) {
            entry.removed = true;
            removedWhileDispatching_ = true;
        }
    }
}

void BattleEventHub::DropRemoved() {
    removedWhileDispatching_ = false;
    for (auto& [key, entries] : listeners_)
        std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
}

void BattleEventHub::Unsubscribe(int id, std::string_view key) {
    const auto it = listeners_.find(key);
    if (it == listeners_.end()) {
        DebugLog::Log("BattleEventHub: nothing is filed under " + std::string(key));
        return;
    }
    Remove(it->second, id);
}

void BattleEventHub::UnsubscribeAll(int id) {
    for (auto& [key, entries] : listeners_) Remove(entries, id);
}

int BattleEventHub::ListenerCount(std::string_view key) const {
    const auto it = listeners_.find(key);
    if (it == listeners_.end()) return 0;
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                          [](const Entry& entry) { return !entry.removed; }));
}
