#pragma once
// The functions the client's load chain calls after login that answer from the title's world file:
// fighter states by the catalog item of each fighter item (a fighter without one gets no state record;
// a levelled-up one its stored progression), dojo opponents and the player's dojo. Member lists, teams
// and the story progress are the player's own state (TeamFunctions, MemberListFunctions,
// FighterProgressFunctions).
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class LoadChainFunctions {
public:
    // World members.
    static constexpr const char* kFighterStates = "fighterStates";
    static constexpr const char* kOpponents = "opponents";
    static constexpr const char* kDojo = "dojo";

    // Instance id of each fighter item -> its state record.
    static nlohmann::ordered_json FighterStates(CloudScriptContext& context, const nlohmann::ordered_json&);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
