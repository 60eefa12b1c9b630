/*
 * Holds typed preferences in memory and reads and writes them as one JSON document. The
 * constructor loads the file, changes mark the store dirty, and save writes the whole map and
 * clears the mark. damaged_ links load to save: it is set when the file could not be read in full,
 * and makes save move that file aside before writing a new one.
 */
#include "platform/core/player_prefs_store.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/atomic_file.h"
#include "platform/core/debug.h"
#include "platform/core/invariant_number.h"

namespace platform {
namespace {

constexpr int kFormatVersion = 1;

using nlohmann::json;

// JSON has no NaN or infinities; those floats are stored as their invariant text.
json FloatToJson(float value) {
    // Widening to double is exact, so the value survives the round trip: 0.1f is written as
    // 0.10000000149011612 and narrows back to the same float.
    if (std::isfinite(value)) return static_cast<double>(value);
    return invariant::ToString(value);
}

// Takes the two forms FloatToJson writes. Text is accepted only for NaN and infinities, so a
// string "1.5" is refused. out is set only on success.
bool FloatFromJson(const json& value, float& out) {
    if (value.is_number()) {
        const double d = value.get<double>();
        // Checked before the cast, because converting a double outside float's range is undefined;
        // 1e39 is refused, as the limit is about 3.4e38.
        if (std::abs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (value.is_string()) {
        const auto text = value.get<std::string>();
        auto parsed = invariant::ParseFloat(text);
        if (!parsed || std::isfinite(*parsed)) return false;
        out = *parsed;
        return true;
    }
    return false;
}

}  // namespace

PlayerPrefsStore::PlayerPrefsStore(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

int PlayerPrefsStore::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Types are not converted: a key holding the float 3.0 gives the default here. get_if answers
    // null for another type, where std::get would throw.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PlayerPrefsStore::getFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PlayerPrefsStore::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

// Replaces the type along with the value, and marks the store dirty even when the value is
// unchanged.
void PlayerPrefsStore::put(const std::string& key, Value value) {
    values_[key] = std::move(value);
    dirty_ = true;
}

void PlayerPrefsStore::deleteKey(const std::string& key) {
    // Deleting an absent key changes nothing, so it does not make the store dirty.
    if (values_.erase(key) > 0) dirty_ = true;
}

void PlayerPrefsStore::deleteAll() {
    // Tested before clearing, since afterwards the map is always empty.
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

void PlayerPrefsStore::load() {
    // An empty path means a store that lives in memory only; save reports success for it without
    // writing.
    if (file_.empty()) return;
    std::string error;
    auto text = ReadWholeFile(file_, &error);
    if (!text) {
        // No text and no error counts as a normal empty start; only a reported error marks the
        // file as damaged.
        if (!error.empty()) {
            damaged_ = true;
            Debug::LogError("PlayerPrefs: " + error + "; starting with empty preferences");
        }
        return;
    }
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value, which
    // the next test checks first.
    json root = json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("values") || !root["values"].is_object()) {
        damaged_ = true;
        Debug::LogError(
            "PlayerPrefs: '" + file_.string() +
            "' is damaged (not a preferences document); starting with empty preferences. The file is "
            "kept until the next save moves it aside.");
        return;
    }
    int skipped = 0;
    // A good entry leaves the loop body through continue, so whatever reaches the end is counted
    // as skipped: an unknown type, a value that does not match its type, or one out of range.
    for (const auto& [key, entry] : root["values"].items()) {
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") ||
            !entry["type"].is_string()) {
            ++skipped;
            continue;
        }
        const std::string type = entry["type"].get<std::string>();
        const json& value = entry["value"];
        if (type == "int" && value.is_number_integer()) {
            const auto wide = value.get<std::int64_t>();
            // An int of 3000000000 is above 2147483647 and is skipped rather than cut down to fit.
            if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
                // Written straight to the map, not through put, so loading does not make the store
                // dirty.
                values_[key] = static_cast<int>(wide);
                continue;
            }
        } else if (type == "float") {
            float f = 0.0f;
            if (FloatFromJson(value, f)) {
                values_[key] = f;
                continue;
            }
        } else if (type == "string" && value.is_string()) {
            values_[key] = value.get<std::string>();
            continue;
        }
        ++skipped;
    }
    if (skipped > 0) {
        // The good entries stay in use, but the file is still marked, so the next save keeps the
        // skipped ones in the file it moves aside.
        damaged_ = true;
        Debug::LogError("PlayerPrefs: skipped " + std::to_string(skipped) + " damaged entries in '" +
                        file_.string() + "'; the file is kept until the next save moves it aside.");
    }
}

bool PlayerPrefsStore::save() {
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    json values = json::object();
    // Stores the type beside the value, as in {"type": "int", "value": 3}, because a bare JSON
    // number would not tell an int from a float.
    for (const auto& [key, value] : values_) {
        json entry;
        if (const int* i = std::get_if<int>(&value)) {
            entry = {{"type", "int"}, {"value", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            entry = {{"type", "float"}, {"value", FloatToJson(*f)}};
        } else {
            entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
        values[key] = std::move(entry);
    }
    const json root = {{"format", kFormatVersion}, {"values", std::move(values)}};
    // With the default handler, dump throws on text that is not valid UTF-8. Here bad bytes become
    // the replacement character, so one odd string does not stop the save, though it will not read
    // back the same.
    const std::string text = root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";

    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // Moved before the new file is written, or the write would replace the only copy of the
    // damaged data.
    if (damaged_ && std::filesystem::exists(file_, ec)) {
        std::filesystem::path aside = file_;
        aside += ".damaged";
        std::filesystem::rename(file_, aside, ec);
        if (ec) {
            Debug::LogError("PlayerPrefs: cannot move the damaged file aside (" + ec.message() +
                            "); not saved");
            // Nothing has been written and both flags stay set, so a later save tries the move
            // again.
            return false;
        }
        Debug::LogWarning("PlayerPrefs: moved the damaged preferences file to '" + aside.string() + "'");
    }
    std::string error;
    if (!WriteFileAtomically(file_, text, &error)) {
        Debug::LogError("PlayerPrefs: save failed: " + error);
        return false;
    }
    // Cleared only after a successful write. If the write fails after the move, the next save
    // finds no file at the old path, skips the move and just writes.
    damaged_ = false;
    dirty_ = false;
    return true;
}

}  // namespace platform
