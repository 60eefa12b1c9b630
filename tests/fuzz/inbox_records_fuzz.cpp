// An inbox answer as the result text of the fetch: any bytes give either no map (logged) or the records
// that read, and never raise; each kept record reads back the same through its written form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/services/inbox_record_map.h"
#include "platform/backend/record_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::backend::RecordJson;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto records = InboxRecordMap::Parse(nlohmann::ordered_json(text));
    if (!records) return 0;
    for (const InboxMessageRecord& record : *records) {
        const auto again = RecordJson::Read<InboxMessageRecord>(RecordJson::Write(record));
        if (again.instanceId != record.instanceId || again.creationDate != record.creationDate ||
            again.isRead != record.isRead)
            std::abort();
    }
    return 0;
}
