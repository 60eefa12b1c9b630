/*
 * Turns the JSON source of one record into the bytes of its binary file. The "format" string picks
 * a pair of functions: a reader that checks the JSON and returns a plain description, and a writer
 * or build() that turns this into bytes. The path-based entry point parses the file first, then
 * hands the object to the same dispatch, except for motion heads, which also need the directory of
 * the source.
 */
#include "tools/datatool/record_source.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/datatool/attack_data_writer.h"
#include "tools/datatool/hhd_source.h"
#include "tools/datatool/hhd_writer.h"
#include "tools/datatool/mhd_writer.h"
#include "tools/datatool/nhb_source.h"
#include "tools/datatool/omo_source.h"
#include "tools/datatool/record_container_writer.h"
#include "tools/datatool/record_presentation_writers.h"
#include "tools/datatool/swb_source.h"
#include "tools/datatool/swing_decay_source.h"
#include "tools/datatool/vbn_source.h"
#include "tools/datatool/vbn_writer.h"
#include "tools/datatool/yarare_writer.h"

namespace datatool {

std::vector<uint8_t> buildRecordFile(const nlohmann::json& source) {
    // The tests run in this order because contains() must hold before the const operator[] may
    // look up a key.
    if (!source.is_object() || !source.contains("format") || !source["format"].is_string()) {
        throw std::invalid_argument("a record source is an object with a \"format\"");
    }
    const std::string format = source["format"].get<std::string>();
    if (format == "container") return recordContainerFromSource(source).build();
    if (format == "sbi") return writeSwingBoneIgnore(swingBoneIgnoreFromJson(source));
    if (format == "cid") return writeCustomizeItemConnect(customizeItemConnectFromJson(source));
    if (format == "cprm") return writeCameraParam(cameraParamFromJson(source));
    if (format == "esq") return writeEventSequences(eventSequencesFromJson(source));
    if (format == "vbn") return writeBoneData(boneDataFromJson(source));
    if (format == "hhd") return writeHumanHitData(humanHitDataFromJson(source));
    if (format == "mhd") return writeMotionHead(motionHeadFromJson(source));
    if (format == "yrd") return writeYarareData(yarareDataFromJson(source));
    if (format == "atd") return attackDataFromJson(source).build();
    if (format == "ath") return attackHitDataFromJson(source).build();
    if (format == "omo") return writeOmo(omoFromJson(source));
    if (format == "nhb") return writeHelperBoneData(helperBoneDataFromJson(source));
    if (format == "swb") return writeSwingBoneData(swingBoneDataFromJson(source));
    if (format == "swingdecay") return writeSwingDecayTable(swingDecayFromJson(source));
    // Names are compared exactly, so "SBI" ends here just as an unknown word does.
    throw std::invalid_argument("unknown record format \"" + format + "\"");
}

std::vector<uint8_t> buildRecordFileFromSource(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    nlohmann::json source;
    try {
        source = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        // Malformed JSON becomes std::invalid_argument with the path in front, while a file that
        // does not open gives std::runtime_error above, so a caller can tell the two apart.
        throw std::invalid_argument(path.string() + ": " + error.what());
    }
    // A motion head's script file sits beside its source.
    if (source.is_object() && source.value("format", "") == "mhd") {
        // This must come before the general dispatch, whose own "mhd" branch has no path and so
        // calls the reader without a directory.
        return writeMotionHead(motionHeadFromJson(source, path.parent_path()));
    }
    return buildRecordFile(source);
}

}  // namespace datatool
