// Packed auto-play record texts downloaded from other players: any text either unpacks into the
// record's JSON, which packs and unpacks to the same JSON again, or fails with a packing or JSON error
// (or a digest that does not match), within the decompression cap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "game/services/fighter_auto_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::ordered_json record;
    try {
        record = FighterAutoService::UnpackRecordText(text);
    } catch (const std::exception&) {
        return 0;  // TextBytesError, nlohmann's errors, a digest mismatch
    }
    if (FighterAutoService::UnpackRecordText(FighterAutoService::PackRecordText(record)) != record)
        std::abort();
    return 0;
}
