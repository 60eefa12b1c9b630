// A server reply parsed as an envelope of an update record: any bytes either read as one, whose written
// form reads back to the same record, or fail with a JSON error or the nesting bound; nothing else
// escapes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "game/backend/transport/api_envelope.h"
#include "game/backend/transport/bounded_json.h"
#include "game/backend/transport/player_update_record.h"

namespace {

bool same(const PlayerUpdateRecord& a, const PlayerUpdateRecord& b) {
    nlohmann::ordered_json x = a;
    nlohmann::ordered_json y = b;
    return x == y;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<ApiEnvelope<PlayerUpdateRecord>> envelope;
    try {
        envelope = ApiEnvelope<PlayerUpdateRecord>::FromJson(BoundedJson::Parse(text));
    } catch (const nlohmann::ordered_json::exception&) {
        return 0;
    } catch (const std::length_error&) {
        return 0;
    }
    if (envelope->get_Update()) {
        const nlohmann::ordered_json written = *envelope->get_Update();
        if (!same(written.get<PlayerUpdateRecord>(), *envelope->get_Update())) std::abort();
    }
    return 0;
}
