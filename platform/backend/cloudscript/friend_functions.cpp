/*
 * Keeps the player's friend list as one stored JSON array that each change loads, edits and writes
 * back whole. Suggestions is the world's offer less the current friends, and Add picks from that
 * same result, so what can be added is exactly what would be offered at that moment. EndChallenge
 * links the list to the stored teams: it finds whose fighter the challenge team borrowed and
 * writes a cool-down end into that friend's entry. Refusals are thrown before the list is stored.
 */
#include "platform/backend/cloudscript/friend_functions.h"

#include <chrono>
#include <string>

#include "platform/backend/cloudscript/cloud_script_parameter.h"
#include "platform/backend/cloudscript/player_state.h"
#include "platform/backend/cloudscript/team_functions.h"
#include "platform/backend/title_contract.h"
#include "platform/backend/title_data.h"
#include "platform/core/time.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace friends = title_contract::friends;

// A stored value that is not an array is treated as an empty list, so callers can loop over it and
// append without checking its kind.
Json LoadFriends(CloudScriptContext& context) {
    Json list = PlayerState::Load(context, friends::kFriends, Json::array());
    return list.is_array() ? list : Json::array();
}

bool Lists(const Json& list, const std::string& playerId) {
    for (const Json& entry : list) {
        if (entry.is_object() && entry.value("playerId", std::string()) == playerId) return true;
    }
    return false;
}

std::string IdOf(const Json& parameter, const char* function) {
    CloudScriptParameter::RequireObject(parameter, function, FriendFunctions::kNotAnObject);
    return CloudScriptParameter::Text(parameter, friends::kId, function, FriendFunctions::kBadParameter,
                                      CloudScriptParameter::Empty::Refused);
}

CloudScriptFailure Failure(const char* error, const std::string& message, const char* function) {
    return CloudScriptFailure(error, message, std::string("at ") + function);
}

}  // namespace

Json FriendFunctions::Friends(CloudScriptContext& context, const Json&) {
    return LoadFriends(context);
}

Json FriendFunctions::Suggestions(CloudScriptContext& context, const Json&) {
    const Json current = LoadFriends(context);
    const Json& world = context.Title.World();
    const auto offered = world.find(friends::kSuggestions);
    Json list = Json::array();
    if (offered == world.end() || !offered->is_array()) return list;
    for (const Json& entry : *offered) {
        // Non-objects are dropped here because value() throws on them; Add relies on this and
        // reads the entries unchecked.
        if (entry.is_object() && !Lists(current, entry.value("playerId", std::string())))
            list.push_back(entry);
    }
    return list;
}

Json FriendFunctions::Add(CloudScriptContext& context, const Json& parameter) {
    const char* function = friends::kAddFunction;
    const std::string id = IdOf(parameter, function);
    Json current = LoadFriends(context);
    // Counts the list before the addition: with a limit of 50, a list of 49 takes one more and a
    // list of 50 is refused.
    if (static_cast<int>(current.size()) >= friends::kMaxFriends)
        throw Failure("FriendListFull", kListFull, function);
    // The stored entry is the world's own, never data sent by the caller. Someone who is already a
    // friend is missing from the suggestions, so adding them twice ends in NotOffered and leaves
    // no duplicate.
    for (const Json& entry : Suggestions(context, nullptr)) {
        if (entry.value("playerId", std::string()) != id) continue;
        current.push_back(entry);
        PlayerState::Store(context, friends::kFriends, current);
        return Json::object();
    }
    throw Failure("NotOffered", kNotOffered + id, function);
}

Json FriendFunctions::Remove(CloudScriptContext& context, const Json& parameter) {
    const char* function = friends::kRemoveFunction;
    const std::string id = IdOf(parameter, function);
    Json current = LoadFriends(context);
    Json kept = Json::array();
    for (const Json& entry : current) {
        // Entries that are not objects are kept, as they cannot match an id; if an id is listed
        // twice, both entries go.
        if (!entry.is_object() || entry.value("playerId", std::string()) != id) kept.push_back(entry);
    }
    // An unchanged size means that nothing matched, and the store is skipped.
    if (kept.size() == current.size()) throw Failure("NotAFriend", kNotAFriend + id, function);
    PlayerState::Store(context, friends::kFriends, kept);
    return Json::object();
}

Json FriendFunctions::EndChallenge(CloudScriptContext& context, const Json& parameter) {
    // The id must be present and not empty, but the friend to cool down is taken from the stored
    // team, not from this parameter.
    IdOf(parameter, friends::kChallengeEndFunction);
    const Json teams = PlayerState::Load(context, TeamFunctions::kTeams, Json::object());
    const Json* team = nullptr;
    // teams is const, and a const operator[] must not be given a missing key, so each level is
    // checked before it is entered.
    if (teams.is_object() && teams.contains("modes") && teams["modes"].is_object() &&
        teams["modes"].contains("1"))
        team = &teams["modes"]["1"];
    // A team without a borrowed fighter is no error: the run ends with the same empty answer and
    // the friend list is left untouched.
    if (!team || !team->is_object() || !team->contains("friendTeam") || !(*team)["friendTeam"].is_object())
        return Json::object();
    const std::string owner = (*team)["friendTeam"].value("playerId", std::string());
    const long long now =
        std::chrono::duration_cast<std::chrono::milliseconds>(platform::Time::wallClock().time_since_epoch())
            .count();
    Json current = LoadFriends(context);
    for (Json& entry : current) {
        if (entry.is_object() && entry.value("playerId", std::string()) == owner)
            entry["coolDownEnd"] = now + friends::kCoolDownMs;
    }
    PlayerState::Store(context, friends::kFriends, current);
    return Json::object();
}

void FriendFunctions::Register(CloudScriptFunctions& functions) {
    functions.Add(friends::kFriendsFunction, &FriendFunctions::Friends);
    functions.Add(friends::kSuggestionsFunction, &FriendFunctions::Suggestions);
    functions.Add(friends::kAddFunction, &FriendFunctions::Add);
    functions.Add(friends::kRemoveFunction, &FriendFunctions::Remove);
    functions.Add(friends::kChallengeEndFunction, &FriendFunctions::EndChallenge);
}

}  // namespace platform::backend
