/*
 * Files listeners in one list per key and calls them when that key is dispatched. The subscribe
 * calls all end in SubscribeListeners, which stamps its entries with the current id counter and
 * then lets Finish advance it and return the token for that id. The token's Dispose comes back
 * through Unsubscribe, once per key it holds. Changes go through Writable, which makes the copy
 * that keeps a running dispatch's walk intact.
 */
#include "game/services/battle_event_hub.h"

#include <algorithm>
#include <stdexcept>

#include "game/battle/bridge/battle_core_host_messages.h"
#include "game/framework/debug_log.h"
#include "platform/core/scriptable_object.h"

namespace {

platform::Ref<BattleEventListener> listenerFor(BattleEventHandler handler) {
    platform::Ref<BattleEventListener> listener =
        platform::ScriptableObject::CreateInstance<BattleEventListener>();
    listener->set_Handler(std::move(handler));
    return listener;
}

}  // namespace

BattleEventHub& BattleEventHub::get_Instance() {
    static BattleEventHub hub;
    return hub;
}

void BattleEventHub::set_NextId(int id) {
    // A negative id would give a token that counts as disposed from the start and so never
    // withdraws its entries.
    if (id < 0 || id > kLastId)
        throw std::out_of_range("BattleEventHub: id " + std::to_string(id) + " is out of range");
    idCounter_ = id;
}

BattleEventHub::List& BattleEventHub::Writable(SharedList& list) {
    // The map holds one reference, so a higher count means a dispatch is walking the list. With
    // two nested dispatches the count is 3: they keep the old list, the map gets the copy, and the
    // next change writes straight into it.
    if (list.use_count() > 1) list = std::make_shared<List>(*list);
    return *list;
}

void BattleEventHub::AddListener(int id, const std::string& key,
                                 const platform::Ref<BattleEffectAction>& listener) {
    auto it = listeners_.find(key);
    if (it == listeners_.end()) {
        it = listeners_.emplace(key, std::make_shared<List>()).first;
        // The map sorts its keys, so first-filed order is kept here. A key stays in both even when
        // its list becomes empty, which lets UnsubscribeAll use its lookup unchecked.
        keyOrder_.push_back(key);
    }
    Writable(it->second).push_back({id, listener});
}

BattleEventSubscription BattleEventHub::Finish(std::vector<std::string> keys) {
    const int id = idCounter_;
    // Wraps before the int could overflow, so an id is never negative: after 2147483646 comes 0.
    idCounter_ = idCounter_ >= kLastId ? 0 : idCounter_ + 1;
    return BattleEventSubscription(this, id, std::move(keys));
}

BattleEventSubscription BattleEventHub::Subscribe(const std::string& key, BattleEventHandler handler) {
    return SubscribeAll({BattleEventBinding(key, std::move(handler))});
}

BattleEventSubscription BattleEventHub::SubscribeAll(const std::vector<BattleEventBinding>& bindings) {
    std::vector<ListenerEntry> entries;
    entries.reserve(bindings.size());
    for (const BattleEventBinding& binding : bindings) {
        if (!binding.handler) throw std::invalid_argument("BattleEventHub: no handler for " + binding.key);
    }
    for (const BattleEventBinding& binding : bindings)
        entries.push_back({binding.key, listenerFor(binding.handler)});
    return SubscribeListeners(entries);
}

BattleEventSubscription BattleEventHub::SubscribeListener(
    const std::string& key, const platform::Ref<BattleEffectAction>& listener) {
    return SubscribeListeners({ListenerEntry{key, listener}});
}

BattleEventSubscription BattleEventHub::SubscribeListeners(const std::vector<ListenerEntry>& entries) {
    // Checked first, so a bad entry leaves nothing filed under an id that no token withdraws.
    for (const ListenerEntry& entry : entries) {
        if (!entry.listener) throw std::invalid_argument(std::string(kNullListener) + ": " + entry.key);
    }
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const ListenerEntry& entry : entries) {
        // The counter stands still during the loop, so all entries share the id that Finish puts
        // in the token. A key listed twice is filed, and called, twice.
        AddListener(idCounter_, entry.key, entry.listener);
        keys.push_back(entry.key);
    }
    return Finish(std::move(keys));
}

bool BattleEventHub::StillFiled(const List& list, const EventAssignInfo& entry) {
    return std::any_of(list.begin(), list.end(), [&](const EventAssignInfo& filed) {
        // Both parts are needed: one id can cover several actions, and one action can be filed
        // under several ids.
        return filed.m_id == entry.m_id && filed.m_eventAction == entry.m_eventAction;
    });
}

void BattleEventHub::Dispatch(std::string_view key, int value, const void* data, int size) {
    // Stays valid while handlers file new keys, because map insertion moves no nodes and keys are
    // never erased.
    const auto it = listeners_.find(key);
    if (it == listeners_.end()) return;
    // Holding the list keeps it as it is: a change made by a handler goes to a copy.
    const SharedList snapshot = it->second;
    for (const EventAssignInfo& entry : *snapshot) {
        BattleEffectAction* const listener = entry.m_eventAction.get();
        if (!listener) continue;
        // The pointers differ only once a handler has changed this key's list, so the search is
        // skipped otherwise. Example: with A, B and C filed, A withdraws B and files D; C is still
        // called, B is not, and D waits for the next dispatch.
        if (it->second != snapshot && !StillFiled(*it->second, entry)) continue;
        listener->OnEvent(value, data, size);
    }
}

void BattleEventHub::Unsubscribe(int id, std::string_view key) {
    const auto it = listeners_.find(key);
    if (it == listeners_.end()) {
        DebugLog::Log(std::string(kUnknownKeyLog) + std::string(key));
        return;
    }
    const List& current = *it->second;
    // Returning before Writable avoids copying a walked list for nothing. A token holding a key
    // twice comes here on its second call, as the first removed both entries.
    if (std::none_of(current.begin(), current.end(), [id](const EventAssignInfo& e) { return e.m_id == id; }))
        return;
    std::erase_if(Writable(it->second), [id](const EventAssignInfo& entry) { return entry.m_id == id; });
}

void BattleEventHub::UnsubscribeAll(int id) {
    for (const std::string& key : keyOrder_) {
        const List& current = *listeners_.find(key)->second;
        if (std::none_of(current.begin(), current.end(),
                         [id](const EventAssignInfo& e) { return e.m_id == id; }))
            continue;
        Unsubscribe(id, key);
    }
}

void BattleEventHub::DumpDebugState() const {
    const DebugStateRecord status = BattleCoreMessages::QueryDebugState();
    DumpDebugState(status.Bytes);
}

void BattleEventHub::DumpDebugState(std::span<const std::uint8_t> status) const {
    // The size test must come first: reading byte 17 needs at least 18 bytes.
    if (status.size() <= kDumpFlagOffset || status[kDumpFlagOffset] != 1) return;
    DebugLog::Log(kDumpHeading);
    for (const std::string& key : keyOrder_) DebugLog::Log(std::string(kDumpPrefix) + key);
    DebugLog::Log(kDumpClosing);
}

int BattleEventHub::ListenerCount(std::string_view key) const {
    const auto it = listeners_.find(key);
    return it == listeners_.end() ? 0 : static_cast<int>(it->second->size());
}
