/*
 * Keeps one fighter team per game mode in a single player-state record and builds the fighter
 * records that the teams carry. SaveTeam validates the request, copies a FighterRecord of each
 * chosen fighter into the team, adds a lent friend's fighter if asked, and replaces the team of
 * that mode. LoadTeams answers the stored copies as they are, without building them again.
 * StoreProgress writes a separate levels record, which FighterRecord reads the next time it builds
 * a fighter. Refusals leave as exceptions, before the changed teams record is stored.
 */
#include "platform/backend/cloudscript/team_functions.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/cloudscript/cloud_script_parameter.h"
#include "platform/backend/cloudscript/member_list_functions.h"
#include "platform/backend/cloudscript/player_state.h"
#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"
#include "platform/backend/title_data.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace teams = title_contract::teams;

// Marked noreturn because callers go straight on to read through iterators they have just tested;
// Refuse must therefore throw.
[[noreturn]] void refuse(const char* function, const std::string& message) {
    CloudScriptParameter::Refuse(function, message);
}

Json emptyTeams() {
    Json record = Json::object();
    record["modes"] = Json::object();
    return record;
}

Json loadTeams(CloudScriptContext& context) {
    Json record = PlayerState::Load(context, TeamFunctions::kTeams, emptyTeams());
    // A stored record of the wrong shape counts as no teams, so callers can index "modes" without
    // testing it again.
    if (!record.is_object() || !record.contains("modes") || !record["modes"].is_object())
        record = emptyTeams();
    return record;
}

int mode(const char* function, const Json& parameter) {
    CloudScriptParameter::RequireObject(parameter, function, TeamFunctions::kNotAnObject);
    const auto it = parameter.find(teams::kMode);
    if (it == parameter.end() || !it->is_number_integer())
        refuse(function, TeamFunctions::kBadParameter + std::string(teams::kMode));
    const auto value = it->get<std::int64_t>();
    // The value is compared at 64 bits before it is narrowed, so a large number cannot turn into a
    // valid mode.
    if (value < 0 || value > 2) refuse(function, TeamFunctions::kBadMode + std::to_string(value));
    return static_cast<int>(value);
}

// The instance ids of the player's fighters in the teams of the other modes.
std::set<std::string> placedElsewhere(const Json& modes, const std::string& key) {
    std::set<std::string> placed;
    for (const auto& [mode, team] : modes.items()) {
        // The mode being saved is skipped, since its team is about to be replaced: saving mode 1
        // again with the same fighters is allowed, while a fighter standing in mode 0 is reported.
        // Lent fighters sit under "friendTeam" and are not looked at.
        if (mode == key || !team.is_object()) continue;
        const Json& attackers = team.value("playerTeam", Json::object()).value("attackers", Json::array());
        for (const Json& fighter : attackers) {
            if (fighter.is_object() && fighter.contains("instanceid") && fighter["instanceid"].is_string())
                placed.insert(fighter["instanceid"].get<std::string>());
        }
    }
    return placed;
}

}  // namespace

Json TeamFunctions::FighterRecord(CloudScriptContext& context, const std::string& instanceId,
                                  const std::string& itemId) {
    const Json& world = context.Title.World();
    Json state = Json::object();
    // The state starts as a copy of the title's entry for the catalog item, so two instances of
    // one item begin alike. Without such an entry it starts empty, and the two defaults below
    // supply the health and cached values.
    if (const auto states = world.find(kFighterStates); states != world.end() && states->is_object()) {
        if (const auto it = states->find(itemId); it != states->end() && it->is_object()) state = *it;
    }
    if (!state.contains("health"))
        state["health"] = Json{{"hp", 0}, {"isKnockedOut", false}, {"timeStamp", 0}};
    if (!state.contains("cachedInfo")) state["cachedInfo"] = Json{{"maxHp", 0}, {"regenRate", 0}};
    const Json levels = PlayerState::Load(context, kLevels, Json::object());
    // Stored progress stands over the title's entry. With a stored level 5, 2 skill points and
    // maxHp 340, the progression becomes 5 and 2 and the cached maxHp 340, while regenRate keeps
    // its value. A fighter without stored progress keeps what the title's entry says.
    if (levels.is_object() && levels.contains(instanceId) && levels[instanceId].is_object()) {
        const Json& stored = levels[instanceId];
        state["progression"] =
            Json{{"level", stored.value("level", 1)}, {"skillPoints", stored.value("skillPoints", 0)}};
        state["cachedInfo"]["maxHp"] = stored.value("maxHp", 0);
    }
    Json record = Json::object();
    record["productid"] = itemId;
    record["instanceid"] = instanceId;
    record["decks"] = MemberListFunctions::FighterDecks(context, instanceId);
    record["characterInfo"] = state;
    return record;
}

void TeamFunctions::StoreProgress(CloudScriptContext& context, const std::string& instanceId, int level,
                                  int skillPoints, int maxHp) {
    // One record holds the levels of the player's fighters, so it is loaded whole, one entry is
    // replaced and the rest is written back. Teams saved earlier keep their copied numbers, as
    // this touches only the levels.
    Json levels = PlayerState::Load(context, kLevels, Json::object());
    if (!levels.is_object()) levels = Json::object();
    levels[instanceId] = Json{{"level", level}, {"skillPoints", skillPoints}, {"maxHp", maxHp}};
    PlayerState::Store(context, kLevels, levels);
}

Json TeamFunctions::LoadTeams(CloudScriptContext& context, const Json&) {
    return loadTeams(context);
}

Json TeamFunctions::SaveTeam(CloudScriptContext& context, const Json& parameter) {
    const char* function = teams::kSaveFunction;
    const int teamMode = mode(function, parameter);
    const auto payload = parameter.find(teams::kPayload);
    if (payload == parameter.end() || !payload->is_object())
        refuse(function, kBadParameter + std::string(teams::kPayload));
    const auto ids = payload->find(teams::kOwnInstanceIds);
    if (ids == payload->end() || !ids->is_array())
        refuse(function, kBadParameter + std::string(teams::kOwnInstanceIds));
    const auto friendId = payload->find(teams::kFriendId);
    // A missing friend id and a null one both mean a team without a friend.
    if (friendId != payload->end() && !friendId->is_null() && !friendId->is_string())
        refuse(function, kBadParameter + std::string(teams::kFriendId));

    Json record = loadTeams(context);
    const std::string key = std::to_string(teamMode);
    const std::set<std::string> placed = placedElsewhere(record["modes"], key);
    Json team = Json::object();
    // Each save draws a new number, so a team saved again gets a new guid: player P1 with number 4
    // gives "P1-team-4".
    team["guid"] = context.PlayerId + "-team-" + std::to_string(PlayerState::Next(context, "teamGuid"));
    Json attackers = Json::array();
    std::set<std::string> seen;
    for (const Json& id : *ids) {
        if (!id.is_string()) refuse(function, kBadParameter + std::string(teams::kOwnInstanceIds));
        const std::string instanceId = id.get<std::string>();
        // Ownership and class are checked for each id before the duplicate tests. One bad id
        // refuses the whole team; no fighter is left out silently.
        const ItemInstance item = PlayerState::OwnItem(context, instanceId, "UnitItem", function);
        if (!seen.insert(instanceId).second) refuse(function, kTwice + instanceId);
        if (placed.count(instanceId)) refuse(function, kInOtherTeam + instanceId);
        attackers.push_back(FighterRecord(context, instanceId, item.ItemId));
    }
    team["playerTeam"] = Json{{"playerId", context.PlayerId}, {"attackers", attackers}};
    if (friendId != payload->end() && friendId->is_string()) {
        // Only a fighter the title lends for that friend; never one of the player's own.
        const std::string owner = friendId->get<std::string>();
        const Json& world = context.Title.World();
        const auto lent = world.find(kFriendFighters);
        // The title's world data decides who lends, keyed by the friend's player id; an entry that
        // is no object counts as no loan.
        if (owner == context.PlayerId || lent == world.end() || !lent->is_object() ||
            !lent->contains(owner) || !(*lent)[owner].is_object())
            throw CloudScriptFailure("AccessDenied", kNotAFriend + owner, std::string("at ") + function);
        team["friendTeam"] = Json{{"playerId", owner}, {"attackers", Json::array({(*lent)[owner]})}};
    }
    // A friend's fighter alone is enough for a team; an empty id list is refused only without one.
    if (attackers.empty() && !team.contains("friendTeam")) refuse(function, kEmptyTeam);
    record["modes"][key] = team;
    PlayerState::Store(context, kTeams, record);
    return team;
}

Json TeamFunctions::ResetTeam(CloudScriptContext& context, const Json& parameter) {
    const int teamMode = mode(teams::kResetFunction, parameter);
    Json record = loadTeams(context);
    // Erasing a mode that has no team does nothing, so a reset can be repeated.
    record["modes"].erase(std::to_string(teamMode));
    PlayerState::Store(context, kTeams, record);
    return Json::object();
}

Json TeamFunctions::ResetAllTeams(CloudScriptContext& context, const Json&) {
    // Written without loading first, so a damaged record is replaced as well.
    PlayerState::Store(context, kTeams, emptyTeams());
    return Json::object();
}

void TeamFunctions::Register(CloudScriptFunctions& functions) {
    // The load function takes its name from the load chain's part of the contract, the other three
    // from the teams' part.
    functions.Add(title_contract::load_chain::kTeams, &TeamFunctions::LoadTeams);
    functions.Add(teams::kSaveFunction, &TeamFunctions::SaveTeam);
    functions.Add(teams::kResetFunction, &TeamFunctions::ResetTeam);
    functions.Add(teams::kResetAllFunction, &TeamFunctions::ResetAllTeams);
}

}  // namespace platform::backend
