/*
 * Reads the JSON entries of a swing decay table into the list that writeSwingDecayTable takes.
 * Array order is kept, since entry i is written at byte 24 + 16 * i.
 */
#include "tools/datatool/swing_decay_source.h"

#include <stdexcept>
#include <string>

#include "tools/datatool/json_fields.h"

namespace datatool {

std::vector<SwingDecayEntry> swingDecayFromJson(const nlohmann::json& source) {
    using json_fields::checkKeys;
    checkKeys(source, {"format", "note", "entries"}, "swing decay table");
    if (!source.contains("entries") || !source["entries"].is_array())
        throw std::invalid_argument("swing decay table: \"entries\" must be an array");
    std::vector<SwingDecayEntry> entries;
    for (size_t i = 0; i < source["entries"].size(); ++i) {
        const nlohmann::json& entry = source["entries"][i];
        const std::string where = "entries[" + std::to_string(i) + "]";
        checkKeys(entry, {"bone", "decay"}, where);
        SwingDecayEntry out;
        // Null and missing both leave the name unset, which the writer stores as offset -1. With
        // two entries, the first named, that name starts at byte 56, after the header and both
        // entries.
        if (entry.contains("bone") && !entry["bone"].is_null()) {
            if (!entry["bone"].is_string()) throw std::invalid_argument(where + ": \"bone\" must be a name");
            out.bone = entry["bone"].get<std::string>();
        }
        // Without the key the entry keeps its default of 0.85.
        if (entry.contains("decay")) out.decay = json_fields::number(entry["decay"], where + " decay");
        entries.push_back(std::move(out));
    }
    return entries;
}

}  // namespace datatool
