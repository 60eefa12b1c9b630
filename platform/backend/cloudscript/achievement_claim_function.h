#pragma once
// The achievement claim: grants the reward of one of the caller's completed achievements and marks it
// claimed in the caller's stored achievement states, so that a reward is granted once.
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class AchievementClaimFunction {
public:
    static constexpr const char* kNotAnObject = "the parameter is not an object";
    static constexpr const char* kBadParameter = "parameter is missing, empty or not a text: ";
    static constexpr const char* kNotCompleted = "the player has not completed the achievement ";
    static constexpr const char* kAlreadyClaimed = "the reward is already claimed: ";
    static constexpr const char* kNoReward = "the achievement has no reward in the catalog: ";

    // Parameter: the achievement id. Script errors: "AccessDenied" for an achievement the caller has
    // not completed, "AlreadyClaimed", "ItemNotFound" for a reward the title lacks.
    static nlohmann::ordered_json Run(CloudScriptContext& context, const nlohmann::ordered_json& parameter);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
