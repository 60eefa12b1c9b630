#include "platform/backend/cloudscript/list_sync_functions.h"

#include <cstddef>
#include <exception>
#include <string>

#include "platform/backend/cloudscript/cloud_script_parameter.h"
#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"
#include "platform/backend/title_data.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;
namespace sync = title_contract::list_sync;

CloudScriptFunctions::Function Fetch(const char* member) {
    return [member](CloudScriptContext& context, const Json&) {
        const Json& world = context.Title.World();
        const auto it = world.find(member);
        return it != world.end() && it->is_array() ? *it : Json::array();
    };
}

CloudScriptFunctions::Function Upload(const char* function) {
    return [function](CloudScriptContext& context, const Json& parameter) {
        CloudScriptParameter::RequireObject(parameter, function, ListSyncFunctions::kNotAnObject);
        const auto batch = parameter.find(sync::kBatchMember);
        if (batch == parameter.end() || !batch->is_array())
            CloudScriptParameter::Refuse(function,
                                         ListSyncFunctions::kBadBatch + std::string(sync::kBatchMember));
        std::size_t received = 0;
        if (const auto stored =
                context.Database.state(context.PlayerId, function, ListSyncFunctions::kReceivedKey)) {
            try {
                received = std::stoul(*stored);
            } catch (const std::exception&) {
                // A damaged count starts again.
            }
        }
        received += batch->size();
        context.Database.setState(context.PlayerId, function, ListSyncFunctions::kReceivedKey,
                                  std::to_string(received));
        Json answer = Json::object();
        answer[ListSyncFunctions::kReceivedKey] = received;
        return answer;
    };
}

Json Nothing(CloudScriptContext&, const Json&) {
    return Json::object();
}

}  // namespace

void ListSyncFunctions::Register(CloudScriptFunctions& functions) {
    functions.Add(sync::kFirstMaintenance, &Nothing);
    functions.Add(sync::kSecondMaintenance, &Nothing);
    functions.Add(sync::kFirstFetch, Fetch(kFirstList));
    functions.Add(sync::kSecondFetch, Fetch(kSecondList));
    functions.Add(sync::kFirstUpload, Upload(sync::kFirstUpload));
    functions.Add(sync::kSecondUpload, Upload(sync::kSecondUpload));
}

}  // namespace platform::backend
