/*
 * Keeps named variables in a vector, in the order they were first set, and turns them into a JSON
 * text and back. Serialize picks each kind name by the variant's index and Deserialize gives each
 * entry to Read, which compares with the same table, so the table, the variant and Read's branches
 * must keep one order. Object references live in a second list with its own names, which neither
 * of the two touches.
 */
#include "platform/bt/blackboard.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform::bt {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kVariables = "variables";
constexpr const char* kName = "name";
constexpr const char* kKind = "type";
constexpr const char* kValue = "value";

Json Write(const Blackboard::Value& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

Blackboard::Value Read(const std::string& kind, const Json& value, const std::string& name) {
    const auto fault = [&](const char* what) {
        return BlackboardError("Blackboard: variable '" + name + "' " + what);
    };
    if (kind == Blackboard::kKindNames[0]) {
        if (!value.is_boolean()) throw fault("is not a bool");
        return value.get<bool>();
    }
    if (kind == Blackboard::kKindNames[1]) {
        // True for signed and unsigned JSON integers, while 1.0 is a floating number and is
        // refused.
        if (!value.is_number_integer()) throw fault("is not an int");
        constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
        // Checked before the signed read, where a huge unsigned number would wrap:
        // 18446744073709551615 would become -1 and pass the range test below.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(kHigh))
            throw fault("is out of the int range");
        const auto number = value.get<std::int64_t>();
        if (number < kLow || number > kHigh) throw fault("is out of the int range");
        return static_cast<std::int32_t>(number);
    }
    if (kind == Blackboard::kKindNames[2]) {
        // Whole numbers are accepted too, so 3 reads as 3.0.
        if (!value.is_number()) throw fault("is not a float");
        const double number = value.get<double>();
        // Tested as a double, since converting a value beyond the float range is undefined: 1e39
        // is a finite double but exceeds the largest float, about 3.4e38.
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
            throw fault("is out of the float range");
        return static_cast<float>(number);
    }
    if (kind == Blackboard::kKindNames[3]) {
        if (!value.is_string()) throw fault("is not a text");
        return value.get<std::string>();
    }
    throw fault("has a kind the blackboard does not hold");
}

}  // namespace

// Replacing keeps the variable's place in the list, so the order of the written text does not
// change.
void Blackboard::SetValue(std::string_view name, Value value) {
    for (Variable& variable : variables_) {
        if (variable.name == name) {
            variable.value = std::move(value);
            return;
        }
    }
    variables_.push_back({std::string(name), std::move(value)});
}

// The pointer leads into the vector: a later SetValue that adds a name may move the storage, and
// Deserialize replaces it.
const Blackboard::Value* Blackboard::Find(std::string_view name) const {
    for (const Variable& variable : variables_) {
        if (variable.name == name) return &variable.value;
    }
    return nullptr;
}

void Blackboard::SetAllBools(bool value) {
    for (Variable& variable : variables_) {
        if (std::holds_alternative<bool>(variable.value)) variable.value = value;
    }
}

std::string Blackboard::Serialize() const {
    // Made an array explicitly, so that an empty blackboard writes [] and not null, which
    // Deserialize would refuse.
    Json list = Json::array();
    for (const Variable& variable : variables_) {
        list.push_back(Json{{kName, variable.name},
                            {kKind, kKindNames[variable.value.index()]},
                            {kValue, Write(variable.value)}});
    }
    return Json{{kVariables, std::move(list)}}.dump();
}

void Blackboard::Deserialize(std::string_view text) {
    if (text.size() > kMaxTextBytes) throw BlackboardError("Blackboard: the text is too long");
    // Flat by design: anything nested deeper than a variable is refused before it is built.
    int depth = 0;
    const auto shallow = [&depth](int, Json::parse_event_t event, Json&) {
        // The document object is depth 1, the variable list 2 and a variable 3, so an object or
        // array inside a variable makes 4 and throws.
        if (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) {
            if (++depth > 3) throw BlackboardError("Blackboard: the text nests too deep");
        } else if (event == Json::parse_event_t::object_end || event == Json::parse_event_t::array_end) {
            --depth;
        }
        return true;
    };
    // With exceptions off, malformed text comes back as a discarded value; the callback's own
    // error still passes through.
    const Json document = Json::parse(text, shallow, false);
    if (document.is_discarded()) throw BlackboardError("Blackboard: the text is not JSON");
    // The order matters: indexing a const JSON object by a key it lacks is undefined, so contains
    // comes first.
    if (!document.is_object() || !document.contains(kVariables) || !document[kVariables].is_array())
        throw BlackboardError("Blackboard: the text has no variable list");
    std::vector<Variable> read;
    for (const Json& entry : document[kVariables]) {
        if (!entry.is_object() || !entry.contains(kName) || !entry[kName].is_string() ||
            !entry.contains(kKind) || !entry[kKind].is_string() || !entry.contains(kValue))
            throw BlackboardError("Blackboard: a variable lacks its name, kind or value");
        const std::string name = entry[kName].get<std::string>();
        for (const Variable& earlier : read) {
            if (earlier.name == name)
                throw BlackboardError("Blackboard: variable '" + name + "' is listed twice");
        }
        read.push_back({name, Read(entry[kKind].get<std::string>(), entry[kValue], name)});
    }
    // Reached only when every entry was read, so an error above leaves the old variables in place.
    variables_ = std::move(read);
}

void Blackboard::SetObject(std::string_view name, const Ref<Object>& object) {
    for (auto& [key, value] : objects_) {
        if (key == name) {
            value = object;
            return;
        }
    }
    objects_.emplace_back(std::string(name), object);
}

Ref<Object> Blackboard::GetObject(std::string_view name) const {
    for (const auto& [key, value] : objects_)
        if (key == name) return value;
    return nullptr;
}

}  // namespace platform::bt
