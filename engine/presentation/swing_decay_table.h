#pragma once
// The swing decay table of a model (raw record 0x400000B0): per swing bone name, the factor by which
// its follow weight falls each frame after an animation lets it go. Header: entry count (u32) at
// byte 16, entry table offset (u32) at byte 20; 16-byte entries of a name offset (i64, -1 for none,
// counted from the start of the data), the decay (f32) and 4 bytes not read.
#include <cstdint>
#include <functional>

namespace external_component {

inline constexpr uint32_t kSwingDecayCountField = 16;
inline constexpr uint32_t kSwingDecayTableField = 20;
inline constexpr uint32_t kSwingDecayEntrySize = 16;
inline constexpr uint32_t kSwingDecayValueField = 8;

// Calls entry(name, decay) for every named entry. False, without any call, when the table or an entry
// lies outside the data, a name does not end inside it or a decay is not finite.
bool readSwingDecayTable(const uint8_t* data, uint64_t size,
                         const std::function<void(const char* name, float decay)>& entry);

}  // namespace external_component
