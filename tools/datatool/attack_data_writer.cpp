/*
 * Describes two fixed-size record layouts as tables of field name, type and byte offset, and fills
 * record containers from JSON according to them. Both public readers go through one shared
 * function that checks the top-level keys, reads the container options and adds the records in
 * source order. Attack records take one extra step, in which nested knock-back entries are renamed
 * to flat field names. That step and the attack layout build the names with the same helper, and
 * this is what makes them match. Invalid input detected here raises std::invalid_argument.
 */
#include "tools/datatool/attack_data_writer.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <string>

namespace datatool {
namespace {

using nlohmann::json;
using Type = RecordFieldType;

// Element count of both situationValue and reactionName. With strings 8 bytes apart, as at the
// start of the record, 16 names from offset 600 end at 728, exactly the record size, so a larger
// count would not fit.
constexpr uint32_t kSituationCount = 16;
constexpr uint32_t kPushDirectionCount = 5;
// Byte offset of the first knock-back entry. Five entries of 16 bytes take up 348 to 427.
constexpr uint32_t kPushDirectionField = 348;
constexpr uint32_t kPushDirectionSize = 16;
// The components of one knock-back entry after its first float, which the engine does not read.
constexpr std::array<const char*, 3> kPushComponents = {"launchSpeed", "elevation", "yawOffset"};

// Builds the flat name of one component, for example "pushDirection[2].elevation". The layout and
// flattenAttack both use it, so a change of the pattern reaches both at once.
std::string pushKey(uint32_t entry, const char* component) {
    return "pushDirection[" + std::to_string(entry) + "]." + component;
}

// Builds the table in two parts: the plain fields are listed by hand, and the knock-back fields
// are appended by the loop, because their names and offsets follow a pattern. Offsets are absolute
// within the record, and ranges without an entry have no JSON key.
RecordLayoutSpec makeAttackLayout() {
    RecordLayoutSpec layout{kAttackDataRecordSize,
                            {
                                {"name", Type::kString, 0},
                                {"hitEventName", Type::kString, 8},
                                {"guardEventName", Type::kString, 16},
                                {"airHitEventName", Type::kString, 24},
                                {"groundHitEventName", Type::kString, 32},
                                {"damage", Type::kF32, 40},
                                {"guardDamage", Type::kF32, 48},
                                {"guardLevels", Type::kI32, 60},
                                {"damageMode", Type::kI32, 64},
                                {"clashClass", Type::kU32, 68},
                                {"clashStrength", Type::kU32, 72},
                                {"hitStopClass", Type::kI32, 76},
                                {"hitsStanding", Type::kU8, 89},
                                {"hitsAirborne", Type::kU8, 90},
                                {"hitsDown", Type::kU8, 91},
                                {"kind", Type::kU8, 92},
                                {"clashFlags", Type::kU8, 93},
                                {"targetFlags", Type::kU8, 95},
                                {"shotEndurance", Type::kF32, 96},
                                {"hitCount", Type::kI32, 104},
                                {"comboRule", Type::kI32, 108},
                                {"rehitInterval", Type::kF32, 112},
                                {"freeTiming", Type::kU8, 117},
                                {"canKnockOut", Type::kU8, 118},
                                {"extraName1", Type::kString, 144},
                                {"unguardable", Type::kU8, 152},
                                {"armorBreak", Type::kU8, 153},
                                {"directionRule", Type::kU8, 158},
                                {"guardReactionStanding", Type::kI32, 164},
                                {"guardReaction", Type::kI32, 168},
                                {"situationValue", Type::kF32, 256, kSituationCount},
                                {"extraName2", Type::kString, 336},
                                {"reactionName", Type::kString, 600, kSituationCount},
                            }};
    for (uint32_t entry = 0; entry < kPushDirectionCount; ++entry) {
        for (uint32_t c = 0; c < kPushComponents.size(); ++c) {
            // The c + 1 skips the first float of each entry. Entry 0 gets offsets 352, 356 and
            // 360; entry 4 starts at 348 + 64 = 412, and its last component lies at 424.
            layout.fields.push_back({pushKey(entry, kPushComponents[c]), Type::kF32,
                                     kPushDirectionField + entry * kPushDirectionSize + 4 * (c + 1)});
        }
    }
    return layout;
}

RecordLayoutSpec makeHitLayout() {
    // A fourth value in a row is an element count, so "offset" with 3 floats from 32 ends where
    // "rotation" starts at 44. The offsets are written out rather than derived from the order, so
    // inserting a row does not move the others. Some bytes belong to no field, such as 232 to 235
    // between spreadPitch and aimOffset.
    return {kAttackHitDataRecordSize,
            {
                {"name", Type::kString, 0},
                {"extraName", Type::kString, 8},
                {"part", Type::kU32, 16},
                {"size0", Type::kF32, 20},
                {"size1", Type::kF32, 24},
                {"size2", Type::kF32, 28},
                {"offset", Type::kF32, 32, 3},
                {"rotation", Type::kF32, 44, 3},
                {"startFrame", Type::kF32, 56},
                {"activeFrames", Type::kF32, 60},
                {"maxDistance", Type::kF32, 64},
                {"followHitName", Type::kString, 72},
                {"followAttackName", Type::kString, 80},
                {"endFlags", Type::kU8, 88},
                {"follow2HitName", Type::kString, 96},
                {"follow2AttackName", Type::kString, 104},
                {"endFlags2", Type::kU8, 112},
                {"shape", Type::kU32, 116},
                {"spawnPart", Type::kU32, 120},
                {"aimMode", Type::kU8, 124},
                {"scatter", Type::kU8, 125},
                {"yawBias", Type::kI16, 126},
                {"pitchBias", Type::kI16, 128},
                {"followYaw", Type::kU8, 130},
                {"groundStop", Type::kU8, 131},
                {"shotCount", Type::kI32, 132},
                {"shotInterval", Type::kF32, 136},
                {"speed", Type::kF32, 140},
                {"acceleration", Type::kF32, 144},
                {"accelStartFrame", Type::kF32, 148},
                {"speedLimit", Type::kF32, 152},
                {"gravity", Type::kF32, 156},
                {"maxFallSpeed", Type::kF32, 160},
                {"fallAccel", Type::kF32, 164},
                {"homingYawGain", Type::kF32, 168},
                {"homingYawMin", Type::kF32, 172},
                {"homingYawMax", Type::kF32, 176},
                {"homingPitchGain", Type::kF32, 180},
                {"homingPitchMin", Type::kF32, 184},
                {"homingPitchMax", Type::kF32, 188},
                {"homingDelay", Type::kF32, 192},
                {"homingMaxTime", Type::kF32, 196},
                {"homingRange", Type::kF32, 200},
                {"homingEndRange", Type::kF32, 204},
                {"homingRangeRef", Type::kU32, 208},
                {"homingEndRef", Type::kU32, 212},
                {"timeBase", Type::kU32, 216},
                {"followTag", Type::kI16, 220},
                {"follow2Tag", Type::kI16, 222},
                {"spreadYaw", Type::kF32, 224},
                {"spreadPitch", Type::kF32, 228},
                {"aimOffset", Type::kF32, 236, 3},
                {"driftSide", Type::kF32, 248},
                {"driftUp", Type::kF32, 252},
                {"followPart", Type::kU8, 257},
                {"stopResistant", Type::kU8, 258},
                {"homingAxes", Type::kU8, 259},
                {"homingStartAge", Type::kF32, 260},
                {"stopOnOwnerHit", Type::kU8, 264},
                {"spawnEventName", Type::kString, 272},
            }};
}

uint32_t wordOf(const json& object, const char* key, uint32_t fallback) {
    // The presence test must come first, because operator[] on a const JSON object requires the
    // key to exist. Only a missing key gives the fallback; a key set to null is present and is
    // refused below.
    if (!object.contains(key)) return fallback;
    const json& value = object[key];
    // Accepts 0 to 4294967295. A value written as 1.0 is refused too, since JSON stores it as a
    // floating-point number, and 4294967296 is refused instead of being cut to 0.
    if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
        value.get<uint64_t>() > std::numeric_limits<uint32_t>::max()) {
        throw std::invalid_argument(std::string("\"") + key + "\" must be a 32-bit unsigned integer");
    }
    return value.get<uint32_t>();
}

RecordContainerOptions optionsOf(const json& source, uint32_t version) {
    RecordContainerOptions options;
    // The version passed in is only the default for the format. A source with "version": 7
    // replaces the 8 that attackDataFromJson supplies.
    options.version = wordOf(source, "version", version);
    options.fileWord = wordOf(source, "fileWord", 0);
    if (!source.contains("faults")) return options;
    const json& faults = source["faults"];
    if (!faults.is_object()) throw std::invalid_argument("\"faults\" is an object");
    for (const auto& [key, value] : faults.items()) {
        // Unknown names are refused because a misspelled fault would otherwise be ignored, and a
        // test would get an undamaged file without noticing.
        if (key != "tableOffset" && key != "recordCount" && key != "dataOffset" && key != "truncateTo")
            throw std::invalid_argument("unknown fault \"" + key + "\"");
    }
    // Each fault is assigned only when its key is present. An absent key leaves the member at its
    // default, while an explicit 0 is stored as a requested value; the fallback of 0 is therefore
    // never used in these four calls.
    if (faults.contains("tableOffset")) options.faults.tableOffset = wordOf(faults, "tableOffset", 0);
    if (faults.contains("recordCount")) options.faults.recordCount = wordOf(faults, "recordCount", 0);
    if (faults.contains("dataOffset")) options.faults.dataOffset = wordOf(faults, "dataOffset", 0);
    if (faults.contains("truncateTo")) options.faults.truncateTo = wordOf(faults, "truncateTo", 0);
    return options;
}

// The knock-back entries, given as objects, become the layout's flat fields.
json flattenAttack(const json& record) {
    if (!record.is_object()) throw std::invalid_argument("a record is a JSON object");
    // Without knock-back entries there is nothing to rename, and the record passes through
    // unchanged.
    if (!record.contains("pushDirection")) return record;
    const json& entries = record["pushDirection"];
    if (!entries.is_array() || entries.size() > kPushDirectionCount) {
        throw std::invalid_argument("\"pushDirection\" is an array of at most 5 entries");
    }
    json flat = record;
    // The layout has no field called plain "pushDirection", only the flat names, so the nested key
    // is taken out of the copy. The loop below reads from the original record, which still has it.
    flat.erase("pushDirection");
    // Fewer than five entries are allowed. The missing ones, and components left out of an entry,
    // simply add no flat key.
    for (uint32_t entry = 0; entry < entries.size(); ++entry) {
        if (!entries[entry].is_object())
            throw std::invalid_argument("a \"pushDirection\" entry is an object");
        for (const auto& [key, value] : entries[entry].items()) {
            bool known = false;
            for (const char* component : kPushComponents) known = known || key == component;
            // Checked here so that the message names the component as the source spells it, rather
            // than the flat name made from it.
            if (!known) throw std::invalid_argument("unknown \"pushDirection\" component \"" + key + "\"");
            // An entry at index 1 with "launchSpeed": 2.5 becomes "pushDirection[1].launchSpeed":
            // 2.5. The value is not checked here but passed on as given.
            flat[pushKey(entry, key.c_str())] = value;
        }
    }
    return flat;
}

// Shared path of both formats. The layout and version choose the container, and the attack flag
// decides whether records are flattened before they are added.
RecordContainerWriter fromJson(const json& source, const RecordLayoutSpec& layout, uint32_t version,
                               bool attack) {
    // Must precede the key loop and optionsOf, which look up members by name and rely on an
    // object.
    if (!source.is_object()) throw std::invalid_argument("an attack data source is a JSON object");
    for (const auto& [key, value] : source.items()) {
        // "format" is accepted but its value is not compared with the layout in use, so choosing
        // the right reader is up to the caller.
        if (key != "format" && key != "records" && key != "version" && key != "fileWord" && key != "faults")
            throw std::invalid_argument("unknown key \"" + key + "\"");
    }
    RecordContainerWriter writer(layout, optionsOf(source, version));
    // A source without "records" is valid and gives a writer with no records added, with its
    // version, file word and faults still set.
    if (!source.contains("records")) return writer;
    if (!source["records"].is_array()) throw std::invalid_argument("\"records\" is an array");
    // Records are added in source order. Hit records go in as they are, because the hit layout has
    // no nested entries.
    for (const json& record : source["records"]) writer.add(attack ? flattenAttack(record) : record);
    return writer;
}

}  // namespace

const RecordLayoutSpec& attackDataLayout() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost no rebuild. Initialization of a local static is also thread-safe.
    static const RecordLayoutSpec layout = makeAttackLayout();
    return layout;
}

const RecordLayoutSpec& attackHitDataLayout() {
    static const RecordLayoutSpec layout = makeHitLayout();
    return layout;
}

RecordContainerWriter attackDataFromJson(const json& source) {
    // The final true turns on the flattening of "pushDirection", which only the attack layout has
    // fields for.
    return fromJson(source, attackDataLayout(), kAttackDataVersion, true);
}

RecordContainerWriter attackHitDataFromJson(const json& source) {
    return fromJson(source, attackHitDataLayout(), kAttackHitDataVersion, false);
}

}  // namespace datatool
