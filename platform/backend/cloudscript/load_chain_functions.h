#pragma once
// The functions the client's load chain calls after login. Each answers the player's record from the
// title's world file: fighter states by the catalog item of each fighter item (a fighter without one gets
// no state record), member lists, teams, dojo opponents, the player's dojo and the story progress.
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class LoadChainFunctions {
public:
    // World members.
    static constexpr const char* kFighterStates = "fighterStates";
    static constexpr const char* kMemberLists = "memberLists";
    static constexpr const char* kTeams = "teams";
    static constexpr const char* kOpponents = "opponents";
    static constexpr const char* kDojo = "dojo";
    static constexpr const char* kStoryProgress = "storyProgress";

    // Instance id of each fighter item -> its state record.
    static nlohmann::ordered_json FighterStates(CloudScriptContext& context, const nlohmann::ordered_json&);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
