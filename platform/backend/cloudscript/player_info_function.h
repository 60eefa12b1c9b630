#pragma once
// The player-info function: the record the client reads after login, built from the title's player-info
// data and the calling player's account.
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class PlayerInfoFunction {
public:
    static constexpr const char* kNotAnObject = "the parameter is not an object";
    static constexpr const char* kBadParameter = "parameter is missing or not a text: ";

    // Parameters: metadata environment, title id (accepted as it comes), record version.
    static nlohmann::ordered_json Run(CloudScriptContext& context, const nlohmann::ordered_json& parameter);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
