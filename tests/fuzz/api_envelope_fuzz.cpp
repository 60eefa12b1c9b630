// A server reply parsed as an envelope of an update record: any bytes either read as one, whose written
// form reads back to the same record, or fail with a JSON error, a record error or the nesting bound;
// nothing else escapes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "game/backend/transport/api_envelope.h"
#include "game/data/bounded_json.h"
#include "game/data/player_update_record.h"

namespace {

using platform::backend::RecordJson;

bool same(const PlayerUpdateRecord& a, const PlayerUpdateRecord& b) {
    return RecordJson::Write(a) == RecordJson::Write(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<ApiEnvelope<PlayerUpdateRecord>> envelope;
    try {
        envelope = ApiEnvelope<PlayerUpdateRecord>::FromJson(BoundedJson::Parse(text));
    } catch (const nlohmann::ordered_json::exception&) {
        return 0;
    } catch (const platform::backend::RecordJsonError&) {
        return 0;
    } catch (const std::length_error&) {
        return 0;
    }
    if (envelope->get_Update()) {
        const auto written = RecordJson::Write(*envelope->get_Update());
        if (!same(RecordJson::Read<PlayerUpdateRecord>(written), *envelope->get_Update())) std::abort();
    }
    return 0;
}
