/*
 * Turns the JSON source of a CPU AI tables file into records and then into the bytes of that file.
 * Control runs from buildCpuAiTablesFromSource, which loads the text, through cpuAiTablesFromText,
 * which checks and fills a CpuAiTables, to writeCpuAiTables in the header. The small helpers each
 * read one kind of value and throw std::invalid_argument with a text naming the place, so reading
 * stops at the first problem and no partial tables are returned. Commands have to be read before
 * actions, because each action's commandId is looked up among the command ids already collected.
 */
#include "tools/datatool/cpu_ai_writer.h"

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>

namespace datatool {
namespace {

using nlohmann::json;

struct ButtonName {
    std::string_view name;
    uint32_t bits;
};
// Each name stands for a single bit, so names can be combined with a bitwise or. The four bits
// below 0x10 have no name here; a source can still set them through a number or a "0x" text.
constexpr ButtonName kButtons[] = {
    {"LT", 0x10},    {"RT", 0x20},     {"R8", 0x40},     {"R2", 0x80},     {"R4", 0x100},
    {"R6", 0x200},   {"RU", 0x400},    {"RM", 0x800},    {"RD", 0x1000},   {"G", 0x2000},
    {"GU", 0x4000},  {"GD", 0x8000},   {"S1", 0x10000},  {"S2", 0x20000},  {"S3", 0x40000},
    {"S4", 0x80000}, {"S5", 0x100000}, {"SP", 0x200000}, {"CH", 0x400000},
};

// Refuses a key outside the known list, so a misspelt optional key stops the build instead of
// silently leaving its default in place. "note" passes wherever the caller lists it, whatever its
// value, and is not read afterwards. The object test comes first because the callers go on to look
// up fields by key.
void checkKeys(const json& object, std::initializer_list<const char*> known, const std::string& where) {
    if (!object.is_object()) throw std::invalid_argument(where + " must be an object");
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (const char* name : known) found = found || key == name;
        if (!found) throw std::invalid_argument(where + ": unknown key \"" + key + "\"");
    }
}

// Reads a whole number within low to high, both ends included. A number written with a fraction,
// such as 4.0, is held as floating point and is refused. The cast of high below relies on it not
// being negative, which holds for the callers here.
int64_t integer(const json& value, const std::string& what, int64_t low, int64_t high) {
    if (!value.is_number_integer()) throw std::invalid_argument(what + " must be an integer");
    // This has to come before the conversion to int64_t: 18446744073709551615 would turn into -1
    // there and then pass the int32_t range.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(high))
        throw std::invalid_argument(what + " is out of range");
    const int64_t number = value.get<int64_t>();
    if (number < low || number > high) throw std::invalid_argument(what + " is out of range");
    return number;
}

// An empty fallback marks the field as required. The fallback serves only an absent key: an
// explicit null counts as present and fails as a non-integer.
int32_t int32Field(const json& object, const char* key, const std::string& where,
                   std::optional<int32_t> fallback) {
    // The presence test must precede object[key], because indexing a const json object with a
    // missing key is not a valid lookup in this library and does not insert one.
    if (!object.contains(key)) {
        if (!fallback) throw std::invalid_argument(where + " needs \"" + key + "\"");
        return *fallback;
    }
    return static_cast<int32_t>(integer(object[key], where + ": \"" + key + "\"",
                                        std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<int32_t>::max()));
}

// Reads exactly N integers; a shorter or longer list is refused rather than padded or cut. An
// absent key gives N zeros unless the caller requires it.
template <size_t N>
std::array<int32_t, N> int32Array(const json& object, const char* key, const std::string& where,
                                  bool required) {
    std::array<int32_t, N> out{};
    if (!object.contains(key)) {
        if (required) throw std::invalid_argument(where + " needs \"" + key + "\"");
        return out;
    }
    const json& values = object[key];
    if (!values.is_array() || values.size() != N)
        throw std::invalid_argument(where + ": \"" + key + "\" must be " + std::to_string(N) + " integers");
    for (size_t i = 0; i < N; ++i) {
        out[i] = static_cast<int32_t>(
            integer(values[i], where + ": \"" + key + "\"[" + std::to_string(i) + "]",
                    std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
    return out;
}

// The match is exact and case-sensitive, so "r4" is not found although "R4" gives 0x100.
uint32_t buttonBits(const std::string& name, const std::string& where) {
    for (const ButtonName& button : kButtons) {
        if (button.name == name) return button.bits;
    }
    throw std::invalid_argument(where + ": unknown button \"" + name + "\"");
}

// Reduces the three ways of writing keys to one 32-bit word, calling itself for the parts of a
// list. For example "0x820", 2080 and ["RT", "RM"] give the same word, as 0x20 | 0x800 = 0x820.
uint32_t keyWord(const json& value, const std::string& where) {
    if (value.is_number_integer()) return static_cast<uint32_t>(integer(value, where, 0, 0xFFFFFFFFll));
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // The length limits allow the lower-case prefix plus one to eight digits, so the largest
        // text is "0xFFFFFFFF" and the stoul result always fits 32 bits. Checking the digits first
        // also keeps stoul from throwing or from stopping early at a stray character.
        if (text.size() < 3 || text.size() > 10 || text.rfind("0x", 0) != 0 ||
            text.find_first_not_of("0123456789abcdefABCDEF", 2) != std::string::npos)
            throw std::invalid_argument(where + ": keys text must be a hexadecimal word such as \"0x820\"");
        return static_cast<uint32_t>(std::stoul(text.substr(2), nullptr, 16));
    }
    if (value.is_array()) {
        // An empty list leaves 0, the same as leaving "keys" out, and a button listed twice
        // changes nothing because the bits are or-ed.
        uint32_t bits = 0;
        for (const json& part : value) {
            // Inside a list a text is taken as a button name only, so ["0x820"] fails as an
            // unknown button while [2080] is accepted.
            if (part.is_string()) {
                bits |= buttonBits(part.get<std::string>(), where);
            } else {
                bits |= keyWord(part, where);
            }
        }
        return bits;
    }
    throw std::invalid_argument(where + ": keys must be a number, a \"0x\" text or a list of buttons");
}

// Reads a required number, whole or fractional, and narrows it to float.
float numberField(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) throw std::invalid_argument(where + " needs \"" + key + "\"");
    if (!object[key].is_number()) throw std::invalid_argument(where + ": \"" + key + "\" must be a number");
    const double value = object[key].get<double>();
    // The range is tested on the double, because converting a value beyond the float range is
    // undefined. Writing the test as a negated "within" also refuses a NaN, for which both
    // comparisons are false.
    if (!(value >= -std::numeric_limits<float>::max() && value <= std::numeric_limits<float>::max()))
        throw std::invalid_argument(where + ": \"" + key + "\" is out of range");
    return static_cast<float>(value);
}

// An absent list reads as an empty one, so a source may leave out whole tables. The result is a
// reference: either into source, which must outlive the loop over it, or to the static empty
// array, which is static so that the reference stays valid after the return.
const json& listField(const json& source, const char* key) {
    static const json empty = json::array();
    if (!source.contains(key)) return empty;
    if (!source[key].is_array()) throw std::invalid_argument(std::string("\"") + key + "\" must be a list");
    return source[key];
}

void checkUnique(std::set<int32_t>& seen, int32_t id, const std::string& where) {
    if (!seen.insert(id).second)
        throw std::invalid_argument(where + ": id " + std::to_string(id) + " appears twice");
}

}  // namespace

CpuAiTables cpuAiTablesFromText(const std::string& jsonText) {
    // With exceptions switched off, a syntax error yields a discarded value instead of the
    // library's own parse_error. That lets the failure be reported as std::invalid_argument, the
    // type that buildCpuAiTablesFromSource catches.
    const json source = json::parse(jsonText, nullptr, false);
    if (source.is_discarded()) throw std::invalid_argument("the source is not JSON");
    checkKeys(source, {"format", "note", "parameters", "commands", "actions", "management"}, "the source");
    if (!source.contains("format") || source["format"] != "cpuai")
        throw std::invalid_argument("the source needs \"format\": \"cpuai\"");

    CpuAiTables tables;
    if (!source.contains("parameters")) throw std::invalid_argument("the source needs \"parameters\"");
    const json& parameters = source["parameters"];
    checkKeys(parameters, {"distance", "minReactionDelay", "maxReactionDelay", "roomReactionPercent"},
              "parameters");
    tables.parameters.distance = numberField(parameters, "distance", "parameters");
    tables.parameters.minReactionDelay =
        int32Field(parameters, "minReactionDelay", "parameters", std::nullopt);
    tables.parameters.maxReactionDelay =
        int32Field(parameters, "maxReactionDelay", "parameters", std::nullopt);
    tables.parameters.roomReactionPercent =
        int32Field(parameters, "roomReactionPercent", "parameters", std::nullopt);
    // Equal delays are accepted; only a maximum below the minimum, such as 4 and 12 swapped, is
    // refused.
    if (tables.parameters.maxReactionDelay < tables.parameters.minReactionDelay)
        throw std::invalid_argument("parameters: \"maxReactionDelay\" is below \"minReactionDelay\"");

    std::set<int32_t> ids;
    for (const json& entry : listField(source, "commands")) {
        // The number of records stored so far equals the zero-based position of this entry, since
        // an entry either adds one record or throws. The third command is therefore reported as
        // "command 2".
        const std::string where = "command " + std::to_string(tables.commands.size());
        checkKeys(entry, {"id", "keys", "skillKind", "note"}, where);
        CpuAiCommandRecord record;
        record.id = int32Field(entry, "id", where, std::nullopt);
        record.keys = entry.contains("keys") ? keyWord(entry["keys"], where) : 0;
        record.skillKind = int32Field(entry, "skillKind", where, -1);
        if (record.skillKind < -128 || record.skillKind > 255)
            throw std::invalid_argument(where + ": \"skillKind\" must be -1 or a kind from 0 to 255");
        checkUnique(ids, record.id, where);
        tables.commands.push_back(record);
    }
    // Copied before ids is cleared for the next table, so that the actions can be checked against
    // it. Because ids is emptied between tables, a command and an action may share an id.
    const std::set<int32_t> commandIds = ids;

    ids.clear();
    for (const json& entry : listField(source, "actions")) {
        const std::string where = "action record " + std::to_string(tables.actions.size());
        checkKeys(entry,
                  {"id", "actionSetId", "category", "characterId", "actionId", "guardCancel", "commandId",
                   "frames", "weight", "note"},
                  where);
        CpuAiActionRecord record;
        record.id = int32Field(entry, "id", where, std::nullopt);
        record.actionSetId = int32Field(entry, "actionSetId", where, -1);
        record.category = int32Field(entry, "category", where, std::nullopt);
        record.characterId = int32Field(entry, "characterId", where, -1);
        record.actionId = int32Field(entry, "actionId", where, std::nullopt);
        record.guardCancel = int32Field(entry, "guardCancel", where, 0);
        record.commandId = int32Field(entry, "commandId", where, std::nullopt);
        record.frames = int32Field(entry, "frames", where, std::nullopt);
        record.weight = int32Field(entry, "weight", where, std::nullopt);
        checkUnique(ids, record.id, where);
        // The order of the lists in the JSON text does not matter, as the commands have been read
        // by now. A source with actions but no commands fails here at its first action.
        if (commandIds.count(record.commandId) == 0)
            throw std::invalid_argument(where + ": command " + std::to_string(record.commandId) +
                                        " is not in the file");
        if (record.weight < 0) throw std::invalid_argument(where + ": \"weight\" must not be negative");
        tables.actions.push_back(record);
    }

    ids.clear();
    for (const json& entry : listField(source, "management")) {
        const std::string where = "management record " + std::to_string(tables.management.size());
        checkKeys(entry,
                  {"id", "managementGroupId", "hpPercent", "categoryWeight", "actionSetId", "reactionPercent",
                   "note"},
                  where);
        // The reserved word is not a known key, so it keeps its default of 0 and is written that
        // way.
        CpuAiManagementRecord record;
        record.id = int32Field(entry, "id", where, std::nullopt);
        record.managementGroupId = int32Field(entry, "managementGroupId", where, std::nullopt);
        record.hpPercent = int32Field(entry, "hpPercent", where, std::nullopt);
        // The six category weights are required, while the ten reaction percentages below may be
        // left out and then read as zeros.
        record.categoryWeight = int32Array<6>(entry, "categoryWeight", where, true);
        record.actionSetId = int32Field(entry, "actionSetId", where, 0);
        record.reactionPercent = int32Array<10>(entry, "reactionPercent", where, false);
        checkUnique(ids, record.id, where);
        tables.management.push_back(record);
    }
    return tables;
}

// Reads the whole file and returns the finished bytes. Errors found in the text are rethrown with
// the path in front; the failure to open is thrown outside the try block, so its path appears
// once.
std::vector<uint8_t> buildCpuAiTablesFromSource(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::invalid_argument("cannot read " + path);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration. Stream buffer iterators copy all characters, including white space.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return writeCpuAiTables(cpuAiTablesFromText(text));
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(path + ": " + error.what());
    }
}

}  // namespace datatool
