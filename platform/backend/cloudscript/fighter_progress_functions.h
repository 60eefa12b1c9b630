#pragma once
// The progression functions: one more level for one of the player's fighters (its level, skill points
// and maximum hit points stored per fighter), and the player's story progress.
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class FighterProgressFunctions {
public:
    static constexpr const char* kStoryProgress = "storyProgress";
    static constexpr const char* kBadParameter = "parameter is missing or of the wrong kind: ";
    static constexpr const char* kNotAnObject = "the parameter is not an object";
    static constexpr const char* kMaxLevel = "the fighter is at its highest level";
    static constexpr int kLevelCap = 99;
    // Hit points a level adds to the fighter's maximum.
    static constexpr int kHpPerLevel = 50;

    // Parameter: the fighter's inventory instance id. Answers the fighter's state record.
    static nlohmann::ordered_json LevelUp(CloudScriptContext& context,
                                          const nlohmann::ordered_json& parameter);
    static nlohmann::ordered_json StoryProgress(CloudScriptContext& context, const nlohmann::ordered_json&);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
