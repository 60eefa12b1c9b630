#include "game/backend/services/team_service.h"

#include "game/backend/api_service.h"
#include "game/backend/transport/i_cloud_script_transport.h"
#include "game/data/model_dialogs.h"
#include "platform/backend/record_json.h"

void TeamService::Init(ApiService& api, std::function<void()> onLoaded, ErrorCallback onError) {
    ICloudScriptTransport* transport = api.get_Transport();
    if (!transport) {
        if (onError) onError(kNoTransport);
        return;
    }
    ApiService::Send(
        *transport, kLoadFunction, nullptr,
        [this, onLoaded](const nlohmann::ordered_json& result) {
            serverTeams_ = platform::backend::RecordJson::Read<TeamsResponse>(result);
            if (onLoaded) onLoaded();
        },
        std::move(onError), ModelDialogs::ServerErrorPolicy());
}
