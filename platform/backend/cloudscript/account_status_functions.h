#pragma once
// The account check's functions. The status starts at the world's "accountStatus" (1, ready, without
// one) and is kept per player: set-up 1 leaves the account needing set-up 2 (status 3), set-up 2 needing
// set-up 3 (status 4), set-up 3 ready (status 1).
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

class AccountStatusFunctions {
public:
    static constexpr const char* kWorldStatus = "accountStatus";
    static constexpr const char* kStatusKey = "status";
    static constexpr int kReady = 1;
    static constexpr int kAfterSetup1 = 3;
    static constexpr int kAfterSetup2 = 4;

    static nlohmann::ordered_json Status(CloudScriptContext& context, const nlohmann::ordered_json&);
    static void Register(CloudScriptFunctions& functions);
};

}  // namespace platform::backend
