// The attack and attack-hit writers against the engine's handles: every field written from a source
// reads back as given, bytes outside the fields stay zero, bad sources are refused with a reason,
// and the sample fighter's attacks build, attach and name only records that exist.
#include "tools/datatool/attack_data_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/attack/attack_data.h"
#include "combat/attack/attack_hit_data.h"
#include "tools/datatool/record_source.h"

namespace {

using nlohmann::json;

// Gives each attach a buffer of its own, so whatever the handle does with it, the built vector
// stays as the writer produced it and can still be checked byte by byte afterwards. The array form
// of shared_ptr frees with delete[]. Empty input still allocates one byte, so the pointer always
// refers to real storage while the caller passes the true size separately.
std::shared_ptr<uint8_t[]> copyOf(const std::vector<uint8_t>& bytes) {
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.empty() ? 1 : bytes.size()]);
    // The guard matters because an empty vector may return a null data pointer, and memcpy must
    // not be given null even for a length of zero.
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
    return copy;
}

// A null name becomes JSON null, because building a json string from a null pointer is undefined.
// A name that was lost then compares unequal to the source text and fails the expectation instead
// of crashing the test.
json text(const char* value) {
    return value ? json(value) : json(nullptr);
}

// Turns a fixed-size field into a JSON array in element order. JSON arrays compare by length and
// position, so a swapped, missing or extra element makes the comparison with the source fail.
template <class T, size_t N>
json list(const std::array<T, N>& values) {
    // Starts as an explicit array rather than a default json, which is null and would stay null if
    // nothing were pushed.
    json out = json::array();
    for (const T& value : values) out.push_back(value);
    return out;
}

// Name arrays need their own version of list, since a slot may hold a null pointer and has to go
// through text first.
json texts(const std::array<const char*, 16>& values) {
    json out = json::array();
    for (const char* value : values) out.push_back(text(value));
    return out;
}

// Every field with a value of its own; floats are exact in single precision.
const json kAttack = {
    {"name", "every_field"},
    {"hitEventName", "evt_hit_x"},
    {"guardEventName", "evt_guard_x"},
    {"airHitEventName", "evt_air"},
    {"groundHitEventName", "evt_ground"},
    {"damage", 12.5},
    {"guardDamage", 3.25},
    {"guardLevels", 5},
    {"damageMode", 1},
    {"clashClass", 8},
    {"clashStrength", 4000000000u},
    {"hitStopClass", 3},
    {"hitsStanding", 1},
    {"hitsAirborne", 2},
    {"hitsDown", 3},
    {"kind", 4},
    {"clashFlags", 3},
    {"targetFlags", 7},
    {"shotEndurance", 2.75},
    {"hitCount", 6},
    {"comboRule", -1},
    {"rehitInterval", 9.5},
    {"freeTiming", 1},
    {"canKnockOut", 255},
    {"extraName1", "extra_one"},
    {"unguardable", 11},
    {"armorBreak", 12},
    {"directionRule", 13},
    {"guardReactionStanding", 7},
    {"guardReaction", -7},
    {"situationValue",
     {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5, 13.5, 14.5, 15.5, 16.5}},
    {"extraName2", "extra_two"},
    {"pushDirection",
     {{{"launchSpeed", 1.0}, {"elevation", 0.5}, {"yawOffset", -0.25}},
      {{"launchSpeed", 2.0}, {"elevation", 1.5}, {"yawOffset", -1.25}},
      {{"launchSpeed", 3.0}, {"elevation", 2.5}, {"yawOffset", -2.25}},
      {{"launchSpeed", 4.0}, {"elevation", 3.5}, {"yawOffset", -3.25}},
      {{"launchSpeed", 5.0}, {"elevation", 4.5}, {"yawOffset", -4.25}}}},
    {"reactionName",
     {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10", "r11", "r12", "r13", "r14", "r15"}},
};

// The handle's reading of each source key.
const std::map<std::string, std::function<json(const PlayerAttackData&)>> kAttackReads = {
    {"name", [](const auto& r) { return text(r.name); }},
    {"hitEventName", [](const auto& r) { return text(r.hitEventName); }},
    {"guardEventName", [](const auto& r) { return text(r.guardEventName); }},
    {"airHitEventName", [](const auto& r) { return text(r.airHitEventName); }},
    {"groundHitEventName", [](const auto& r) { return text(r.groundHitEventName); }},
    {"damage", [](const auto& r) { return json(r.damage); }},
    {"guardDamage", [](const auto& r) { return json(r.guardDamage); }},
    {"guardLevels", [](const auto& r) { return json(r.guardLevels); }},
    {"damageMode", [](const auto& r) { return json(r.damageMode); }},
    {"clashClass", [](const auto& r) { return json(r.clashClass); }},
    {"clashStrength", [](const auto& r) { return json(r.clashStrength); }},
    {"hitStopClass", [](const auto& r) { return json(r.hitStopClass); }},
    {"hitsStanding", [](const auto& r) { return json(r.hitsStanding); }},
    {"hitsAirborne", [](const auto& r) { return json(r.hitsAirborne); }},
    {"hitsDown", [](const auto& r) { return json(r.hitsDown); }},
    {"kind", [](const auto& r) { return json(r.kind); }},
    {"clashFlags", [](const auto& r) { return json(r.clashFlags); }},
    {"targetFlags", [](const auto& r) { return json(r.targetFlags); }},
    {"shotEndurance", [](const auto& r) { return json(r.shotEndurance); }},
    {"hitCount", [](const auto& r) { return json(r.hitCount); }},
    {"comboRule", [](const auto& r) { return json(r.comboRule); }},
    {"rehitInterval", [](const auto& r) { return json(r.rehitInterval); }},
    {"freeTiming", [](const auto& r) { return json(r.freeTiming); }},
    {"canKnockOut", [](const auto& r) { return json(r.canKnockOut); }},
    {"extraName1", [](const auto& r) { return text(r.extraName1); }},
    {"unguardable", [](const auto& r) { return json(r.unguardable); }},
    {"armorBreak", [](const auto& r) { return json(r.armorBreak); }},
    {"directionRule", [](const auto& r) { return json(r.directionRule); }},
    {"guardReactionStanding", [](const auto& r) { return json(r.guardReactionStanding); }},
    {"guardReaction", [](const auto& r) { return json(r.guardReaction); }},
    {"situationValue", [](const auto& r) { return list(r.situationValue); }},
    {"extraName2", [](const auto& r) { return text(r.extraName2); }},
    {"pushDirection",
     [](const auto& r) {
         json out = json::array();
         // Entries are read in index order. The expected values differ from entry to entry, for
         // example launch speeds 1.0 to 5.0, so entries written to the wrong slot show up as a
         // mismatch.
         for (const PlayerAttackData::PushDirection& p : r.pushDirection) {
             // A braced list made only of pairs that start with a string becomes a JSON object, so
             // each push adds one object with the same three keys as the source.
             out.push_back(
                 {{"launchSpeed", p.launchSpeed}, {"elevation", p.elevation}, {"yawOffset", p.yawOffset}});
         }
         return out;
     }},
    {"reactionName", [](const auto& r) { return texts(r.reactionName); }},
};

// The fractions are sums of powers of two, such as -0.875 or 1.125. They survive the trip from the
// double in the source to a float in the record and back, so exact equality is a fair test; a
// value such as 0.1 would come back slightly different. Negative numbers and 32767, the largest
// value of a signed 16-bit integer, show up a wrong sign or width. A new layout field needs an
// entry here and a reader in kHitReads.
const json kHit = {
    {"name", "every_field"},
    {"extraName", "extra"},
    {"part", 16},
    {"size0", 0.5},
    {"size1", 1.5},
    {"size2", 2.5},
    {"offset", {0.25, -0.5, 0.75}},
    {"rotation", {1.25, -1.5, 1.75}},
    {"startFrame", 3.0},
    {"activeFrames", 4.5},
    {"maxDistance", 20.0},
    {"followHitName", "follow_hit"},
    {"followAttackName", "follow_attack"},
    {"endFlags", 0x7E},
    {"follow2HitName", "follow2_hit"},
    {"follow2AttackName", "follow2_attack"},
    {"endFlags2", 0x22},
    {"shape", 3},
    {"spawnPart", 9},
    {"aimMode", 12},
    {"scatter", 4},
    {"yawBias", -30},
    {"pitchBias", 45},
    {"followYaw", 1},
    {"groundStop", 1},
    {"shotCount", -1},
    {"shotInterval", 6.0},
    {"speed", 12.0},
    {"acceleration", -3.5},
    {"accelStartFrame", 10.0},
    {"speedLimit", 2.0},
    {"gravity", 9.75},
    {"maxFallSpeed", 30.0},
    {"fallAccel", 1.125},
    {"homingYawGain", 50.0},
    {"homingYawMin", 0.5},
    {"homingYawMax", 8.0},
    {"homingPitchGain", 25.0},
    {"homingPitchMin", 0.25},
    {"homingPitchMax", 4.0},
    {"homingDelay", -1.0},
    {"homingMaxTime", 60.0},
    {"homingRange", 7.5},
    {"homingEndRange", 1.5},
    {"homingRangeRef", 2},
    {"homingEndRef", 1},
    {"timeBase", 3},
    {"followTag", -5},
    {"follow2Tag", 32767},
    {"spreadYaw", 15.0},
    {"spreadPitch", -7.5},
    {"aimOffset", {0.125, 1.0, -0.375}},
    {"driftSide", 0.625},
    {"driftUp", -0.875},
    {"followPart", 1},
    {"stopResistant", 1},
    {"homingAxes", 3},
    {"homingStartAge", 5.5},
    {"stopOnOwnerHit", 1},
    {"spawnEventName", "evt_spawn"},
};

// Readers go through the members of the engine's record type, not through the layout's offsets. If
// the layout and the struct disagree about where a field lies, the value read differs from the
// source; reading by layout offset would hide that. The keys must match those of kHit exactly, as
// the test looks up each source key here.
const std::map<std::string, std::function<json(const PlayerAttackHitData&)>> kHitReads = {
    {"name", [](const auto& r) { return text(r.name); }},
    {"extraName", [](const auto& r) { return text(r.extraName); }},
    {"part", [](const auto& r) { return json(r.part); }},
    {"size0", [](const auto& r) { return json(r.size0); }},
    {"size1", [](const auto& r) { return json(r.size1); }},
    {"size2", [](const auto& r) { return json(r.size2); }},
    {"offset", [](const auto& r) { return list(r.offset); }},
    {"rotation", [](const auto& r) { return list(r.rotation); }},
    {"startFrame", [](const auto& r) { return json(r.startFrame); }},
    {"activeFrames", [](const auto& r) { return json(r.activeFrames); }},
    {"maxDistance", [](const auto& r) { return json(r.maxDistance); }},
    {"followHitName", [](const auto& r) { return text(r.followHitName); }},
    {"followAttackName", [](const auto& r) { return text(r.followAttackName); }},
    {"endFlags", [](const auto& r) { return json(r.endFlags); }},
    {"follow2HitName", [](const auto& r) { return text(r.follow2HitName); }},
    {"follow2AttackName", [](const auto& r) { return text(r.follow2AttackName); }},
    {"endFlags2", [](const auto& r) { return json(r.endFlags2); }},
    {"shape", [](const auto& r) { return json(r.shape); }},
    {"spawnPart", [](const auto& r) { return json(r.spawnPart); }},
    {"aimMode", [](const auto& r) { return json(r.aimMode); }},
    {"scatter", [](const auto& r) { return json(r.scatter); }},
    {"yawBias", [](const auto& r) { return json(r.yawBias); }},
    {"pitchBias", [](const auto& r) { return json(r.pitchBias); }},
    {"followYaw", [](const auto& r) { return json(r.followYaw); }},
    {"groundStop", [](const auto& r) { return json(r.groundStop); }},
    {"shotCount", [](const auto& r) { return json(r.shotCount); }},
    {"shotInterval", [](const auto& r) { return json(r.shotInterval); }},
    {"speed", [](const auto& r) { return json(r.speed); }},
    {"acceleration", [](const auto& r) { return json(r.acceleration); }},
    {"accelStartFrame", [](const auto& r) { return json(r.accelStartFrame); }},
    {"speedLimit", [](const auto& r) { return json(r.speedLimit); }},
    {"gravity", [](const auto& r) { return json(r.gravity); }},
    {"maxFallSpeed", [](const auto& r) { return json(r.maxFallSpeed); }},
    {"fallAccel", [](const auto& r) { return json(r.fallAccel); }},
    {"homingYawGain", [](const auto& r) { return json(r.homingYawGain); }},
    {"homingYawMin", [](const auto& r) { return json(r.homingYawMin); }},
    {"homingYawMax", [](const auto& r) { return json(r.homingYawMax); }},
    {"homingPitchGain", [](const auto& r) { return json(r.homingPitchGain); }},
    {"homingPitchMin", [](const auto& r) { return json(r.homingPitchMin); }},
    {"homingPitchMax", [](const auto& r) { return json(r.homingPitchMax); }},
    {"homingDelay", [](const auto& r) { return json(r.homingDelay); }},
    {"homingMaxTime", [](const auto& r) { return json(r.homingMaxTime); }},
    {"homingRange", [](const auto& r) { return json(r.homingRange); }},
    {"homingEndRange", [](const auto& r) { return json(r.homingEndRange); }},
    {"homingRangeRef", [](const auto& r) { return json(r.homingRangeRef); }},
    {"homingEndRef", [](const auto& r) { return json(r.homingEndRef); }},
    {"timeBase", [](const auto& r) { return json(r.timeBase); }},
    {"followTag", [](const auto& r) { return json(r.followTag); }},
    {"follow2Tag", [](const auto& r) { return json(r.follow2Tag); }},
    {"spreadYaw", [](const auto& r) { return json(r.spreadYaw); }},
    {"spreadPitch", [](const auto& r) { return json(r.spreadPitch); }},
    {"aimOffset", [](const auto& r) { return list(r.aimOffset); }},
    {"driftSide", [](const auto& r) { return json(r.driftSide); }},
    {"driftUp", [](const auto& r) { return json(r.driftUp); }},
    {"followPart", [](const auto& r) { return json(r.followPart); }},
    {"stopResistant", [](const auto& r) { return json(r.stopResistant); }},
    {"homingAxes", [](const auto& r) { return json(r.homingAxes); }},
    {"homingStartAge", [](const auto& r) { return json(r.homingStartAge); }},
    {"stopOnOwnerHit", [](const auto& r) { return json(r.stopOnOwnerHit); }},
    {"spawnEventName", [](const auto& r) { return text(r.spawnEventName); }},
};

// The source key a layout field belongs to ("pushDirection[2].elevation" belongs to "pushDirection").
std::string sourceKey(const std::string& field) {
    // For a plain key such as "damage", find returns npos and substr then keeps the whole string,
    // so only indexed keys are shortened.
    return field.substr(0, field.find('['));
}

// Gives the bytes taken by one element; the caller multiplies by the field's count.
size_t widthOf(datatool::RecordFieldType type) {
    using T = datatool::RecordFieldType;
    switch (type) {
        case T::kU8:
        case T::kI8:
            return 1;
        case T::kU16:
        case T::kI16:
            return 2;
        case T::kU32:
        case T::kI32:
        case T::kF32:
            return 4;
        // Types not listed count as eight bytes. A narrower type added to the enum needs a case of
        // its own, or the coverage check would treat bytes beyond the field as covered and stop
        // looking at them.
        default:
            return 8;
    }
}

// The one record's bytes that no field of the layout covers are all zero.
void expectUncoveredBytesZero(const std::vector<uint8_t>& bytes, const datatool::RecordLayoutSpec& layout) {
    // One flag per byte of a record, all starting as uncovered, so gaps between fields and padding
    // at the end are both found.
    std::vector<bool> covered(layout.recordSize, false);
    for (const datatool::RecordField& field : layout.fields) {
        // An array field covers count times width bytes in a row: three kF32 values mark 12 bytes
        // from the field's offset. The vector's index is unchecked, so each field has to end
        // within recordSize.
        for (size_t b = 0; b < field.count * widthOf(field.type); ++b) covered[field.offset + b] = true;
    }
    for (uint32_t b = 0; b < layout.recordSize; ++b) {
        if (!covered[b]) {
            // Records start straight after the container header, hence the added header size. Only
            // the first record is looked at, so callers pass a file built from a single record.
            EXPECT_EQ(bytes[datatool::kContainerHeaderSize + b], 0) << "record byte " << b;
        }
    }
}

// Checks in both directions: each source key must read back with its value, and each layout field
// must appear in the source. The first half alone would still pass if a field were added to the
// layout and never given a value here.
TEST(AttackDataWriter, EveryAttackFieldReadsBackAsWritten) {
    const std::vector<uint8_t> bytes = datatool::attackDataFromJson({{"records", {kAttack}}}).build();
    PlayerAttackDataFileHandle file;
    // Asserted rather than expected, because the lookup and the reads below mean nothing on a
    // handle that did not attach.
    ASSERT_TRUE(file.attach(copyOf(bytes), bytes.size()));
    const PlayerAttackData* record = file.findAttack("every_field");
    ASSERT_NE(record, nullptr);

    for (const auto& [key, value] : kAttack.items()) {
        // Comes before the at call, which would throw for a key without a reader; this way the
        // failure names the key.
        ASSERT_TRUE(kAttackReads.count(key)) << key;
        EXPECT_EQ(kAttackReads.at(key)(*record), value) << key;
    }
    // The set folds the indexed layout keys together, so pushDirection[0].elevation and
    // pushDirection[2].elevation both ask for the single source key pushDirection.
    std::set<std::string> layoutKeys;
    for (const datatool::RecordField& field : datatool::attackDataLayout().fields)
        layoutKeys.insert(sourceKey(field.key));
    for (const std::string& key : layoutKeys) EXPECT_TRUE(kAttack.contains(key)) << key << " is not tried";
    // Uses the vector as built, not the copy given to the handle, so the check sees only what the
    // writer put there.
    expectUncoveredBytesZero(bytes, datatool::attackDataLayout());
}

// Follows the same steps as the attack test, with the hit layout, handle and readers.
TEST(AttackDataWriter, EveryAttackHitFieldReadsBackAsWritten) {
    const std::vector<uint8_t> bytes = datatool::attackHitDataFromJson({{"records", {kHit}}}).build();
    PlayerAttackHitDataFileHandle file;
    ASSERT_TRUE(file.attach(copyOf(bytes), bytes.size()));
    const PlayerAttackHitData* record = file.findHit("every_field");
    ASSERT_NE(record, nullptr);

    for (const auto& [key, value] : kHit.items()) {
        ASSERT_TRUE(kHitReads.count(key)) << key;
        EXPECT_EQ(kHitReads.at(key)(*record), value) << key;
    }
    // Layout keys are compared as they stand, without sourceKey: here a vector such as offset is
    // expected under one plain key. An indexed key added to this layout would be reported as not
    // tried.
    for (const datatool::RecordField& field : datatool::attackHitDataLayout().fields) {
        EXPECT_TRUE(kHit.contains(field.key)) << field.key << " is not tried";
    }
    expectUncoveredBytesZero(bytes, datatool::attackHitDataLayout());
}

// Reads header words at fixed byte offsets, so a change of the header's shape is noticed even if
// writer and reader change together.
TEST(AttackDataWriter, WritesTheHeaderOfEachKind) {
    // The same record twice is enough, since only the count and the resulting sizes matter here.
    // It also means that a repeated name must not stop the build.
    const std::vector<uint8_t> attacks =
        datatool::attackDataFromJson({{"records", {kAttack, kAttack}}}).build();
    // An empty record list is valid input: it must build a file with a full header and a count of
    // zero.
    const std::vector<uint8_t> hits = datatool::attackHitDataFromJson({{"records", json::array()}}).build();
    const auto word = [](const std::vector<uint8_t>& bytes, size_t at) {
        uint32_t value;
        // Copying the bytes avoids an unaligned or wrongly typed read through the byte pointer.
        // The value comes out in the byte order of the machine running the test.
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    };
    EXPECT_EQ(word(attacks, 4), datatool::kContainerHeaderSize);
    // The word at offset 8 depends on the kind of file: 8 for attacks, and 3 for hits below.
    EXPECT_EQ(word(attacks, 8), 8u);
    EXPECT_EQ(word(attacks, 16), 2u);
    // The word at offset 16 follows the number of records: two here, none for the empty hit file.
    EXPECT_EQ(word(attacks, 20), datatool::kContainerHeaderSize + 2 * datatool::kAttackDataRecordSize);
    EXPECT_EQ(word(hits, 8), 3u);
    EXPECT_EQ(word(hits, 16), 0u);
}

// The format key alone selects the writer, and the output must equal the direct call byte for
// byte. The same source goes to both, so the writers must also accept the format key, although
// they refuse top-level keys they do not know.
TEST(AttackDataWriter, RecordToolBuildsBothFormatsByName) {
    const json attacks = {{"format", "atd"}, {"records", {kAttack}}};
    const json hits = {{"format", "ath"}, {"records", {kHit}}};
    EXPECT_EQ(datatool::buildRecordFile(attacks), datatool::attackDataFromJson(attacks).build());
    EXPECT_EQ(datatool::buildRecordFile(hits), datatool::attackHitDataFromJson(hits).build());
}

// One refused source: attack chooses the attack writer or the hit writer, and what is printed when
// the expected exception does not come.
struct BadSource {
    const char* what;
    bool attack;
    json source;
};

TEST(AttackDataWriter, RefusesSourcesItCannotWrite) {
    // Brace depth decides the JSON type: a list of pairs that start with a string becomes an
    // object, other lists become arrays. So records holding {{"name", "a"}} is an object and is
    // refused as not an array, while one more pair of braces makes an array of one record. Numeric
    // cases go past a limit: 256 is one more than a byte holds, and 40000 exceeds the signed
    // 16-bit maximum of 32767. The string with a nul passes its length of 3, as the literal alone
    // would end at "a".
    const BadSource cases[] = {
        {"unknown record key", true, {{"records", {{{"name", "a"}, {"damgae", 1}}}}}},
        {"byte out of range", true, {{"records", {{{"hitsStanding", 256}}}}}},
        {"negative unsigned", false, {{"records", {{{"part", -1}}}}}},
        {"int16 out of range", false, {{"records", {{{"yawBias", 40000}}}}}},
        {"text for a number", false, {{"records", {{{"speed", "fast"}}}}}},
        {"too many reactions",
         true,
         {{"records",
           {{{"reactionName", json::array({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                           "n", "o", "p", "q"})}}}}}},
        {"four offset values", false, {{"records", {{{"offset", {1, 2, 3, 4}}}}}}},
        {"six knock-back entries",
         true,
         {{"records", {{{"pushDirection", json::array({{}, {}, {}, {}, {}, {}})}}}}}},
        {"unread knock-back float", true, {{"records", {{{"pushDirection", {{{"unused", 1.0}}}}}}}}},
        {"knock-back entry not an object", true, {{"records", {{{"pushDirection", {1.0}}}}}}},
        {"string with a nul", true, {{"records", {{{"name", std::string("a\0b", 3)}}}}}},
        {"records not an array", false, {{"records", {{"name", "a"}}}}},
        {"record not an object", false, {{"records", {42}}}},
        {"unknown top-level key", true, {{"record", json::array()}}},
        {"unknown fault", false, {{"faults", {{"checksum", 1}}}}},
        {"negative version", true, {{"version", -8}}},
        {"not an object", false, json::array()},
    };
    for (const BadSource& c : cases) {
        if (c.attack) {
            // Conversion and build sit in one statement, so a refusal at either stage counts. The
            // type matters too: the JSON library's own exceptions do not derive from
            // std::invalid_argument, so a library error that escapes the writer fails the case.
            EXPECT_THROW(datatool::attackDataFromJson(c.source).build(), std::invalid_argument) << c.what;
        } else {
            EXPECT_THROW(datatool::attackHitDataFromJson(c.source).build(), std::invalid_argument) << c.what;
        }
    }
}

// --- The sample fighter's attacks, as the build packs them.

std::filesystem::path sampleDir() {
    // Climbs from this source file through its directory and the tests directory to the root above
    // them, then down to data/attack. Moving this file to another depth changes how many parent
    // steps are needed. If the compiler was given a relative path, the result depends on the
    // working directory.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "attack";
}

// Builds both files from source and attaches both before checking names, because the references
// cross between them: attacks need hits of the same name, and hits can name records of either
// file.
TEST(AttackDataWriter, SampleAttacksAttachAndNameOnlyRecordsThatExist) {
    const std::filesystem::path dir = sampleDir();
    ASSERT_TRUE(std::filesystem::exists(dir / "002_atd.json")) << dir;
    const std::vector<uint8_t> attackBytes = datatool::buildRecordFileFromSource(dir / "002_atd.json");
    const std::vector<uint8_t> hitBytes = datatool::buildRecordFileFromSource(dir / "002_ath.json");
    PlayerAttackDataFileHandle attacks;
    PlayerAttackHitDataFileHandle hits;
    ASSERT_TRUE(attacks.attach(copyOf(attackBytes), attackBytes.size()));
    ASSERT_TRUE(hits.attach(copyOf(hitBytes), hitBytes.size()));
    // Without this, an empty attack file would skip the loop below and pass with nothing checked.
    ASSERT_GT(attacks.recordCount(), 0u);

    // Each attack is started with the hit record of its own name.
    for (uint32_t i = 0; i < attacks.recordCount(); ++i) {
        const char* name = attacks.record(i)->name;
        // Stops before a null name is used as a lookup key.
        ASSERT_NE(name, nullptr);
        EXPECT_NE(hits.findHit(name), nullptr) << name;
    }
    // Follow-ups, when named, name records of the same files.
    for (uint32_t i = 0; i < hits.recordCount(); ++i) {
        const PlayerAttackHitData& hit = *hits.record(i);
        // A null name means that there is no follow-up and is accepted. The check fails only for a
        // name that is present but not found, so the name in the failure message is never null.
        for (const char* name : {hit.followAttackName, hit.follow2AttackName}) {
            EXPECT_TRUE(!name || attacks.findAttack(name)) << hit.name << " follows with " << name;
        }
        for (const char* name : {hit.followHitName, hit.follow2HitName}) {
            EXPECT_TRUE(!name || hits.findHit(name)) << hit.name << " follows with " << name;
        }
        // The part number must be one that the engine has a name for; a null result means that the
        // sample uses a number outside that table.
        EXPECT_NE(PlayerAttackHitDataFileHandle::getPartName(hit.part), nullptr) << hit.name;
    }
}

}  // namespace
