#include "game/battle/engine_object_record.h"

#include <cstring>

void EngineObjectRecord::Read(Record& out) const {
    if (!IsValid()) return;
    const auto* source = static_cast<const uint8_t*>(get_Pointer());
    // Three 16-byte parts, as the engine lays them out.
    for (std::size_t part = 0; part < kRecordSize; part += 16)
        std::memcpy(out.data() + part, source + part, 16);
}
