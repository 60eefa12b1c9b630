#pragma once
// The end of a battle on the title's side: the fighter's health after it, the battle result with what
// the fight grants, and the granted items the client sends back. Every function checks that the caller
// owns the fighter and the items it names.
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class BattleFunctions {
public:
    static constexpr const char* kNotAnObject = "the parameter is not an object";
    static constexpr const char* kBadParameter = "parameter is missing or of the wrong kind: ";
    static constexpr const char* kNoModePart = "the battle result lacks the part of its mode ";
    static constexpr const char* kNotGranted = "the player holds no granted item ";
    static constexpr const char* kHealth = "fighterHealth";
    static constexpr const char* kNotDeveloper = "the account carries no developer right";
    static constexpr const char* kNoSuchFighter = "the catalog holds no fighter with metadata id ";

    // Parameters: match type, fighter instance id, hit points (0 or more). Stores and answers the
    // fighter's health.
    static nlohmann::ordered_json SyncHealth(CloudScriptContext& context,
                                             const nlohmann::ordered_json& parameter);
    // Parameter: the battle-result record. A won fight grants a chest, experience and soft currency, and
    // one further item; the answer is the fight result with the part of the battle's mode.
    static nlohmann::ordered_json SubmitResult(CloudScriptContext& context,
                                               const nlohmann::ordered_json& parameter);
    // Parameter: the granted records. Answers them as the player's inventory holds them.
    static nlohmann::ordered_json ProcessGranted(CloudScriptContext& context,
                                                 const nlohmann::ordered_json& parameter);
    // Parameter: the text. A developer's grant command grants the fighter and answers the granted
    // records; any other text of a developer is acknowledged.
    static nlohmann::ordered_json ClientText(CloudScriptContext& context, const nlohmann::ordered_json& parameter);
    static void Register(CloudScriptFunctions& functions);

private:
    static void RequireDeveloper(const CloudScriptContext& context, const char* function);
};

}  // namespace platform::backend
