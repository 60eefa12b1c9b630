/*
 * Keeps one status number per player, which the status function reports and the three set-up
 * functions change. All of them use the same state slot, keyed by the status function's name, so
 * what a set-up writes is what the next status call reads.
 */
#include "platform/backend/cloudscript/account_status_functions.h"

#include <exception>
#include <string>

#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"
#include "platform/backend/title_data.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace status = title_contract::account_status;

int CurrentStatus(CloudScriptContext& context) {
    if (const auto stored = context.Database.state(context.PlayerId, status::kStatusFunction,
                                                   AccountStatusFunctions::kStatusKey)) {
        try {
            // std::stoi throws on text without a leading number and on a number beyond int; both
            // fall through to the world's value below.
            return std::stoi(*stored);
        } catch (const std::exception&) {
            // A damaged entry counts as missing.
        }
    }
    const Json& world = context.Title.World();
    const auto it = world.find(AccountStatusFunctions::kWorldStatus);
    // A missing or non-integer world entry gives kReady: "accountStatus": 3 yields 3, while
    // "accountStatus": "3" yields 1.
    return it != world.end() && it->is_number_integer() ? it->get<int>() : AccountStatusFunctions::kReady;
}

// The returned lambda outlives this call, so it captures after by value. The number is stored as
// text: Setup(kAfterSetup1) writes "3".
CloudScriptFunctions::Function Setup(int after) {
    return [after](CloudScriptContext& context, const Json&) {
        context.Database.setState(context.PlayerId, status::kStatusFunction,
                                  AccountStatusFunctions::kStatusKey, std::to_string(after));
        return Json::object();
    };
}

}  // namespace

Json AccountStatusFunctions::Status(CloudScriptContext& context, const Json&) {
    Json answer = Json::object();
    answer[status::kStatus] = CurrentStatus(context);
    return answer;
}

void AccountStatusFunctions::Register(CloudScriptFunctions& functions) {
    functions.Add(status::kStatusFunction, &AccountStatusFunctions::Status);
    functions.Add(status::kSetup1Function, Setup(kAfterSetup1));
    functions.Add(status::kSetup2Function, Setup(kAfterSetup2));
    functions.Add(status::kSetup3Function, Setup(kReady));
}

}  // namespace platform::backend
