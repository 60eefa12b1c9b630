#include "platform/backend/cloudscript/live_event_functions.h"

#include "platform/backend/cloudscript/player_state.h"
#include "platform/backend/title_contract.h"
#include "platform/backend/title_data.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace live = title_contract::live_event;

Json NoProgress() {
    return Json{{live::kEventId, ""}, {live::kPlays, 0}, {live::kResults, Json::array()}};
}

// The stored progress, or none when it is damaged in any member.
Json LoadProgress(CloudScriptContext& context) {
    Json progress = PlayerState::Load(context, live::kProgress, NoProgress());
    const bool sound = progress.is_object() && progress.contains(live::kEventId) &&
                       progress[live::kEventId].is_string() && progress.contains(live::kResults) &&
                       progress[live::kResults].is_array();
    if (!sound) return NoProgress();
    Json results = Json::array();
    for (const Json& result : progress[live::kResults]) {
        if (result.is_number_integer()) results.push_back(result.get<int>() != 0 ? 1 : 0);
    }
    progress[live::kResults] = results;
    progress[live::kPlays] = static_cast<int>(results.size());
    return progress;
}

}  // namespace

Json LiveEventFunctions::List(CloudScriptContext& context, const Json&) {
    Json events = Json::array();
    const Json& world = context.Title.World();
    if (const auto it = world.find(live::kWorldEvents); it != world.end() && it->is_array()) {
        for (const Json& event : *it) {
            if (event.is_object()) events.push_back(event);
        }
    }
    return Json{{live::kActive, LoadProgress(context)}, {live::kWorldEvents, events}};
}

Json LiveEventFunctions::RecordFight(CloudScriptContext& context, const std::string& liveEventId, bool won) {
    Json progress = LoadProgress(context);
    if (progress[live::kEventId].get<std::string>() != liveEventId) {
        progress = NoProgress();
        progress[live::kEventId] = liveEventId;
    }
    progress[live::kResults].push_back(won ? 1 : 0);
    progress[live::kPlays] = static_cast<int>(progress[live::kResults].size());
    PlayerState::Store(context, live::kProgress, progress);
    return progress[live::kResults];
}

void LiveEventFunctions::Register(CloudScriptFunctions& functions) {
    functions.Add(live::kListFunction, &LiveEventFunctions::List);
}

}  // namespace platform::backend
