/*
 * Reads a swing decay table in two passes over the same bytes: the first checks every entry, the
 * second reports the named ones through the callback. A table that is rejected therefore leaves
 * the caller's decays untouched.
 */
#include "presentation/swing_decay_table.h"

#include <cmath>

#include "base/resource/data_file_container.h"

namespace external_component {

bool readSwingDecayTable(const uint8_t* data, uint64_t size,
                         const std::function<void(const char* name, float decay)>& entry) {
    const vesk::DataFileView view(data, size);
    uint32_t count = 0;
    uint32_t table = 0;
    // The product is taken in 64 bits: a count of 0x10000000 times 16 would be 0 in 32 bits and
    // pass the bounds check.
    if (!view.readU32(kSwingDecayCountField, count) || !view.readU32(kSwingDecayTableField, table) ||
        !view.contains(table, uint64_t{count} * kSwingDecayEntrySize))
        return false;
    // Every entry is checked before the first is handed out.
    for (uint32_t i = 0; i < count; ++i) {
        int64_t name = 0;
        const uint64_t at = table + uint64_t{i} * kSwingDecayEntrySize;
        if (!view.readI64(at, name)) return false;
        float decay = 0.0f;
        if (!view.read(at + kSwingDecayValueField, decay) || !std::isfinite(decay)) return false;
        if (name != vesk::kAbsentOffset && (name < 0 || !view.holdsString(static_cast<uint64_t>(name))))
            return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t at = table + uint64_t{i} * kSwingDecayEntrySize;
        int64_t name = 0;
        float decay = 0.0f;
        // These reads succeeded in the first pass, so their results need no check.
        view.readI64(at, name);
        view.read(at + kSwingDecayValueField, decay);
        if (name == vesk::kAbsentOffset) continue;
        // The name points into the table's data and is not copied here.
        entry(reinterpret_cast<const char*>(data + name), decay);
    }
    return true;
}

}  // namespace external_component
