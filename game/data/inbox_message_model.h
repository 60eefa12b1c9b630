#pragma once

// One message of the player's inbox: its master record, read and deleted states, creation date and the
// reward it may carry.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/inbox_message_definition.h"
#include "game/data/inbox_message_record.h"
#include "game/data/inbox_payload.h"
#include "game/data/unix_time.h"

class InboxMessageModel {
public:
    static constexpr const char* kUnknownMessage =
        "InboxMessageModel: message {0} names no inbox message '{1}'";
    static constexpr const char* kBadPayload =
        "InboxMessageModel: message {0} has a payload that is no reward: {1}";

    // Null, with an error in the log, when the metadata id is not in the master data or an unread
    // message's payload cannot be read.
    static std::unique_ptr<InboxMessageModel> Create(const std::string& instanceId,
                                                     const std::string& metadataId,
                                                     std::int64_t creationDateMs, bool isRead,
                                                     const platform::backend::RecordJson::Json& payload);
    static std::unique_ptr<InboxMessageModel> Create(const InboxMessageRecord& record) {
        return Create(record.instanceId, record.metadataId, record.creationDate, record.isRead,
                      record.payload);
    }

    std::string FormatCreationDate() const;
    void MarkRead() {
        IsRead = true;
        HasPendingPayload = false;
    }
    void MarkDeleted() { IsDeleted = true; }

    const std::shared_ptr<InboxMessageDefinition>& get_Definition() const { return Definition; }
    const std::string& get_InstanceId() const { return InstanceId; }
    bool get_IsRead() const { return IsRead; }
    bool get_IsDeleted() const { return IsDeleted; }
    UnixTime::Date get_CreationDate() const { return CreationDate; }
    const std::optional<InboxPayload>& get_Payload() const { return Payload; }
    bool get_HasPendingPayload() const { return HasPendingPayload; }

    std::shared_ptr<InboxMessageDefinition> Definition;
    std::string InstanceId;
    bool IsRead = false;
    bool IsDeleted = false;
    UnixTime::Date CreationDate;
    std::optional<InboxPayload> Payload;
    bool HasPendingPayload = false;
};
