/*
 * Converts parsed JSON into the HhdSource that writeHumanHitData turns into bytes.
 * humanHitDataFromJson walks the groups, groupFrom the shapes of one group, and shapeFrom picks
 * the fields by shape name; a place text such as "group 0 shape 2" is extended on the way down and
 * ends up in the error. Input that cannot be read throws std::invalid_argument at the first
 * problem. The "faults" objects are the exception to this strictness: they deliberately describe
 * damaged output, and their values are carried along for the writer without being compared with
 * the real data.
 */
#include "tools/datatool/hhd_source.h"

#include <array>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>

namespace datatool {
namespace {

using nlohmann::json;

struct ShapeName {
    std::string_view name;
    HhdShapeCode code;
};
// Names are matched exactly, including case. The declared size of 8 matches the codes 1 to 8 for
// which hhdShapeValues has an answer, so a new shape needs an entry here, a case in shapeFrom and
// one in the writer's header.
constexpr std::array<ShapeName, 8> kShapeNames{{
    {"sphere", HhdShapeCode::kSphere},
    {"cylinder", HhdShapeCode::kCylinder},
    {"softCylinder", HhdShapeCode::kSoftCylinder},
    {"aabb", HhdShapeCode::kAabb},
    {"obb", HhdShapeCode::kObb},
    {"plane", HhdShapeCode::kPlane},
    {"pillar", HhdShapeCode::kPillar},
    {"capsule", HhdShapeCode::kCapsule},
}};

struct TypeName {
    std::string_view name;
    uint32_t type;
};
// These names are a convenience for the source; groupType also takes plain numbers, including ones
// without a name here.
constexpr std::array<TypeName, 4> kTypeNames{{
    {"attackPart", kHhdAttackPart},
    {"body", kHhdBodyPart},
    {"push", kHhdPushBody},
    {"stageContact", kHhdStageContact},
}};

// Expects an object: the callers test is_object first, since this function does not. Refusing
// unknown keys means a misspelt optional field is reported instead of falling back to its default.
void checkKeys(const json& object, std::initializer_list<const char*> known, const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (const char* name : known) found = found || key == name;
        if (!found) throw std::invalid_argument(where + ": unknown key \"" + key + "\"");
    }
}

// Reads one 32-bit word from either a signed or an unsigned number, accepting -2147483648 to
// 4294967295. Fractions, even 1.0, are refused.
uint32_t word(const json& value, const std::string& what) {
    if (!value.is_number_integer()) throw std::invalid_argument(what + " must be an integer");
    // The parser stores non-negative integers as unsigned, so they are compared here at full
    // 64-bit width; going through int64_t first would turn the largest ones negative.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > std::numeric_limits<uint32_t>::max()) {
            throw std::invalid_argument(what + " is out of range");
        }
        return static_cast<uint32_t>(value.get<uint64_t>());
    }
    // Negative words are written as their two's complement, so -1 reads as 0xFFFFFFFF.
    const int64_t number = value.get<int64_t>();
    // The upper limit still matters on this path, because a json value built in code can hold a
    // positive number as a signed integer.
    if (number < std::numeric_limits<int32_t>::lowest() || number > std::numeric_limits<uint32_t>::max()) {
        throw std::invalid_argument(what + " is out of range");
    }
    return static_cast<uint32_t>(number);
}

float number(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) throw std::invalid_argument(where + " needs \"" + key + "\"");
    if (!object[key].is_number()) throw std::invalid_argument(where + ": \"" + key + "\" must be a number");
    return static_cast<float>(object[key].get<double>());
}

// Reads a required list of exactly N numbers; the count is checked before any element, so the loop
// can index up to N.
template <size_t N>
std::array<float, N> numbers(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) throw std::invalid_argument(where + " needs \"" + key + "\"");
    const json& values = object[key];
    if (!values.is_array() || values.size() != N) {
        throw std::invalid_argument(where + ": \"" + key + "\" must be " + std::to_string(N) + " numbers");
    }
    std::array<float, N> out{};
    for (size_t i = 0; i < N; ++i) {
        if (!values[i].is_number()) throw std::invalid_argument(where + ": \"" + key + "\" must be numbers");
        out[i] = static_cast<float>(values[i].get<double>());
    }
    return out;
}

// The caller must have made sure that "shape" is present, as shapeFrom does, because the key is
// indexed here without a test.
HhdShapeCode shapeCode(const json& shape, const std::string& where) {
    if (!shape["shape"].is_string()) throw std::invalid_argument(where + ": \"shape\" is a name");
    const std::string name = shape["shape"].get<std::string>();
    for (const ShapeName& known : kShapeNames) {
        if (known.name == name) return known.code;
    }
    throw std::invalid_argument(where + ": no shape \"" + name + "\"");
}

// Builds one shape from either of two forms: a bare "code", or a named "shape" with its fields.
// The writer compares the number of values with hhdShapeValues and throws on a difference, so the
// cases below must fill values with that many floats, in record order.
HhdShape shapeFrom(const json& shape, const std::string& where) {
    if (!shape.is_object()) throw std::invalid_argument(where + " must be an object");
    HhdShape out;
    if (shape.contains("code")) {
        // With "code" as the only allowed key, an object that gives both "code" and "shape", or an
        // offset beside a code, is refused.
        checkKeys(shape, {"code"}, where);
        out.code = word(shape["code"], where + " code");
        // Tests whether the optional holds a count. Code 7 has one and must be written as
        // "pillar", while 9 has none and passes. The values then stay empty, which is what the
        // writer expects for a code without a shape.
        if (hhdShapeValues(out.code)) {
            throw std::invalid_argument(where + ": code " + std::to_string(out.code) +
                                        " is a shape; name it");
        }
        return out;
    }
    if (!shape.contains("shape")) throw std::invalid_argument(where + " needs a \"shape\" or a \"code\"");
    const HhdShapeCode code = shapeCode(shape, where);
    out.code = static_cast<uint32_t>(code);
    const bool hasBone = hhdShapeHasBone(out.code);
    if (shape.contains("offset")) {
        const std::array<float, 3> offset = numbers<3>(shape, "offset", where);
        out.x = offset[0];
        out.y = offset[1];
        out.z = offset[2];
    }
    // Tested before the key check in the switch, so that a bone on a pillar gets this message
    // instead of "unknown key". Without the field the bone stays 0.
    if (shape.contains("bone")) {
        if (!hasBone) throw std::invalid_argument(where + ": a pillar has no bone");
        out.bone = word(shape["bone"], where + " bone");
    }
    // The keys are checked per shape, so a field of another shape is refused: a sphere with
    // "height" fails instead of losing it.
    switch (code) {
        case HhdShapeCode::kSphere:
            checkKeys(shape, {"shape", "offset", "bone", "radius"}, where);
            out.values = {number(shape, "radius", where)};
            break;
        case HhdShapeCode::kCylinder:
        case HhdShapeCode::kCapsule:
            checkKeys(shape, {"shape", "offset", "bone", "radius", "height"}, where);
            // Radius comes before height because the writer emits values in this order without
            // names. Elements of a braced list are evaluated left to right, so a missing radius is
            // reported before a missing height.
            out.values = {number(shape, "radius", where), number(shape, "height", where)};
            break;
        case HhdShapeCode::kSoftCylinder:
            checkKeys(shape, {"shape", "offset", "bone", "radius", "height", "secondRadius", "softValue"},
                      where);
            // All four values are stored even without "softValue", which then counts as 1, since
            // the record has a fixed length.
            out.values = {number(shape, "radius", where), number(shape, "height", where),
                          number(shape, "secondRadius", where),
                          shape.contains("softValue") ? number(shape, "softValue", where) : 1.0f};
            break;
        case HhdShapeCode::kAabb:
        case HhdShapeCode::kObb: {
            checkKeys(shape, {"shape", "offset", "bone", "size"}, where);
            const std::array<float, 3> size = numbers<3>(shape, "size", where);
            out.values.assign(size.begin(), size.end());
            break;
        }
        case HhdShapeCode::kPlane: {
            checkKeys(shape, {"shape", "offset", "bone", "normal"}, where);
            const std::array<float, 3> normal = numbers<3>(shape, "normal", where);
            // The normal is stored as given and is not scaled to unit length.
            out.values.assign(normal.begin(), normal.end());
            break;
        }
        case HhdShapeCode::kPillar: {
            checkKeys(shape, {"shape", "offset", "radii", "angle"}, where);
            const std::array<float, 2> radii = numbers<2>(shape, "radii", where);
            const double degrees = shape.contains("angle") ? number(shape, "angle", where) : 0.0;
            // The record holds radians, so "angle": 90 becomes 90 * pi / 180, about 1.5708. The
            // product is formed in double and narrowed once at the end.
            out.values = {radii[0], radii[1], static_cast<float>(degrees * (std::numbers::pi / 180.0))};
            break;
        }
    }
    return out;
}

// A text must be one of the known names, but a number is passed on without comparing it with the
// table, so type 9 is kept as 9.
uint32_t groupType(const json& value, const std::string& where) {
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        for (const TypeName& known : kTypeNames) {
            if (known.name == name) return known.type;
        }
        throw std::invalid_argument(where + ": no group type \"" + name + "\"");
    }
    return word(value, where + " type");
}

// Only "id" is required. Without "type" the group keeps the default kHhdBodyPart, and without
// "shapes" it is a group with a shape count of 0.
HhdGroup groupFrom(const json& group, const std::string& where) {
    if (!group.is_object()) throw std::invalid_argument(where + " must be an object");
    checkKeys(group, {"id", "type", "shapes", "faults"}, where);
    HhdGroup out;
    if (!group.contains("id")) throw std::invalid_argument(where + " needs an \"id\"");
    out.id = word(group["id"], where + " id");
    if (group.contains("type")) out.type = groupType(group["type"], where);
    if (group.contains("shapes")) {
        const json& shapes = group["shapes"];
        if (!shapes.is_array()) throw std::invalid_argument(where + ": \"shapes\" must be an array");
        for (size_t s = 0; s < shapes.size(); ++s) {
            out.shapes.push_back(shapeFrom(shapes[s], where + " shape " + std::to_string(s)));
        }
    }
    if (group.contains("faults")) {
        const json& faults = group["faults"];
        if (!faults.is_object()) throw std::invalid_argument(where + ": \"faults\" must be an object");
        checkKeys(faults, {"shapeCount"}, where + " faults");
        // Replaces only the count word in the output. With three shapes and a shapeCount of 4, the
        // writer states 4 and still writes three records. When absent, the optional stays empty
        // and the real count is used.
        if (faults.contains("shapeCount")) out.shapeCount = word(faults["shapeCount"], where + " shapeCount");
    }
    return out;
}

}  // namespace

// Takes JSON that is already parsed, so syntax errors are the caller's concern.
HhdSource humanHitDataFromJson(const json& source) {
    if (!source.is_object()) throw std::invalid_argument("body hit data is a JSON object");
    checkKeys(source, {"format", "bigEndian", "groups", "faults"}, "body hit data");
    HhdSource result;
    if (source.contains("bigEndian")) {
        if (!source["bigEndian"].is_boolean())
            throw std::invalid_argument("\"bigEndian\" must be true or false");
        result.bigEndian = source["bigEndian"].get<bool>();
    }
    // The array is required but may be empty; without faults the output is then the single count
    // word 0.
    if (!source.contains("groups") || !source["groups"].is_array()) {
        throw std::invalid_argument("body hit data needs a \"groups\" array");
    }
    const json& groups = source["groups"];
    for (size_t g = 0; g < groups.size(); ++g)
        result.groups.push_back(groupFrom(groups[g], "group " + std::to_string(g)));
    if (source.contains("faults")) {
        const json& faults = source["faults"];
        if (!faults.is_object()) throw std::invalid_argument("\"faults\" must be an object");
        checkKeys(faults, {"groupCount", "trailingWords", "truncateTo"}, "faults");
        if (faults.contains("groupCount")) result.groupCount = word(faults["groupCount"], "groupCount");
        if (faults.contains("trailingWords")) {
            if (!faults["trailingWords"].is_array()) {
                throw std::invalid_argument("\"trailingWords\" must be an array");
            }
            // Each value becomes one more 32-bit word after the last group, in list order and in
            // the byte order chosen by "bigEndian".
            for (const json& value : faults["trailingWords"])
                result.trailingWords.push_back(word(value, "a trailing word"));
        }
        // Counts bytes, not words, and is applied by the writer after the trailing words. It can
        // only shorten: 40 cuts a 64-byte result to 40 bytes but leaves a 28-byte one as it is.
        if (faults.contains("truncateTo")) result.truncateTo = word(faults["truncateTo"], "truncateTo");
    }
    return result;
}

}  // namespace datatool
