/*
 * Pays out a completed achievement's reward. Run checks the parameter, then the player's stored
 * state, then the reward in the title, and writes only after all of these passed. Each refusal
 * throws, so no later step runs. The updated states and the granted item are written in one
 * transaction, and the reply lists the granted item records.
 */
#include "platform/backend/cloudscript/achievement_claim_function.h"

#include <string>
#include <vector>

#include "platform/backend/cloudscript/cloud_script_parameter.h"
#include "platform/backend/cloudscript/player_state.h"
#include "platform/backend/item_grants.h"
#include "platform/backend/player_database.h"
#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"
#include "platform/backend/title_data.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace claim = title_contract::achievement_claim;

// Only builds the exception; the call site throws it.
CloudScriptFailure failure(const char* error, const std::string& message) {
    return CloudScriptFailure(error, message, std::string("at ") + claim::kFunction);
}

// A missing or non-boolean entry counts as false, so a completed mark stored as the number 1 does
// not open a claim.
bool flag(const Json& state, const char* name) {
    const auto it = state.find(name);
    return it != state.end() && it->is_boolean() && it->get<bool>();
}

// The reward's catalog item id, or empty when the title names none.
std::string rewardOf(const TitleData& title, const std::string& achievementId) {
    const Json& world = title.World();
    const auto rewards = world.find(claim::kRewards);
    if (rewards == world.end() || !rewards->is_object()) return {};
    const auto reward = rewards->find(achievementId);
    return reward != rewards->end() && reward->is_string() ? reward->get<std::string>() : std::string();
}

}  // namespace

Json AchievementClaimFunction::Run(CloudScriptContext& context, const Json& parameter) {
    CloudScriptParameter::RequireObject(parameter, claim::kFunction, kNotAnObject);
    const std::string id = CloudScriptParameter::Text(parameter, claim::kAchievementId, claim::kFunction,
                                                      kBadParameter, CloudScriptParameter::Empty::Refused);
    // The empty object is the fallback for a player without stored states, and the next check
    // turns data of another shape into one too, so both end as not completed.
    Json states = PlayerState::Load(context, claim::kStates, Json::object());
    if (!states.is_object()) states = Json::object();
    const auto state = states.find(id);
    // Only the caller's own completed achievements are claimable.
    if (state == states.end() || !state->is_object() || !flag(*state, claim::kCompleted))
        throw failure("AccessDenied", kNotCompleted + id);
    // Tested before the reward lookup, so a repeated claim is reported as AlreadyClaimed even when
    // the title no longer has the reward.
    if (flag(*state, claim::kClaimed)) throw failure("AlreadyClaimed", kAlreadyClaimed + id);
    const std::string reward = rewardOf(context.Title, id);
    // An empty id covers a missing entry, one that is not a string, and an empty text.
    if (reward.empty() || !context.Title.FindItem(context.Title.DefaultCatalogVersion(), reward))
        throw failure("ItemNotFound", kNoReward + id);
    (*state)[claim::kClaimed] = true;
    // The claimed mark and the grant go together or not at all: never a reward granted twice, never a
    // claim without its reward.
    std::vector<ItemInstance> granted;
    // The mark above changed only the local copy, so an exception from the transaction leaves no
    // claim stored. UnknownItemError from Grant becomes the same script error as a missing reward.
    try {
        context.Database.transaction([&] {
            PlayerState::Store(context, claim::kStates, states);
            granted = ItemGrants::Grant(context.Database, context.Title, context.PlayerId, {reward});
        });
    } catch (const UnknownItemError&) {
        throw failure("ItemNotFound", kNoReward + id);
    }
    Json answer = Json::object();
    answer[claim::kGrantedItems] = RecordJson::Write(granted);
    return answer;
}

void AchievementClaimFunction::Register(CloudScriptFunctions& functions) {
    functions.Add(claim::kFunction, &AchievementClaimFunction::Run);
}

}  // namespace platform::backend
