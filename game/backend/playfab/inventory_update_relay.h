#pragma once
// Hands every entry of the inventory part of each player update (owner id, that owner's item list) to
// one handler, in the part's order. Subscribed for as long as the relay lives.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/data/player_update_record.h"
#include "game/framework/delegate.h"

class InventoryUpdateRelay {
public:
    using Handler = std::function<void(const std::string& key, const nlohmann::ordered_json& value)>;

    InventoryUpdateRelay();
    ~InventoryUpdateRelay();
    InventoryUpdateRelay(const InventoryUpdateRelay&) = delete;
    InventoryUpdateRelay& operator=(const InventoryUpdateRelay&) = delete;

    void set_Handler(Handler handler) { handler_ = std::move(handler); }
    const Handler& get_Handler() const { return handler_; }

    // Without a handler, or without an inventory part (or one that is no object), nothing happens. A
    // handler's exception stops the walk and goes to the broadcaster.
    void OnPlayerUpdate(const PlayerUpdateRecord& record);

private:
    Handler handler_;
    Delegate<const PlayerUpdateRecord&> listener_;
};
