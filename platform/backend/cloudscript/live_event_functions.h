#pragma once
// The live events on the title's side: the list of the title's events (the world's "liveEvents") with
// the player's active event, and the record of each live-event fight the player finishes.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class LiveEventFunctions {
public:
    // No parameter. Answers {"activeLiveEvent": {liveEventId, numberPlays, results}, "liveEvents": [...]};
    // a player who played no event has an empty event id and no results. World entries that are not
    // objects are left out.
    static nlohmann::ordered_json List(CloudScriptContext& context, const nlohmann::ordered_json& parameter);
    // One finished fight of the event: 1 won, 0 lost. A fight of another event than the active one
    // starts that event's progress afresh. Answers the event's results so far.
    static nlohmann::ordered_json RecordFight(CloudScriptContext& context, const std::string& liveEventId,
                                              bool won);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
