/*
 * Reads the JSON form of bone data into a VbnSource for the bone data writer. The work takes two
 * passes over "bones": the first builds each bone with boneFrom and notes its index by name, the
 * second turns parent names into indices. Bones depend on array order, because a missing id is the
 * bone's index and a missing group is taken from the bone before. Optional "faults" are read last
 * and kept beside the bones as overrides.
 */
#include "tools/datatool/vbn_source.h"

#include <numbers>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "tools/datatool/json_fields.h"

namespace datatool {
namespace {

using json_fields::checkKeys;
using json_fields::word;
using nlohmann::json;

// Gives the fallback only when the key is absent; a value that is present but is not exactly three
// numbers throws, so a null is an error here.
std::array<float, 3> triple(const json& bone, const char* key, std::array<float, 3> fallback,
                            const std::string& where) {
    if (!bone.contains(key)) return fallback;
    const json& values = bone[key];
    if (!values.is_array() || values.size() != 3) {
        throw std::invalid_argument(where + ": \"" + key + "\" must be three numbers");
    }
    std::array<float, 3> out{};
    for (size_t i = 0; i < 3; ++i) {
        if (!values[i].is_number()) throw std::invalid_argument(where + ": \"" + key + "\" must be numbers");
        out[i] = static_cast<float>(values[i].get<double>());
    }
    return out;
}

// Builds everything but the parent, which needs the names of all bones. previousGroup is the group
// the caller's last bone ended up with, whether given or inherited.
VbnBone boneFrom(const json& bone, size_t index, uint32_t previousGroup) {
    const std::string where = "bone " + std::to_string(index);
    if (!bone.is_object()) throw std::invalid_argument(where + " must be an object");
    checkKeys(bone,
              {"name", "parent", "id", "group", "kind", "translation", "rotation", "scale", "subkind",
               "words", "parentIndex", "unterminatedName"},
              where);
    VbnBone out;
    if (!bone.contains("name") || !bone["name"].is_string())
        throw std::invalid_argument(where + " needs a name");
    out.name = bone["name"].get<std::string>();
    out.id = bone.contains("id") ? word(bone["id"], where + " id") : static_cast<uint32_t>(index);
    // Groups carry forward: bones with group 0, none, 3, none get 0, 0, 3, 3.
    out.group = bone.contains("group") ? word(bone["group"], where + " group") : previousGroup;
    out.kind = bone.contains("kind") ? word(bone["kind"], where + " kind") : 0;
    out.translation = triple(bone, "translation", out.translation, where);
    const std::array<float, 3> degrees = triple(bone, "rotation", {0.0f, 0.0f, 0.0f}, where);
    for (size_t i = 0; i < 3; ++i) {
        // The source holds degrees and the bone holds radians, so 90 becomes about 1.5708. The
        // product is formed in double and narrowed to float once.
        out.rotation[i] = static_cast<float>(double{degrees[i]} * (std::numbers::pi / 180.0));
    }
    out.scale = triple(bone, "scale", out.scale, where);
    // Subkind and words are taken as given, whatever the kind; nothing here checks that they
    // belong together.
    if (bone.contains("subkind")) out.subkind = word(bone["subkind"], where + " subkind");
    if (bone.contains("words")) {
        if (!bone["words"].is_array()) throw std::invalid_argument(where + ": \"words\" must be an array");
        for (const json& value : bone["words"]) out.words.push_back(word(value, where + " word"));
    }
    out.unterminatedName = bone.value("unterminatedName", false);
    return out;
}

}  // namespace

VbnSource boneDataFromJson(const json& source) {
    if (!source.is_object()) throw std::invalid_argument("bone data is a JSON object");
    checkKeys(source, {"format", "bigEndian", "note", "bones", "faults"}, "bone data");
    VbnSource result;
    result.bigEndian = source.value("bigEndian", false);
    if (!source.contains("bones") || !source["bones"].is_array()) {
        throw std::invalid_argument("bone data needs a \"bones\" array");
    }
    const json& bones = source["bones"];
    std::unordered_map<std::string, uint32_t> indexOf;
    for (size_t i = 0; i < bones.size(); ++i) {
        // The argument is evaluated before push_back adds the new bone, so back() is still the
        // previous one. The first bone has none before it and starts from group 0.
        result.bones.push_back(boneFrom(bones[i], i, i > 0 ? result.bones.back().group : 0));
        // emplace keeps an existing key, so when two bones share a name, children that refer to it
        // get the one with the lower index.
        indexOf.emplace(result.bones.back().name, static_cast<uint32_t>(i));
    }
    // Parents are resolved once every name is known, so a parent may follow its child.
    for (size_t i = 0; i < bones.size(); ++i) {
        const json& bone = bones[i];
        VbnBone& out = result.bones[i];
        if (bone.contains("parentIndex")) {
            // A raw index wins over "parent" and skips the name lookup, so it can store a word
            // that matches no bone, such as 500 in a set of three.
            out.parent = word(bone["parentIndex"], out.name + " parentIndex");
        } else if (bone.contains("parent") && !bone["parent"].is_null()) {
            if (!bone["parent"].is_string()) throw std::invalid_argument(out.name + ": \"parent\" is a name");
            const auto found = indexOf.find(bone["parent"].get<std::string>());
            if (found == indexOf.end()) {
                throw std::invalid_argument(out.name + ": no bone \"" + bone["parent"].get<std::string>() +
                                            "\"");
            }
            // A bone with neither key, or with a null parent, does not get here and keeps the
            // parent value VbnBone starts with.
            out.parent = found->second;
        }
    }
    if (source.contains("faults")) {
        const json& faults = source["faults"];
        if (!faults.is_object()) throw std::invalid_argument("\"faults\" must be an object");
        checkKeys(faults, {"magic", "version", "boneCount", "groupCounts", "truncateTo"}, "faults");
        if (faults.contains("magic")) result.magic = word(faults["magic"], "magic");
        if (faults.contains("version")) result.version = word(faults["version"], "version");
        if (faults.contains("boneCount")) result.boneCount = word(faults["boneCount"], "boneCount");
        if (faults.contains("groupCounts")) {
            const json& counts = faults["groupCounts"];
            if (!counts.is_array() || counts.size() != kBoneDataGroups) {
                throw std::invalid_argument("\"groupCounts\" must be four integers");
            }
            // The counts are collected in a local array and assigned together, so the override is
            // either absent or holds a value for each group.
            std::array<uint32_t, kBoneDataGroups> groups{};
            for (size_t g = 0; g < kBoneDataGroups; ++g) groups[g] = word(counts[g], "a group count");
            result.groupCounts = groups;
        }
        if (faults.contains("truncateTo")) result.truncateTo = word(faults["truncateTo"], "truncateTo");
    }
    return result;
}

}  // namespace datatool
