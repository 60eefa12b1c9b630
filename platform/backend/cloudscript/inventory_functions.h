#pragma once
// The inventory functions: another owner's items (the player's own characters and fighters only), and
// spending uses of a stackable item the player or one of its characters holds, also on a fighter.
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class InventoryFunctions {
public:
    static constexpr const char* kNotAnObject = "the parameter is not an object";
    static constexpr const char* kBadParameter = "parameter is missing or of the wrong kind: ";
    static constexpr const char* kNotYours =
        "the owner is not the player or one of its characters or fighters";
    static constexpr const char* kNoItem = "the owner holds no such item";
    static constexpr const char* kNotEnoughUses = "the item has fewer uses left than asked for";
    static constexpr const char* kNoFighter = "the player holds no such fighter";

    // Parameter: owner id. Answers the owner's item instances.
    static nlohmann::ordered_json ReadInventory(CloudScriptContext& context,
                                                const nlohmann::ordered_json& parameter);
    // Parameters: item instance id, owner id, reason text, value, count (1 or more).
    static nlohmann::ordered_json ConsumeUses(CloudScriptContext& context,
                                              const nlohmann::ordered_json& parameter);
    // Parameters: item instance id, owner id (the player), fighter instance id, link slot, count (1 or
    // more). Spends the uses as ConsumeUses does, for a fighter the player holds.
    static nlohmann::ordered_json UseOnFighter(CloudScriptContext& context,
                                               const nlohmann::ordered_json& parameter);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
