#pragma once
// Writer of swing decay tables (raw record 0x400000B0): a 24-byte header holding the entry count at
// byte 16 and the entry table offset at byte 20, 16-byte entries (name offset as i64, -1 for none;
// decay f32; 4 bytes not read), then the names. Header-only, so that tests and fuzz seeds can build
// tables without linking the data builder.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace datatool {

struct SwingDecayEntry {
    std::optional<std::string> bone;
    float decay = 0.85f;
};

inline std::vector<uint8_t> writeSwingDecayTable(const std::vector<SwingDecayEntry>& entries) {
    constexpr uint32_t kHeaderSize = 24;
    constexpr uint32_t kEntrySize = 16;
    std::vector<uint8_t> out(kHeaderSize + entries.size() * kEntrySize, 0);
    const auto put = [&out](size_t at, const void* value, size_t size) {
        std::memcpy(out.data() + at, value, size);
    };
    const uint32_t count = static_cast<uint32_t>(entries.size());
    put(16, &count, sizeof count);
    put(20, &kHeaderSize, sizeof kHeaderSize);
    for (size_t i = 0; i < entries.size(); ++i) {
        const size_t at = kHeaderSize + i * kEntrySize;
        int64_t name = -1;
        if (entries[i].bone) {
            name = static_cast<int64_t>(out.size());
            out.insert(out.end(), entries[i].bone->begin(), entries[i].bone->end());
            out.push_back(0);
        }
        put(at, &name, sizeof name);
        put(at + 8, &entries[i].decay, sizeof(float));
    }
    return out;
}

}  // namespace datatool
