/*
 * Reads the JSON form of helper-bone data into an NhbSource for writeHelperBoneData. Nodes are
 * read in order, and each descriptor that names a bone looks it up in one id list shared by all
 * nodes, appending it on first use. The list only grows, so positions already stored in
 * descriptors stay valid. Object keys are checked against fixed lists, so a misspelt key throws
 * instead of being ignored.
 */
#include "tools/datatool/nhb_source.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/datatool/json_fields.h"
#include "tools/datatool/omo_source.h"

namespace datatool {
namespace {

using nlohmann::json;
using namespace json_fields;

// Null gives the word 0. A bone is stored as its position in ids, not as its id: bones 7, 8, 7 on
// an empty list leave ids as {7, 8} and give 0x10000, 0x10001, 0x10000. Register 0 gives 0x20000.
// A raw word passes through unchanged and adds nothing to ids.
uint32_t descriptorFrom(const json& value, std::vector<uint32_t>& ids, const std::string& where) {
    if (value.is_null()) return 0;
    checkKeys(value, {"bone", "register", "raw"}, where);
    // Since the keys are already known to be valid, a size of one ensures that exactly one of the
    // three is present, and "bone" is what remains after the two tests below.
    if (value.size() != 1) throw std::invalid_argument(where + " names one bone, register or raw word");
    if (value.contains("register")) return nhbRegister(word(value["register"], where + " register"));
    if (value.contains("raw")) return word(value["raw"], where + " raw");
    const uint32_t id = word(value["bone"], where + " bone");
    auto found = std::find(ids.begin(), ids.end(), id);
    // Inserting may move the vector's storage, so the iterator returned by insert replaces the old
    // one before the position is taken.
    if (found == ids.end()) found = ids.insert(ids.end(), id);
    return nhbBone(static_cast<uint32_t>(found - ids.begin()));
}

std::array<float, 4> vector4(const json& node, const char* key, std::array<float, 4> fallback,
                             const std::string& where) {
    if (!node.contains(key)) return fallback;
    const std::vector<float> values = numbers(node[key], 4, false, where + " " + key);
    // The last component is 1 unless all four are given: [1, 0, 0] becomes {1, 0, 0, 1}, and [2]
    // becomes {2, 0, 0, 1}.
    std::array<float, 4> out{0.0f, 0.0f, 0.0f, values.size() == 4 ? 0.0f : 1.0f};
    std::copy(values.begin(), values.end(), out.begin());
    return out;
}

// The calculator picks which keys build the parameter words; keys that belong to another
// calculator are accepted but have no effect. Inputs are read before outputs whatever their order
// in the JSON, which fixes the order in which new bones enter ids.
NhbNode nodeFrom(const json& node, std::vector<uint32_t>& ids, const std::string& where) {
    checkKeys(node,
              {"calculator", "mode", "weights", "aimMode", "upMode", "aim", "up", "quaternion", "euler",
               "parameters", "inputs", "outputs"},
              where);
    NhbNode out;
    if (!node.contains("calculator")) throw std::invalid_argument(where + " needs a calculator");
    const json& calculator = node["calculator"];
    if (calculator == "aim") {
        out.calculator = kHelperAim;
        out.parameters = nhbAimParameters(node.contains("aimMode") ? word(node["aimMode"], where) : 0,
                                          node.contains("upMode") ? word(node["upMode"], where) : 0,
                                          vector4(node, "aim", {1, 0, 0, 1}, where),
                                          vector4(node, "up", {0, 1, 0, 1}, where));
    } else if (calculator == "interpolate") {
        out.calculator = kHelperInterpolate;
        // Used when "weights" is missing; when given, all three are required.
        std::array<float, 3> weights{0.5f, 0.5f, 0.5f};
        if (node.contains("weights")) {
            const std::vector<float> w = numbers(node["weights"], 3, true, where + " weights");
            std::copy(w.begin(), w.end(), weights.begin());
        }
        out.parameters =
            nhbInterpolateParameters(node.contains("mode") ? word(node["mode"], where) : 0, weights);
    } else if (calculator == "offset") {
        out.calculator = kHelperOffset;
        // The identity rotation, kept if neither form is given. If both are given, "euler" wins
        // and "quaternion" is not read.
        std::array<float, 4> q{0, 0, 0, 1};
        if (node.contains("euler")) {
            const std::vector<float> e = numbers(node["euler"], 3, true, where + " euler");
            const OmoValue value = omoEulerDegreesToQuaternion(e[0], e[1], e[2]);
            q = {value[0], value[1], value[2], value[3]};
        } else if (node.contains("quaternion")) {
            const std::vector<float> v = numbers(node["quaternion"], 4, true, where + " quaternion");
            std::copy(v.begin(), v.end(), q.begin());
        }
        out.parameters = nhbOffsetParameters(q);
    } else if (calculator.is_number_integer()) {
        out.calculator = word(calculator, where + " calculator");
    } else {
        throw std::invalid_argument(where + ": unknown calculator " + calculator.dump());
    }
    // Replaces the words built above rather than adding to them, for named calculators as well. At
    // most 64 words are accepted.
    if (node.contains("parameters")) out.parameters = words(node["parameters"], 64, where + " parameters");
    if (node.contains("inputs")) {
        const json& inputs = node["inputs"];
        // The node has eight fixed input slots; those not given stay 0, the same word as a null
        // descriptor.
        if (!inputs.is_array() || inputs.size() > out.inputs.size()) {
            throw std::invalid_argument(where + ": \"inputs\" must be at most 8 descriptors");
        }
        for (size_t i = 0; i < inputs.size(); ++i)
            out.inputs[i] = descriptorFrom(inputs[i], ids, where + " input");
    }
    if (node.contains("outputs")) {
        const json& outputs = node["outputs"];
        if (!outputs.is_array() || outputs.size() > 2) {
            throw std::invalid_argument(where + ": \"outputs\" must be at most two lists");
        }
        // The first list goes to targets0 and the second to targets1; a missing list leaves its
        // vector empty.
        for (size_t o = 0; o < outputs.size(); ++o) {
            if (!outputs[o].is_array())
                throw std::invalid_argument(where + ": an output is a list of targets");
            for (const json& target : outputs[o]) {
                (o == 0 ? out.targets0 : out.targets1)
                    .push_back(descriptorFrom(target, ids, where + " target"));
            }
        }
    }
    return out;
}

}  // namespace

NhbSource helperBoneDataFromJson(const json& source) {
    // "format" and "note" are accepted here but their values are not used.
    checkKeys(source, {"format", "bigEndian", "note", "nodes", "faults"}, "helper-bone data");
    NhbSource result;
    result.bigEndian = source.value("bigEndian", false);
    // The array must be present but may be empty, which gives no nodes and no ids.
    if (!source.contains("nodes") || !source["nodes"].is_array()) {
        throw std::invalid_argument("helper-bone data needs a \"nodes\" array");
    }
    for (size_t i = 0; i < source["nodes"].size(); ++i) {
        // The index in the description lets an error say which node failed, counting from 0.
        result.nodes.push_back(nodeFrom(source["nodes"][i], result.ids, "node " + std::to_string(i)));
    }
    if (source.contains("faults")) {
        const json& faults = source["faults"];
        checkKeys(faults,
                  {"magic", "sectionSize", "firstRecordSize", "firstParameterOffset", "idTableSize",
                   "noEndRecord", "truncateTo"},
                  "faults");
        // A field left unset makes the writer store the value it computes, so even a magic of 0
        // differs from no magic at all.
        if (faults.contains("magic")) result.magic = word(faults["magic"], "magic");
        if (faults.contains("sectionSize")) result.sectionSize = word(faults["sectionSize"], "sectionSize");
        if (faults.contains("firstRecordSize"))
            result.firstRecordSize = word(faults["firstRecordSize"], "firstRecordSize");
        if (faults.contains("firstParameterOffset")) {
            result.firstParameterOffset = word(faults["firstParameterOffset"], "firstParameterOffset");
        }
        if (faults.contains("idTableSize")) result.idTableSize = word(faults["idTableSize"], "idTableSize");
        // A plain flag suffices here, as a missing key and false both keep the end record.
        result.noEndRecord = faults.value("noEndRecord", false);
        if (faults.contains("truncateTo")) result.truncateTo = word(faults["truncateTo"], "truncateTo");
    }
    return result;
}

}  // namespace datatool
