/*
 * Turns a JSON description of hit reactions into the bytes of a record container, in two stages
 * that meet in YarareSource. yarareDataFromJson checks the JSON and fills the structs, and
 * writeYarareData maps each struct to a field object for RecordContainerWriter, which builds the
 * bytes. Tests can therefore fill a YarareSource by hand and skip the JSON. The parsing helpers
 * throw std::invalid_argument with a "where" prefix that grows with depth, so a message names the
 * reaction and field at fault.
 */
#include "tools/datatool/yarare_writer.h"

#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace datatool {
namespace {

using nlohmann::json;

struct DirectionName {
    std::string_view name;
    uint8_t type;
};
// Matched exactly, case included. The values are what the record's direction byte stores, so the
// order of entries here has no effect.
constexpr DirectionName kDirectionNames[] = {
    {"fourWays", 0}, {"frontBack", 1}, {"sides", 2}, {"frontBackAlt", 3}, {"fixed", 4}, {"fixedTurned", 5},
};

// Rejects unknown keys so that a misspelled optional key fails instead of silently leaving its
// default. It does not require any key to be present.
void checkKeys(const json& object, std::initializer_list<const char*> known, const std::string& where) {
    if (!object.is_object()) throw std::invalid_argument(where + ": expected an object");
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (const char* name : known) found = found || key == name;
        if (!found) throw std::invalid_argument(where + ": unknown key \"" + key + "\"");
    }
}

// Accepts whole-number JSON values only, so 1.0 is refused. The bounds are inclusive, and highest
// must not be negative because it is cast to unsigned below.
int64_t integerIn(const json& value, int64_t lowest, int64_t highest, const std::string& what) {
    if (!value.is_number_integer()) throw std::invalid_argument(what + " must be an integer");
    // Must come before the signed read: 18446744073709551615 would turn into -1 there and pass as
    // a valid offset when the lower bound is negative.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(highest)) {
        throw std::invalid_argument(what + " is out of range");
    }
    const int64_t number = value.get<int64_t>();
    if (number < lowest || number > highest) throw std::invalid_argument(what + " is out of range");
    return number;
}

// Only an absent key gives no value; an explicit null reaches integerIn and throws, unlike in
// optionalOffset.
std::optional<uint32_t> optionalWord(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) return std::nullopt;
    return static_cast<uint32_t>(
        integerIn(object[key], 0, std::numeric_limits<uint32_t>::max(), where + " \"" + key + "\""));
}

// Takes the whole signed 64-bit range, since a damaged offset may be negative or far past the end
// of the data.
std::optional<int64_t> optionalOffset(const json& value, const std::string& what) {
    if (value.is_null()) return std::nullopt;
    return integerIn(value, std::numeric_limits<int64_t>::lowest(), std::numeric_limits<int64_t>::max(),
                     what);
}

// An empty text stays a text, distinct from null.
std::optional<std::string> optionalText(const json& value, const std::string& what) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) throw std::invalid_argument(what + " must be a text or null");
    return value.get<std::string>();
}

uint8_t directionType(const json& value, const std::string& where) {
    if (value.is_string()) {
        for (const DirectionName& entry : kDirectionNames) {
            if (entry.name == value.get_ref<const std::string&>()) return entry.type;
        }
        throw std::invalid_argument(where + ": unknown direction type " + value.dump());
    }
    // Numbers need not be in the name table: 200 is stored as it is, so readers can be tested with
    // types that have no name.
    return static_cast<uint8_t>(integerIn(value, 0, 0xFF, where + " \"directionType\""));
}

YarareReaction reactionFromJson(const json& source, const std::string& where) {
    checkKeys(source, {"name", "directionType", "motions", "faults"}, where);
    YarareReaction reaction;
    if (source.contains("name")) reaction.name = optionalText(source["name"], where + " \"name\"");
    if (source.contains("directionType"))
        reaction.directionType = directionType(source["directionType"], where);
    if (source.contains("motions")) {
        const json& motions = source["motions"];
        if (!motions.is_array() || motions.size() > kYarareMotionCount) {
            throw std::invalid_argument(where + ": \"motions\" is an array of at most 4 texts or nulls");
        }
        // A shorter array leaves the remaining motions unset: ["dmg_f"] fills motion 0 only.
        for (size_t i = 0; i < motions.size(); ++i) {
            reaction.motions[i] = optionalText(motions[i], where + " motion " + std::to_string(i));
        }
    }
    if (source.contains("faults")) {
        const json& faults = source["faults"];
        checkKeys(faults, {"nameOffset", "motionOffsets"}, where + " faults");
        if (faults.contains("nameOffset")) {
            reaction.rawNameOffset = optionalOffset(faults["nameOffset"], where + " \"nameOffset\"");
        }
        if (faults.contains("motionOffsets")) {
            const json& offsets = faults["motionOffsets"];
            if (!offsets.is_array() || offsets.size() > kYarareMotionCount) {
                throw std::invalid_argument(where + ": \"motionOffsets\" is an array of at most 4 entries");
            }
            // Position selects the motion, so null serves as a placeholder: [null, -7] damages
            // motion 1 and leaves the others alone.
            for (size_t i = 0; i < offsets.size(); ++i) {
                reaction.rawMotionOffsets[i] = optionalOffset(offsets[i], where + " motion offset");
            }
        }
    }
    return reaction;
}

// A string field's value as the container writer takes it.
json stringValue(const std::optional<std::string>& text, const std::optional<int64_t>& rawOffset) {
    // A raw offset wins over the text, which is then not handed to the writer at all.
    if (rawOffset) return json{{"offset", *rawOffset}};
    if (text) return *text;
    return nullptr;
}

}  // namespace

// The field names are the keys that writeYarareData uses in each record, so both must change
// together. The motions take 16 + 4 * 8 = 48 bytes, ending exactly at the record size.
RecordLayoutSpec yarareLayout() {
    return {kYarareRecordSize,
            {{"directionType", RecordFieldType::kU8, kYarareDirectionTypeField, 1},
             {"name", RecordFieldType::kString, kYarareNameField, 1},
             {"motion", RecordFieldType::kString, kYarareMotionField, kYarareMotionCount}}};
}

std::vector<uint8_t> writeYarareData(const YarareSource& source) {
    RecordContainerOptions options;
    options.version = source.version;
    options.faults = source.faults;
    RecordContainerWriter writer(yarareLayout(), options);
    for (const YarareReaction& reaction : source.reactions) {
        json motions = json::array();
        // Unset motions are pushed as null, so the array has one entry for each of the layout's
        // four slots and later motions keep their index.
        for (uint32_t i = 0; i < kYarareMotionCount; ++i) {
            motions.push_back(stringValue(reaction.motions[i], reaction.rawMotionOffsets[i]));
        }
        writer.add({{"directionType", reaction.directionType},
                    {"name", stringValue(reaction.name, reaction.rawNameOffset)},
                    {"motion", std::move(motions)}});
    }
    return writer.build();
}

// Every top-level key is optional; without "reactions" the result has no records. The value of
// "format" is not examined here.
YarareSource yarareDataFromJson(const json& source) {
    checkKeys(source, {"format", "version", "reactions", "faults"}, "yrd source");
    YarareSource out;
    if (const std::optional<uint32_t> version = optionalWord(source, "version", "yrd source")) {
        out.version = *version;
    }
    if (source.contains("reactions")) {
        const json& reactions = source["reactions"];
        if (!reactions.is_array()) throw std::invalid_argument("\"reactions\" is an array");
        for (size_t i = 0; i < reactions.size(); ++i) {
            out.reactions.push_back(reactionFromJson(reactions[i], "reaction " + std::to_string(i)));
        }
    }
    if (source.contains("faults")) {
        const json& faults = source["faults"];
        checkKeys(faults, {"tableOffset", "recordCount", "dataOffset", "truncateTo"}, "faults");
        out.faults.tableOffset = optionalWord(faults, "tableOffset", "faults");
        out.faults.recordCount = optionalWord(faults, "recordCount", "faults");
        out.faults.dataOffset = optionalWord(faults, "dataOffset", "faults");
        // Assigned only when given, so an absent key leaves the default of the faults struct in
        // place.
        if (const std::optional<uint32_t> size = optionalWord(faults, "truncateTo", "faults")) {
            out.faults.truncateTo = *size;
        }
    }
    return out;
}

}  // namespace datatool
