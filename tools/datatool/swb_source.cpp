/*
 * Reads the JSON form of swing-bone data into the SwbSource that writeSwingBoneData lays out as
 * bytes. Each element of "records" passes through recordFrom, which starts from the defaults of
 * SwbRecord and overwrites only what the JSON gives. Records keep their array order, which fixes
 * their place in the file. The optional "faults" replace header words or shorten the output and
 * leave the records themselves as read.
 */
#include "tools/datatool/swb_source.h"

#include <stdexcept>
#include <string>

#include "tools/datatool/json_fields.h"

namespace datatool {
namespace {

using nlohmann::json;
using namespace json_fields;

// N comes from the array passed in, so pitch and yaw both ask for two numbers. The loop reads N
// values without looking at the size of the result, so it relies on numbers() returning that many.
// Without the key the default range stays, such as -90 to 90 for pitch.
template <size_t N>
void pair(const json& record, const char* key, std::array<float, N>& out, const std::string& where) {
    if (!record.contains(key)) return;
    const std::vector<float> values = numbers(record[key], N, true, where + " " + key);
    for (size_t i = 0; i < N; ++i) out[i] = values[i];
}

SwbRecord recordFrom(const json& record, const std::string& where) {
    // "note" is in the list but is not read below, so its text does not reach the record.
    checkKeys(record,
              {"bone", "note", "force", "forceKinds", "forceScales", "windSwitch", "windScale", "retention",
               "pitch", "yaw", "shapes", "links", "stretch", "length", "radius"},
              where);
    SwbRecord out;
    // The bone id is the one required value; without this check a forgotten id would silently be
    // written as the default 0.
    if (!record.contains("bone")) throw std::invalid_argument(where + " needs a bone");
    out.boneId = word(record["bone"], where + " bone");
    if (record.contains("force")) out.force = number(record["force"], where + " force");
    if (record.contains("forceKinds")) {
        const std::vector<uint32_t> kinds = words(record["forceKinds"], 2, where + " forceKinds");
        // A shorter list fills the leading slots only: [1] over the default {4, 4} gives {1, 4}.
        for (size_t i = 0; i < kinds.size(); ++i) out.forceKinds[i] = kinds[i];
    }
    if (record.contains("forceScales")) {
        const std::vector<float> scales = numbers(record["forceScales"], 2, false, where + " forceScales");
        for (size_t i = 0; i < scales.size(); ++i) out.forceScales[i] = scales[i];
    }
    if (record.contains("windSwitch")) out.windSwitch = word(record["windSwitch"], where + " windSwitch");
    if (record.contains("windScale")) out.windScale = number(record["windScale"], where + " windScale");
    if (record.contains("retention")) out.retention = number(record["retention"], where + " retention");
    pair(record, "pitch", out.pitch, where);
    pair(record, "yaw", out.yaw, where);
    if (record.contains("shapes")) {
        const std::vector<uint32_t> ids = words(record["shapes"], 4, where + " shapes");
        // Slots that are not given keep kSwingNoId: "shapes": [36, 37] fills slots 0 and 1, and
        // the writer still puts out four words, the last two 0xFFFFFFFF. Links work the same way.
        for (size_t i = 0; i < ids.size(); ++i) out.shapeIds[i] = ids[i];
    }
    if (record.contains("links")) {
        const std::vector<uint32_t> ids = words(record["links"], 4, where + " links");
        for (size_t i = 0; i < ids.size(); ++i) out.linkIds[i] = ids[i];
    }
    if (record.contains("stretch")) {
        const std::vector<float> stretch = numbers(record["stretch"], 4, false, where + " stretch");
        // Slots left out stay at 100 percent, so [110] becomes 110, 100, 100, 100.
        for (size_t i = 0; i < stretch.size(); ++i) out.stretch[i] = stretch[i];
    }
    if (record.contains("length")) out.length = number(record["length"], where + " length");
    if (record.contains("radius")) out.radius = number(record["radius"], where + " radius");
    return out;
}

}  // namespace

SwbSource swingBoneDataFromJson(const json& source) {
    checkKeys(source, {"format", "bigEndian", "note", "records", "faults"}, "swing-bone data");
    SwbSource result;
    result.bigEndian = source.value("bigEndian", false);
    if (!source.contains("records") || !source["records"].is_array()) {
        throw std::invalid_argument("swing-bone data needs a \"records\" array");
    }
    for (size_t i = 0; i < source["records"].size(); ++i) {
        // The index in error texts counts from 0, and record i is later written at byte 12 + 108 *
        // i.
        result.records.push_back(recordFrom(source["records"][i], "record " + std::to_string(i)));
    }
    // Faults stay unset unless given, and the writer then uses the true values. With one record
    // and "recordCount": 9 the header says 9 while the file holds 120 bytes; "truncateTo": 40
    // would keep the header and the first 28 bytes of that record. A truncateTo beyond the real
    // size changes nothing.
    if (source.contains("faults")) {
        const json& faults = source["faults"];
        checkKeys(faults, {"magic", "version", "recordCount", "truncateTo"}, "faults");
        if (faults.contains("magic")) result.magic = word(faults["magic"], "magic");
        if (faults.contains("version")) result.version = word(faults["version"], "version");
        if (faults.contains("recordCount")) result.recordCount = word(faults["recordCount"], "recordCount");
        if (faults.contains("truncateTo")) result.truncateTo = word(faults["truncateTo"], "truncateTo");
    }
    return result;
}

}  // namespace datatool
