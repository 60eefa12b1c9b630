/*
 * Raises one of the player's fighters by a level and reads the player's story progress. LevelUp
 * takes the fighter's current record from TeamFunctions, works out the new level, skill points and
 * hit points, passes them to StoreProgress and sets the same figures in the record it answers.
 * StoryProgress needs no parameter and answers an empty object as its default.
 */
#include "platform/backend/cloudscript/fighter_progress_functions.h"

#include <string>

#include "platform/backend/cloudscript/cloud_script_parameter.h"
#include "platform/backend/cloudscript/player_state.h"
#include "platform/backend/cloudscript/team_functions.h"
#include "platform/backend/title_contract.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace level_up = title_contract::level_up;

// Falls back when the value is not an object, lacks the name or holds a non-integer, so a fighter
// without recorded progress counts from the caller's defaults.
int number(const Json& object, const char* name, int fallback) {
    return object.is_object() && object.contains(name) && object[name].is_number_integer()
               ? object[name].get<int>()
               : fallback;
}

}  // namespace

Json FighterProgressFunctions::LevelUp(CloudScriptContext& context, const Json& parameter) {
    const char* function = level_up::kFunction;
    CloudScriptParameter::RequireObject(parameter, function, kNotAnObject);
    const std::string instanceId = CloudScriptParameter::Text(
        parameter, level_up::kInstanceId, function, kBadParameter, CloudScriptParameter::Empty::Refused);
    const ItemInstance item = PlayerState::OwnItem(context, instanceId, "UnitItem", function);
    Json state = TeamFunctions::FighterRecord(context, instanceId, item.ItemId)["characterInfo"];
    const Json progression = state.value("progression", Json::object());
    const int level = number(progression, "level", 1);
    // Refuse does not return, so nothing is stored at the cap: level 98 still rises to 99, level
    // 99 is turned down.
    if (level >= kLevelCap) CloudScriptParameter::Refuse(function, kMaxLevel);
    const int skillPoints = number(progression, "skillPoints", 0) + 1;
    const int maxHp = number(state["cachedInfo"], "maxHp", 0) + kHpPerLevel;
    TeamFunctions::StoreProgress(context, instanceId, level + 1, skillPoints, maxHp);
    // The record was read before the store, so the new figures are set here too; otherwise the
    // answer would show the old level.
    state["progression"] = Json{{"level", level + 1}, {"skillPoints", skillPoints}};
    state["cachedInfo"]["maxHp"] = maxHp;
    return state;
}

Json FighterProgressFunctions::StoryProgress(CloudScriptContext& context, const Json&) {
    return PlayerState::Load(context, kStoryProgress, Json::object());
}

void FighterProgressFunctions::Register(CloudScriptFunctions& functions) {
    functions.Add(level_up::kFunction, &FighterProgressFunctions::LevelUp);
    functions.Add(title_contract::load_chain::kStoryProgress, &FighterProgressFunctions::StoryProgress);
}

}  // namespace platform::backend
