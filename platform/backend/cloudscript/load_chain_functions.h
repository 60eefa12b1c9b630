#pragma once
// The functions the client's load chain calls after login that answer from the title's world file:
// fighter states by the catalog item of each fighter item (a fighter without one gets no state record;
// a levelled-up one its stored progression). Member lists, teams, the dojo opponents, the player's dojo
// and the story progress are the player's own state (TeamFunctions, MemberListFunctions,
// ChallengeFunctions, FighterProgressFunctions).
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class LoadChainFunctions {
public:
    // World members.
    static constexpr const char* kFighterStates = "fighterStates";

    // Instance id of each fighter item -> its state record.
    static nlohmann::ordered_json FighterStates(CloudScriptContext& context, const nlohmann::ordered_json&);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
