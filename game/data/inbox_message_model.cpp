#include "game/data/inbox_message_model.h"

#include "game/data/bounded_json.h"
#include "game/data/master_data_store.h"
#include "game/framework/debug_log.h"

using platform::backend::RecordJson;
using platform::backend::RecordJsonError;

InboxPayload InboxPayload::Read(const RecordJson::Json& value) {
    if (value.is_string()) {
        RecordJson::Json parsed;
        try {
            parsed = BoundedJson::Parse(value.get_ref<const std::string&>());
        } catch (const std::exception& e) {
            throw RecordJsonError(std::string("/: the payload text is not JSON: ") + e.what());
        }
        // Text inside text is not a payload.
        if (!parsed.is_object()) throw RecordJsonError("/: expected an object");
        return RecordJson::Read<InboxPayload>(parsed);
    }
    if (!value.is_object()) throw RecordJsonError("/: expected an object");
    return RecordJson::Read<InboxPayload>(value);
}

std::unique_ptr<InboxMessageModel> InboxMessageModel::Create(const std::string& instanceId,
                                                             const std::string& metadataId,
                                                             std::int64_t creationDateMs, bool isRead,
                                                             const RecordJson::Json& payload) {
    auto definition = MasterDataStore::Instance().InboxMessages.TryGet(metadataId);
    if (!definition) {
        DebugLog::LogError(kUnknownMessage, instanceId, metadataId);
        return nullptr;
    }
    auto model = std::make_unique<InboxMessageModel>();
    model->InstanceId = instanceId;
    model->IsRead = isRead;
    model->Definition = std::move(definition);
    model->CreationDate = UnixTime::FromMilliseconds(creationDateMs);
    if (payload.is_null() || isRead) return model;
    try {
        model->Payload = InboxPayload::Read(payload);
    } catch (const RecordJsonError& e) {
        DebugLog::LogError(kBadPayload, instanceId, std::string(e.what()));
        return nullptr;
    }
    model->HasPendingPayload = true;
    return model;
}

std::string InboxMessageModel::FormatCreationDate() const {
    return UnixTime::FormatDateMinutes(CreationDate);
}
