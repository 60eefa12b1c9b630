#include "game/backend/services/member_list_service.h"

#include "game/backend/api_service.h"
#include "game/data/model_dialogs.h"
#include "platform/backend/record_json.h"

void MemberListService::Init(ICloudScriptTransport& transport, IKeyValueService& keyValues) {
    transport_ = &transport;
    keyValues_ = &keyValues;
    loadInFlight_ = false;
}

void MemberListService::LoadMemberLists(SuccessAction onSuccess, ErrorAction onError) {
    if (loadInFlight_ || !transport_) {
        if (onError) onError(transport_ ? kLoadInFlight : kNotLoaded);
        return;
    }
    loadInFlight_ = true;
    ApiService::Send(
        *transport_, kLoadFunction, nullptr,
        [this, onSuccess](const nlohmann::ordered_json& result) {
            loadInFlight_ = false;
            records_ = platform::backend::RecordJson::Read<MemberListsResponse>(result);
            if (onSuccess) onSuccess();
        },
        [this, onError](const std::string& error) {
            loadInFlight_ = false;
            if (onError) onError(error);
        },
        ModelDialogs::ServerErrorPolicy());
}
