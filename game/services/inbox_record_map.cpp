/*
 * Reads a server answer with two levels of tolerance: an answer that is no map fails as a whole,
 * while a malformed entry costs only itself.
 */
#include "game/services/inbox_record_map.h"

#include <exception>
#include <string>

#include "game/data/bounded_json.h"
#include "game/framework/debug_log.h"
#include "platform/backend/record_json.h"

std::optional<std::vector<InboxMessageRecord>> InboxRecordMap::Parse(const nlohmann::ordered_json& answer) {
    // A working copy, since a text answer is replaced by its parsed form.
    nlohmann::ordered_json map = answer;
    if (answer.is_string()) {
        try {
            map = BoundedJson::Parse(answer.get<std::string>());
        } catch (const std::exception& e) {
            DebugLog::LogError(kNotAMap, std::string(e.what()));
            return std::nullopt;
        }
    }
    if (!map.is_object()) {
        DebugLog::LogError(kNotAMap, std::string(map.type_name()));
        return std::nullopt;
    }
    // An empty map yields an empty list, which callers can tell from the nullopt of a failed
    // parse.
    std::vector<InboxMessageRecord> records;
    for (const auto& [key, value] : map.items()) {
        try {
            records.push_back(platform::backend::RecordJson::Read<InboxMessageRecord>(value, "/" + key));
        } catch (const std::exception& e) {
            DebugLog::LogWarning(kBadRecord, key, std::string(e.what()));
        }
    }
    return records;
}
