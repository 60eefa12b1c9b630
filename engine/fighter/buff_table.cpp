#include "fighter/buff_table.h"

#include <cmath>
#include <exception>
#include <limits>
#include <optional>

#include "base/json_text.h"

namespace {

// Debug traces print nothing in this build; the texts are kept as they are issued.
constexpr const char* kParseFailureTrace = "バフテーブルリソースの解析に失敗しました : %s";
constexpr const char* kNotArrayTrace = "バフテーブルリソースが配列ではありません";
void debugTrace(const char* format, const std::string& detail = {}) {
    (void)format;
    (void)detail;
}

// Every number is checked against the field it lands in before it is converted: a value the field
// cannot hold (beyond the range of a float, or an integer out of its type's range once truncated)
// leaves the field as it was, so a damaged entry still behaves as a plain one and no conversion is
// undefined. JSON numbers are always finite; a float can still overflow.
template <class Int>
std::optional<Int> truncatedInteger(double number) {
    const double whole = std::trunc(number);
    if (!(whole >= static_cast<double>(std::numeric_limits<Int>::lowest()) &&
          whole <= static_cast<double>(std::numeric_limits<Int>::max()))) {
        return std::nullopt;
    }
    return static_cast<Int>(whole);
}

std::optional<float> finiteFloat(double number) {
    if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
    return static_cast<float>(number);
}

const picojson::value* member(const picojson::object& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &found->second;
}

template <class Int>
void readInteger(const picojson::object& object, const char* key, Int& field) {
    const picojson::value* value = member(object, key);
    if (!value || !value->is<double>()) return;
    if (const std::optional<Int> number = truncatedInteger<Int>(value->get<double>())) field = *number;
}

void readFloat(const picojson::object& object, const char* key, float& field) {
    const picojson::value* value = member(object, key);
    if (!value || !value->is<double>()) return;
    if (const std::optional<float> number = finiteFloat(value->get<double>())) field = *number;
}

void readString(const picojson::object& object, const char* key, std::string& field) {
    const picojson::value* value = member(object, key);
    if (value && value->is<std::string>()) field = value->get<std::string>();
}

void readEntry(const picojson::object& object, BuffTableResourceData::Entries& entries) {
    const picojson::value* idValue = member(object, "id");
    if (!idValue || !idValue->is<double>()) return;
    // An id no int can hold is skipped rather than saturated, which would merge unrelated buffs.
    const std::optional<int32_t> id = truncatedInteger<int32_t>(idValue->get<double>());
    if (!id) return;

    // A repeated id writes its present keys over the earlier entry.
    BuffTableEntry& entry = entries.try_emplace(*id).first->second;
    entry.id = *id;
    readInteger(object, "type", entry.type);
    readFloat(object, "effect_value", entry.effectValue);
    readFloat(object, "occur_rate", entry.occurRate);
    readFloat(object, "effect_frame", entry.effectFrames);
    readFloat(object, "interval_frame", entry.intervalFrames);
    readInteger(object, "ignore_attr", entry.ignoreAttribute);
    readString(object, "event_hit", entry.hitEvent);
    readString(object, "event_effect", entry.effectEvent);
    readInteger(object, "icon", entry.icon);
}

}  // namespace

bool BuffTableResourceData::attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) {
    entries_.clear();
    if (!bytes || size == 0 || size > std::numeric_limits<size_t>::max()) return false;
    return parse(reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(size));
}

bool BuffTableResourceData::parse(const char* text, size_t length) {
    entries_.clear();
    if (!text || length == 0) return false;
    picojson::value document;
    const std::string reason = BattleCore::parseJson(text, length, document);
    if (!reason.empty()) {
        debugTrace(kParseFailureTrace, reason);
        return false;
    }
    if (!document.is<picojson::array>()) {
        debugTrace(kNotArrayTrace);
        return false;
    }
    for (const picojson::value& element : document.get<picojson::array>()) {
        if (element.is<picojson::object>()) readEntry(element.get<picojson::object>(), entries_);
    }
    return true;
}

const BuffTableEntry* BuffTableResourceData::find(int32_t id) const {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second;
}
