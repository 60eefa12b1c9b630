#pragma once
// The player's fighter, team, deck and story state of the title functions, kept in the player database
// as JSON records. A record not stored yet is the title world's record of that name (the fixtures'
// starting state), else the given empty one. Also the checks every function makes that the caller
// reaches only its own fighters and cards.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend_records.h"
#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class PlayerState {
public:
    static constexpr const char* kStateFunction = "playerState";
    static constexpr const char* kNotYours = "the player holds no such ";
    static constexpr const char* kDamaged = "the stored record cannot be read: ";

    // The record as stored, or the world's member, or the fallback.
    static nlohmann::ordered_json Load(CloudScriptContext& context, const char* name,
                                       const nlohmann::ordered_json& fallback);
    static void Store(CloudScriptContext& context, const char* name, const nlohmann::ordered_json& record);

    // The player's own item of that instance id whose class makes the given kind of inventory item
    // ("UnitItem" for fighters, "CardItem" for cards); an "AccessDenied" script error otherwise.
    static ItemInstance OwnItem(CloudScriptContext& context, const std::string& instanceId,
                                const char* itemKind, const char* function);
    // Takes the amount off the player's balance of the currency (none held is 0); an "InsufficientFunds"
    // script error with the message when the balance is smaller. Run it inside the caller's transaction.
    static void Charge(CloudScriptContext& context, const std::string& code, std::int64_t amount,
                       const std::string& tooPoor, const char* function);
    // The next number of a per-player sequence, from 1.
    static long long Next(CloudScriptContext& context, const char* sequence);
};

}  // namespace platform::backend
