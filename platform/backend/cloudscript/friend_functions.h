#pragma once
// The friend list on the title's side: each player's friends (starting with the world's), the players
// offered as friends (the world's, less the friends), adding and removing a friend, and the end of a
// challenge run, after which the friend whose fighter the challenge team borrowed cools down.
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class FriendFunctions {
public:
    static constexpr const char* kNotAnObject = "the parameter is not an object";
    static constexpr const char* kBadParameter = "parameter is missing or of the wrong kind: ";
    static constexpr const char* kNotOffered = "the player is not offered as a friend: ";
    static constexpr const char* kListFull = "the friend list is full";
    static constexpr const char* kNotAFriend = "the player is no friend: ";

    static nlohmann::ordered_json Friends(CloudScriptContext& context, const nlohmann::ordered_json&);
    static nlohmann::ordered_json Suggestions(CloudScriptContext& context, const nlohmann::ordered_json&);
    static nlohmann::ordered_json Add(CloudScriptContext& context, const nlohmann::ordered_json& parameter);
    static nlohmann::ordered_json Remove(CloudScriptContext& context,
                                         const nlohmann::ordered_json& parameter);
    // Parameter: the challenge's id. The challenge team's borrowed fighter's owner cools down from now.
    static nlohmann::ordered_json EndChallenge(CloudScriptContext& context,
                                               const nlohmann::ordered_json& parameter);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
