#pragma once
// Chests that open with a key on the title's side: which key opens a chest (the world's table), and the
// opening, which spends the key and the chest and grants the chest's contents. Both check that the
// caller owns what it names.
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class ChestKeyFunctions {
public:
    static constexpr const char* kNotAnObject = "the parameter is not an object";
    static constexpr const char* kBadParameter = "parameter is missing or of the wrong kind: ";
    static constexpr const char* kNotYours = "the player holds no such item: ";
    static constexpr const char* kNoKey = "no key opens ";
    static constexpr const char* kWrongKey = "the key does not open the chest: ";
    static constexpr const char* kNoContents = "the chest holds nothing to grant: ";

    // Parameter: the chest's instance id. Answers the key's item id with a null error, or an empty key
    // with the error text when no key opens the item.
    static nlohmann::ordered_json KeyQuery(CloudScriptContext& context,
                                           const nlohmann::ordered_json& parameter);
    // Parameters: the chest's and the key's instance ids. Answers the granted records.
    static nlohmann::ordered_json OpenWithKey(CloudScriptContext& context,
                                              const nlohmann::ordered_json& parameter);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
