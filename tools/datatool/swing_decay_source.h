#pragma once
// The readable source of a swing decay table (see swing_decay_writer.h):
// { "format": "swingdecay", "entries": [ { "bone": "Hair_A0", "decay": 0.5 }, { "bone": null } ] }
// A null or missing "bone" writes an entry without a name; "decay" defaults to 0.85.
#include <nlohmann/json.hpp>
#include <vector>

#include "tools/datatool/swing_decay_writer.h"

namespace datatool {

// Throws std::invalid_argument with the reason for a source it cannot read.
std::vector<SwingDecayEntry> swingDecayFromJson(const nlohmann::json& source);

}  // namespace datatool
