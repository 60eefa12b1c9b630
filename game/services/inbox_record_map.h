#pragma once
// The inbox records of a server answer: a JSON map from a text key (unused) to a record, or the text
// of one. A record of the wrong shape is skipped with one warning naming its key; the others are kept.
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "game/data/inbox_message_record.h"

class InboxRecordMap {
public:
    static constexpr const char* kNotAMap = "Inbox: the answer is not a map of messages: {0}";
    static constexpr const char* kBadRecord = "Inbox: the message under '{0}' is skipped: {1}";

    InboxRecordMap() = delete;

    // None, with an error in the log, when the answer is absent or not a map.
    static std::optional<std::vector<InboxMessageRecord>> Parse(const nlohmann::ordered_json& answer);
};
