#include "platform/backend/cloudscript/load_chain_functions.h"

#include <string>

#include "platform/backend/cloudscript/team_functions.h"
#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"
#include "platform/backend/title_data.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace chain = title_contract::load_chain;

bool IsFighter(const std::string& itemClass) {
    for (const auto& entry : title_contract::item_class::kTable) {
        if (itemClass == entry.itemClass) return std::string(entry.itemKind) == "UnitItem";
    }
    return false;
}

}  // namespace

Json LoadChainFunctions::FighterStates(CloudScriptContext& context, const Json&) {
    const Json& world = context.Title.World();
    const auto states = world.find(kFighterStates);
    Json answer = Json::object();
    if (states == world.end() || !states->is_object()) return answer;
    for (const ItemInstance& item : context.Database.items(context.PlayerId)) {
        if (!IsFighter(item.ItemClass)) continue;
        const auto state = states->find(item.ItemId);
        if (state == states->end()) continue;
        // The fighter's record with its stored level, as the team copies show it.
        answer[item.ItemInstanceId] =
            TeamFunctions::FighterRecord(context, item.ItemInstanceId, item.ItemId)["characterInfo"];
    }
    return answer;
}

void LoadChainFunctions::Register(CloudScriptFunctions& functions) {
    functions.Add(chain::kFighterStates, &LoadChainFunctions::FighterStates);
    // Member lists, teams and the story progress are the player's own state (their own files).
    // The opponents and the dojo are the challenge functions' (the player's own once renewed or saved).
}

}  // namespace platform::backend
