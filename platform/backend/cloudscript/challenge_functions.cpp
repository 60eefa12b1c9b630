/*
 * Serves the calls of the challenge mode from JSON records stored per player, with the title's
 * world as the source of dojos and rewards. Renew writes a slice of the world's dojos as the
 * offered opponents. RecordAttack looks for the fought opponent in that same record and keeps the
 * outcomes inside it, so a renewal also drops the results of an attack in progress.
 * SaveDefenceTeam writes the dojo record that Dojo answers, and Collect trades the points of the
 * status record for the world's rewards. Stored records may lack members, so the load helpers fill
 * in defaults before a handler computes with them.
 */
#include "platform/backend/cloudscript/challenge_functions.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/cloudscript/cloud_script_parameter.h"
#include "platform/backend/cloudscript/player_state.h"
#include "platform/backend/cloudscript/team_functions.h"
#include "platform/backend/item_grants.h"
#include "platform/backend/player_database.h"
#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"
#include "platform/backend/title_data.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace challenge = title_contract::challenge;

// Answers a reference, so the null for a missing member is a static value that outlives the call.
// Callers test is_array or is_object, which null fails, and so treat a missing member like one of
// the wrong kind.
const Json& WorldMember(const TitleData& title, const char* name) {
    static const Json none;
    const Json& world = title.World();
    const auto it = world.find(name);
    return it == world.end() ? none : *it;
}

Json LoadCounts(CloudScriptContext& context) {
    Json counts = PlayerState::Load(context, ChallengeFunctions::kCounts, Json::object());
    if (!counts.is_object()) counts = Json::object();
    // Renew reads a counter with get<int>, which throws on null or a text, so each key gets a
    // whole number here. A record with only some of the keys keeps those and gains the others at
    // 0.
    for (const char* key : {challenge::kFightsKey, challenge::kWinsKey, challenge::kRenewalsKey}) {
        if (!counts.contains(key) || !counts[key].is_number_integer()) counts[key] = 0;
    }
    return counts;
}

// The last test covers a stored value that is not an object, so callers can look up and assign
// members on the result without a check of their own.
Json LoadStatus(CloudScriptContext& context) {
    const Json& world = WorldMember(context.Title, challenge::kStatus);
    Json status = PlayerState::Load(context, challenge::kStatus, world.is_object() ? world : Json::object());
    return status.is_object() ? status : Json::object();
}

// The instance ids of the challenge team (mode 1) in the order the client holds it: the player's own
// fighters, then the friend's.
std::vector<std::string> ChallengeTeam(CloudScriptContext& context) {
    std::vector<std::string> ids;
    const Json teams = PlayerState::Load(context, TeamFunctions::kTeams, Json::object());
    const Json* const modes = teams.is_object() && teams.contains("modes") ? &teams["modes"] : nullptr;
    // Mode keys are texts in the JSON, hence "1". Without a usable team the list stays empty, and
    // RecordAttack then goes by the fighters that have fought.
    if (!modes || !modes->is_object() || !modes->contains("1") || !(*modes)["1"].is_object()) return ids;
    const Json& team = (*modes)["1"];
    for (const char* side : {"playerTeam", "friendTeam"}) {
        const auto part = team.find(side);
        // A missing side is passed over, so a team without a friend still yields the player's own
        // fighters.
        if (part == team.end() || !part->is_object()) continue;
        const Json attackers = part->value("attackers", Json::array());
        if (!attackers.is_array()) continue;
        for (const Json& fighter : attackers) {
            if (fighter.is_object() && fighter.contains("instanceid") && fighter["instanceid"].is_string())
                ids.push_back(fighter["instanceid"].get<std::string>());
            // The client takes one fighter of the friend.
            if (std::string(side) == "friendTeam") break;
        }
    }
    return ids;
}

}  // namespace

Json ChallengeFunctions::Renew(CloudScriptContext& context, const Json& parameter) {
    const char* function = challenge::kRenewFunction;
    CloudScriptParameter::RequireObject(parameter, function, kNotAnObject);
    const auto flag = parameter.find(challenge::kRenewFlag);
    // The flag decides whether the player pays, so it must be a real boolean: 1 or the text "true"
    // is refused.
    if (flag == parameter.end() || !flag->is_boolean())
        CloudScriptParameter::Refuse(function, kBadParameter + std::string(challenge::kRenewFlag));
    const Json& dojos = WorldMember(context.Title, challenge::kOtherDojos);
    // The charge, the new offer and the counter share one transaction. The charge comes first, so
    // when it throws, no offer is stored and no renewal is counted.
    context.Database.transaction([&] {
        if (flag->get<bool>())
            PlayerState::Charge(context, title_contract::currency::kPrimaryCode, challenge::kRenewPrice,
                                kCannotPay, function);
        // Each renewal offers the next dojos of the world's list, round the list.
        Json offered = Json::array();
        if (dojos.is_array() && !dojos.empty()) {
            // Suppose kOpponentCount is 3 and the list has 5 dojos: when Next gives 1, the start
            // is 0 and places 0, 1 and 2 are offered; when it gives 2, the start is 3 and places
            // 3, 4 and 0 are offered.
            const long long start = (PlayerState::Next(context, kRenewals) - 1) * challenge::kOpponentCount;
            const std::size_t size = dojos.size();
            // The bound on the size keeps a list shorter than kOpponentCount from offering one
            // place twice in the same renewal.
            for (int i = 0; i < challenge::kOpponentCount && static_cast<std::size_t>(i) < size; ++i)
                offered.push_back(dojos[static_cast<std::size_t>(start + i) % size]);
        }
        // Stored even when empty, so a world without dojos clears the former offer.
        PlayerState::Store(context, kOpponents, offered);
        Json counts = LoadCounts(context);
        counts[challenge::kRenewalsKey] = counts[challenge::kRenewalsKey].get<int>() + 1;
        PlayerState::Store(context, kCounts, counts);
    });
    return Json::object();
}

// Each entry may carry the resultsAugmented that RecordAttack wrote, so the answer also shows an
// attack in progress.
Json ChallengeFunctions::Opponents(CloudScriptContext& context, const Json&) {
    return PlayerState::Load(context, kOpponents, Json::array());
}

Json ChallengeFunctions::Dojo(CloudScriptContext& context, const Json&) {
    return PlayerState::Load(context, kDojo, Json::object());
}

// Each id is checked before the dojo is stored, so a refused team leaves the saved one as it was.
Json ChallengeFunctions::SaveDefenceTeam(CloudScriptContext& context, const Json& parameter) {
    const char* function = challenge::kDefenceSaveFunction;
    CloudScriptParameter::RequireObject(parameter, function, kNotAnObject);
    const auto ids = parameter.find(challenge::kDefenceMembers);
    if (ids == parameter.end() || !ids->is_array())
        CloudScriptParameter::Refuse(function, kBadParameter + std::string(challenge::kDefenceMembers));
    if (ids->empty()) CloudScriptParameter::Refuse(function, kEmptyTeam);
    Json fighters = Json::array();
    std::set<std::string> seen;
    for (const Json& id : *ids) {
        if (!id.is_string())
            CloudScriptParameter::Refuse(function, kBadParameter + std::string(challenge::kDefenceMembers));
        const ItemInstance item = PlayerState::OwnItem(context, id.get<std::string>(), "UnitItem", function);
        // The second member of insert's result is false for an id already in the set: the list a,
        // b, a is refused at its third entry.
        if (!seen.insert(item.ItemInstanceId).second)
            CloudScriptParameter::Refuse(function, kTwice + item.ItemInstanceId);
        fighters.push_back({{"productid", item.ItemId}, {"instanceid", item.ItemInstanceId}});
    }
    // Starts from the loaded dojo, so its members other than guid and fighters survive the save.
    Json dojo = PlayerState::Load(context, kDojo, Json::object());
    if (!dojo.is_object()) dojo = Json::object();
    const std::string teamId =
        context.PlayerId + "-defence-" + std::to_string(PlayerState::Next(context, kDojo));
    dojo["guid"] = teamId;
    dojo["fighters"] = fighters;
    PlayerState::Store(context, kDojo, dojo);
    Json answer = Json::object();
    answer[challenge::kDefenceTeamId] = teamId;
    return answer;
}

Json ChallengeFunctions::Status(CloudScriptContext& context, const Json&) {
    return LoadStatus(context);
}

Json ChallengeFunctions::Collect(CloudScriptContext& context, const Json&) {
    Json status = LoadStatus(context);
    const auto points = status.find("accumulatedPoints");
    // Missing, non-integer, zero or negative points mean that nothing is due. The call then writes
    // nothing and answers an empty granted list rather than an error.
    const bool due = points != status.end() && points->is_number_integer() && points->get<long long>() > 0;
    std::vector<std::string> rewards;
    const Json& world = WorldMember(context.Title, challenge::kDefenceRewards);
    if (due && world.is_array()) {
        for (const Json& id : world)
            if (id.is_string()) rewards.push_back(id.get<std::string>());
    }
    std::vector<ItemInstance> granted;
    if (due) {
        // The points and the grant go together: never a reward collected twice.
        context.Database.transaction([&] {
            // The whole status is written back, so its other members stay. The points are cleared
            // even when the world names no reward.
            status["accumulatedPoints"] = 0;
            status["isMax"] = false;
            PlayerState::Store(context, challenge::kStatus, status);
            if (!rewards.empty())
                granted = ItemGrants::Grant(context.Database, context.Title, context.PlayerId, rewards);
        });
    }
    Json answer = Json::object();
    answer["granted"] = RecordJson::Write(granted);
    return answer;
}

Json ChallengeFunctions::Counts(CloudScriptContext& context, const Json&) {
    Json answer = Json::object();
    answer[challenge::kCounts] = LoadCounts(context);
    return answer;
}

// Merges this fight into the opponent's stored results and lays them out again in team order. For
// a team A, B, C with A stored as 1, a fight of B with outcome 0 gives A 1, B 0, C -1, and the
// attack stays open until C has an outcome of 0 or more.
ChallengeFunctions::Attack ChallengeFunctions::RecordAttack(CloudScriptContext& context,
                                                            const std::string& opponentId,
                                                            const std::string& attacker, int outcome,
                                                            const char* function) {
    Json offered = PlayerState::Load(context, kOpponents, Json::array());
    Json* opponent = nullptr;
    if (offered.is_array()) {
        for (Json& entry : offered) {
            // A missing playerid becomes null, which equals no text. The pointer leads into
            // offered, so what is written through it later is part of the list that gets stored.
            if (entry.is_object() && entry.value("playerid", Json()) == opponentId) {
                opponent = &entry;
                break;
            }
        }
    }
    if (!opponent) CloudScriptParameter::Refuse(function, kNotOffered + opponentId);
    // The outcome of each fighter that fought this opponent so far, this fight's last.
    std::vector<std::pair<std::string, int>> fought;
    Json earlier = opponent->value("resultsAugmented", Json::array());
    if (!earlier.is_array()) earlier = Json::array();
    for (const Json& entry : earlier) {
        if (!entry.is_object() || !entry.contains("attackerId") || !entry["attackerId"].is_string()) continue;
        const auto result = entry.find("result");
        // An entry of -1 marks a fighter that has not fought. It is dropped here, and outcomeOf
        // answers -1 again for a fighter without an entry.
        if (result == entry.end() || !result->is_number_integer() || result->get<long long>() < 0) continue;
        fought.emplace_back(entry["attackerId"].get<std::string>(), result->get<int>());
    }
    // Removing the attacker's earlier entry keeps one outcome per fighter, so a repeated fight
    // replaces the former outcome.
    std::erase_if(fought, [&](const auto& entry) { return entry.first == attacker; });
    fought.emplace_back(attacker, outcome);

    const auto outcomeOf = [&](const std::string& id) {
        const auto it =
            std::find_if(fought.begin(), fought.end(), [&](const auto& entry) { return entry.first == id; });
        return it == fought.end() ? -1 : it->second;
    };
    Attack attack;
    attack.results = Json::array();
    // Fighters that fought but have left the team are added behind it, which keeps their outcomes.
    // The attacker is in fought, so the list has at least one id and completed cannot stay true
    // merely for want of entries.
    std::vector<std::string> ids = ChallengeTeam(context);
    for (const auto& entry : fought)
        if (std::find(ids.begin(), ids.end(), entry.first) == ids.end()) ids.push_back(entry.first);
    attack.completed = true;
    for (const std::string& id : ids) {
        const int result = outcomeOf(id);
        attack.completed = attack.completed && result >= 0;
        attack.results.push_back({{"attackerId", id}, {"result", result}});
    }
    // A completed attack is over: a later opponent list must not offer it as one in progress.
    (*opponent)["resultsAugmented"] = attack.completed ? Json::array() : attack.results;
    // The caller still gets the full results in attack when the stored ones were just emptied.
    PlayerState::Store(context, kOpponents, offered);
    // This is filled in whatever the outcome was, so the caller decides whether the fight was won.
    // A reward that is no text or not in the default catalog leaves winChest empty.
    const auto reward = opponent->find(challenge::kWinReward);
    if (reward != opponent->end() && reward->is_string() &&
        context.Title.FindItem(context.Title.DefaultCatalogVersion(), reward->get<std::string>()))
        attack.winChest = reward->get<std::string>();
    return attack;
}

// RecordAttack is not added, since it takes no parameter JSON and answers a struct, which does not
// fit the handler signature.
void ChallengeFunctions::Register(CloudScriptFunctions& functions) {
    functions.Add(challenge::kRenewFunction, &ChallengeFunctions::Renew);
    functions.Add(title_contract::load_chain::kOpponents, &ChallengeFunctions::Opponents);
    functions.Add(title_contract::load_chain::kDojo, &ChallengeFunctions::Dojo);
    functions.Add(challenge::kDefenceSaveFunction, &ChallengeFunctions::SaveDefenceTeam);
    functions.Add(challenge::kStatusFunction, &ChallengeFunctions::Status);
    functions.Add(challenge::kCollectFunction, &ChallengeFunctions::Collect);
    functions.Add(challenge::kCountsFunction, &ChallengeFunctions::Counts);
}

}  // namespace platform::backend
