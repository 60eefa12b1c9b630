#pragma once
// Reads the 48-byte record an engine object points to (the layout of a bone transform: position,
// rotation, scale, each four floats).
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/battle/engine_object_handle.h"

class EngineObjectRecord : public EngineObjectHandle {
public:
    static constexpr std::size_t kRecordSize = 48;
    using Record = std::array<uint8_t, kRecordSize>;

    // Copies the record when the handle is valid; otherwise leaves `out` untouched.
    void Read(Record& out) const;
};
