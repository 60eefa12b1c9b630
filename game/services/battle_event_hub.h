#pragma once
// Routes named battle events (from the engine's event flush, or raised by scripts) to the handlers
// subscribed under the name. One hub per application, created on first use. Main thread only.
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/battle_event_handler.h"
#include "game/services/battle_event_subscription.h"

class BattleEventHub {
public:
    static BattleEventHub& get_Instance();

    BattleEventSubscription Subscribe(const std::string& key, BattleEventHandler handler);
    // Every binding under one id, disposed together.
    BattleEventSubscription SubscribeAll(const std::vector<BattleEventBinding>& bindings);

    // Calls the handlers filed under the key, in filing order; an unknown key does nothing. Handlers
    // added or removed by a handler take effect from the next dispatch.
    void Dispatch(std::string_view key, int value, const void* data, int size);
    void Unsubscribe(int id, std::string_view key);
    void UnsubscribeAll(int id);
    // Handlers filed under the key.
    int ListenerCount(std::string_view key) const;

private:
    struct Entry {
        int id;
        // Shared, so that a dispatch holds a handler without copying it.
        std::shared_ptr<const BattleEventHandler> handler;
        // Unsubscribed while a dispatch ran: still called by that dispatch, dropped after it.
        bool removed = false;
    };

    int NextId();
    void Remove(std::vector<Entry>& entries, int id);
    void DropRemoved();

    std::map<std::string, std::vector<Entry>, std::less<>> listeners_;
    int idCounter_ = 0;
    int dispatching_ = 0;
    bool removedWhileDispatching_ = false;
};
