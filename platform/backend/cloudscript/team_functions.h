#pragma once
// The team functions: the player's fighter team per game mode (0 story, 1 challenge, 2 live event).
// A team is saved from the player's own fighters (by inventory instance id, none twice and none already
// in another mode's team) and at most one friend's fighter (by the friend's player id); the server
// answers the team's record with a copy of every fighter.
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class TeamFunctions {
public:
    // Records of the player state and of the title world.
    static constexpr const char* kTeams = "teams";
    static constexpr const char* kFriendFighters = "friendFighters";
    static constexpr const char* kFighterStates = "fighterStates";
    static constexpr const char* kLevels = "fighterLevels";

    static constexpr const char* kNotAnObject = "the parameter is not an object";
    static constexpr const char* kBadParameter = "parameter is missing or of the wrong kind: ";
    static constexpr const char* kBadMode = "there is no team of mode ";
    static constexpr const char* kTwice = "a fighter stands in the team twice: ";
    static constexpr const char* kInOtherTeam = "a fighter stands in the team of another mode: ";
    static constexpr const char* kNotAFriend = "the player has no friend's fighter of ";
    static constexpr const char* kEmptyTeam = "the team has no fighter";

    static nlohmann::ordered_json LoadTeams(CloudScriptContext& context, const nlohmann::ordered_json&);
    // Parameters: the payload (own instance ids, friend id or null) and the mode.
    static nlohmann::ordered_json SaveTeam(CloudScriptContext& context,
                                           const nlohmann::ordered_json& parameter);
    static nlohmann::ordered_json ResetTeam(CloudScriptContext& context,
                                            const nlohmann::ordered_json& parameter);
    static nlohmann::ordered_json ResetAllTeams(CloudScriptContext& context, const nlohmann::ordered_json&);

    // The server's record of one of the player's fighters: its state with the stored progression, and
    // its decks with the cards as catalog item ids.
    static nlohmann::ordered_json FighterRecord(CloudScriptContext& context, const std::string& instanceId,
                                                const std::string& itemId);
    // Stores the fighter's level, skill points and maximum health, which FighterRecord reads back.
    static void StoreProgress(CloudScriptContext& context, const std::string& instanceId, int level,
                              int skillPoints, int maxHp);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
