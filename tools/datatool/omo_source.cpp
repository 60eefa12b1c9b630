/*
 * Turns the JSON form of an animation into the OmoSource that buildOmo writes, refusing anything
 * it cannot place. Control runs from file to JSON to animation, then through each track and its
 * components down to single values, and a text naming the spot is handed down so that an error
 * says where it arose. The frame count is read before the tracks, because every channel is
 * expanded to one value per frame against it. Values stay in double until they are stored as
 * floats. Entries under "faults" are only range-checked, as they are meant to disagree with the
 * real layout.
 */
#include "tools/datatool/omo_source.h"

#include <array>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

namespace datatool {
namespace {

using nlohmann::json;
using Quaternion = std::array<double, 4>;

// Indexed by component number, so the order must match kOmoTranslation, kOmoRotation, kOmoScale
// and kOmoExtra: the same index picks the JSON key and the slot in OmoTrack::components.
constexpr const char* kComponentNames[kOmoComponents] = {"translation", "rotation", "scale", "extra"};

// Rejects a misspelt key, which would otherwise be ignored and leave a default in place. Callers
// must pass an object, and a newly supported key has to be added to its caller's list too.
void checkKeys(const json& object, std::initializer_list<const char*> known, const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (const char* name : known) found = found || key == name;
        if (!found) throw std::invalid_argument(where + ": unknown key \"" + key + "\"");
    }
}

uint64_t unsignedOf(const json& value, uint64_t maximum, const std::string& what) {
    // A number written as 3.0 is a float to the JSON library and is refused. The sign is tested on
    // the signed form before the unsigned read, since -1 converted to uint64_t would become 2^64 -
    // 1.
    if (!value.is_number_integer() || (!value.is_number_unsigned() && value.get<int64_t>() < 0) ||
        value.get<uint64_t>() > maximum) {
        throw std::invalid_argument(what + " must be an integer from 0 to " + std::to_string(maximum));
    }
    return value.get<uint64_t>();
}

uint32_t word(const json& value, const std::string& what) {
    return static_cast<uint32_t>(unsignedOf(value, std::numeric_limits<uint32_t>::max(), what));
}
uint16_t half(const json& value, const std::string& what) {
    return static_cast<uint16_t>(unsignedOf(value, std::numeric_limits<uint16_t>::max(), what));
}

std::array<double, 4> numbers(const json& value, bool rotation, const std::string& where) {
    // Zero stands for "three or four", the choice for components other than rotation; a rotation
    // must give all four, because its w cannot be assumed.
    const size_t wanted = rotation ? 4 : 0;
    if (!value.is_array() || (wanted ? value.size() != wanted : value.size() != 3 && value.size() != 4)) {
        throw std::invalid_argument(
            where + (rotation ? " must be four numbers (x, y, z, w)" : " must be three or four numbers"));
    }
    // The preset w of 1 survives when only three numbers are given: [2, 3, 4] becomes (2, 3, 4,
    // 1).
    std::array<double, 4> out{0.0, 0.0, 0.0, 1.0};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) throw std::invalid_argument(where + " must be numbers");
        out[i] = value[i].get<double>();
    }
    return out;
}

// Hamilton product with w at index 3. As a rotation it applies b first and then a, so swapping the
// arguments changes the result.
Quaternion product(const Quaternion& a, const Quaternion& b) {
    return {a[3] * b[0] + a[0] * b[3] + a[1] * b[2] - a[2] * b[1],
            a[3] * b[1] - a[0] * b[2] + a[1] * b[3] + a[2] * b[0],
            a[3] * b[2] + a[0] * b[1] - a[1] * b[0] + a[2] * b[3],
            a[3] * b[3] - a[0] * b[0] - a[1] * b[1] - a[2] * b[2]};
}

Quaternion eulerDegrees(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 3) throw std::invalid_argument(where + " must be three angles");
    double half[3];
    for (size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number()) throw std::invalid_argument(where + " must be numbers");
        // A quaternion holds the sine and cosine of half the angle, so degrees are scaled by
        // pi/360 rather than pi/180. An angle of 90 gives pi/4, and [0, 0, 90] ends as about (0,
        // 0, 0.7071, 0.7071).
        half[i] = value[i].get<double>() * (std::numbers::pi / 360.0);
    }
    const Quaternion qx{std::sin(half[0]), 0.0, 0.0, std::cos(half[0])};
    const Quaternion qy{0.0, std::sin(half[1]), 0.0, std::cos(half[1])};
    const Quaternion qz{0.0, 0.0, std::sin(half[2]), std::cos(half[2])};
    // The rightmost factor acts first, which gives X, then Y, then Z about fixed axes.
    return product(qz, product(qy, qx));
}

// A key's or a constant's value: "value", or for a rotation "euler" instead.
std::array<double, 4> valueOf(const json& object, bool rotation, const std::string& where) {
    if (!rotation && object.contains("euler"))
        throw std::invalid_argument(where + ": only a rotation takes \"euler\"");
    const bool hasValue = object.contains("value");
    const bool hasEuler = rotation && object.contains("euler");
    // Equal flags mean that both forms or neither were given, and both cases are errors. For a
    // component other than rotation hasEuler is false here, so this only asks for "value".
    if (hasValue == hasEuler) {
        throw std::invalid_argument(
            where + (rotation ? " needs one of \"value\" and \"euler\"" : " needs a \"value\""));
    }
    return hasEuler ? eulerDegrees(object["euler"], where + " euler")
                    : numbers(object["value"], rotation, where);
}

// Blends from a (s = 0) to b (s = 1). Components other than rotation are blended linearly, w
// included; rotations follow the arc between the two quaternions.
std::array<double, 4> mix(const std::array<double, 4>& a, const std::array<double, 4>& b, double s,
                          bool rotation) {
    std::array<double, 4> out{};
    if (!rotation) {
        for (size_t i = 0; i < 4; ++i) out[i] = a[i] + (b[i] - a[i]) * s;
        return out;
    }
    double d = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
    std::array<double, 4> c = b;
    // q and -q are the same rotation. A negative dot product means b lies on the far side, so its
    // negation is used to turn the shorter way.
    if (d < 0.0) {
        for (double& v : c) v = -v;
        d = -d;
    }
    double ka = 1.0 - s, kc = s;
    // Close to d = 1 the sine of the angle nears zero and the division would lose precision, so
    // the linear weights are kept there. Halfway from no rotation to 90 degrees about Z, d is
    // 0.7071 and both weights are 0.5412, giving (0, 0, 0.3827, 0.9239), which is 45 degrees.
    if (d < 0.9995) {
        const double angle = std::acos(d);
        ka = std::sin((1.0 - s) * angle) / std::sin(angle);
        kc = std::sin(s * angle) / std::sin(angle);
    }
    double length = 0.0;
    for (size_t i = 0; i < 4; ++i) {
        out[i] = a[i] * ka + c[i] * kc;
        length += out[i] * out[i];
    }
    // Linear weights cut across the arc and shorten the result, so it is scaled back to unit
    // length. Frames that fall on a key or are held do not pass through here and keep the key's
    // own length.
    for (double& v : out) v /= std::sqrt(length);
    return out;
}

OmoValue toFloats(const std::array<double, 4>& value) {
    return {static_cast<float>(value[0]), static_cast<float>(value[1]), static_cast<float>(value[2]),
            static_cast<float>(value[3])};
}

// Expands key frames to one value per frame: first all keys are checked and converted, then a
// single pass over the frames walks along them. With a frame count of 0 no key can be in range, so
// any key list is refused.
std::vector<OmoValue> keyedFrames(const json& keys, uint32_t frameCount, bool rotation,
                                  const std::string& where) {
    if (!keys.is_array() || keys.empty())
        throw std::invalid_argument(where + ": \"keys\" must be a list of keys");
    std::vector<std::pair<uint32_t, std::array<double, 4>>> points;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string at = where + " key " + std::to_string(i);
        if (!keys[i].is_object() || !keys[i].contains("frame"))
            throw std::invalid_argument(at + " needs a frame");
        checkKeys(keys[i], {"frame", "value", "euler"}, at);
        const uint32_t frame = word(keys[i]["frame"], at + " frame");
        // Strictly rising frames rule out duplicates, which keeps the divisor f1 - f0 below from
        // being zero and lets the pass move forward only.
        if (frame >= frameCount || (!points.empty() && frame <= points.back().first)) {
            throw std::invalid_argument(at + ": frames must rise and stay below the frame count");
        }
        points.emplace_back(frame, valueOf(keys[i], rotation, at));
    }
    std::vector<OmoValue> frames;
    // After the inner loop, next is the first key at or after frame f, or points.size() once the
    // last key is behind.
    size_t next = 0;
    for (uint32_t f = 0; f < frameCount; ++f) {
        while (next < points.size() && points[next].first < f) ++next;
        if (next == points.size()) {
            frames.push_back(toFloats(points.back().second));
        } else if (next == 0 || points[next].first == f) {
            // Either f is exactly on this key, or no key comes before it and the first one is held
            // backwards.
            frames.push_back(toFloats(points[next].second));
        } else {
            const auto& [f0, a] = points[next - 1];
            const auto& [f1, b] = points[next];
            // With keys at frames 0 and 29, frame 10 gets s = 10/29, about 0.345; a y going from
            // 0.98 to 0.95 is then about 0.9697.
            frames.push_back(toFloats(mix(a, b, double(f - f0) / double(f1 - f0), rotation)));
        }
    }
    return frames;
}

OmoChannel channelFrom(const json& object, uint32_t frameCount, bool rotation, const std::string& where) {
    if (!object.is_object() || !object.contains("encoding")) {
        throw std::invalid_argument(where + " must be an object with an \"encoding\"");
    }
    checkKeys(object, {"encoding", "value", "euler", "values", "keys"}, where);
    OmoChannel channel;
    // The descriptor gives each encoding six bits, hence the limit of 63.
    channel.encoding = static_cast<uint32_t>(unsignedOf(object["encoding"], 0x3F, where + " encoding"));
    if (!rotation && object.contains("euler"))
        throw std::invalid_argument(where + ": only a rotation takes \"euler\"");
    const int ways = int(object.contains("value")) + int(rotation && object.contains("euler")) +
                     int(object.contains("values")) + int(object.contains("keys"));
    // Encodings 8 to 63 return with no frames. buildOmo accepts that because it compares the
    // number of values with the frame count only for encodings below 8.
    if (channel.encoding >= kOmoEncodings) {
        if (ways != 0) throw std::invalid_argument(where + ": an encoding above 7 takes no values");
        return channel;
    }
    if (ways != 1) {
        throw std::invalid_argument(where + " needs exactly one of \"value\", " +
                                    (rotation ? "\"euler\", " : "") + "\"values\" and \"keys\"");
    }
    if (object.contains("values")) {
        const json& values = object["values"];
        // With a frame count of 0 the list must be present but empty.
        if (!values.is_array() || values.size() != frameCount) {
            throw std::invalid_argument(where + ": \"values\" must hold one value per frame");
        }
        for (size_t f = 0; f < values.size(); ++f) {
            channel.frames.push_back(
                toFloats(numbers(values[f], rotation, where + " frame " + std::to_string(f))));
        }
    } else if (object.contains("keys")) {
        channel.frames = keyedFrames(object["keys"], frameCount, rotation, where);
    } else {
        // The value is parsed and checked once, even when there are no frames to fill.
        channel.frames.assign(frameCount, toFloats(valueOf(object, rotation, where)));
    }
    return channel;
}

OmoTrack trackFrom(const json& track, size_t index, uint32_t frameCount) {
    const std::string where = "track " + std::to_string(index);
    if (!track.is_object()) throw std::invalid_argument(where + " must be an object");
    checkKeys(track, {"bone", "name", "translation", "rotation", "scale", "extra", "faults"}, where);
    OmoTrack out;
    // Ids are not compared between tracks, so a default index may equal an id given explicitly
    // elsewhere.
    out.boneId = track.contains("bone") ? word(track["bone"], where + " bone") : static_cast<uint32_t>(index);
    for (size_t c = 0; c < kOmoComponents; ++c) {
        // An absent component stays an empty optional, and omoDescriptor then leaves its presence
        // bit clear. The test also has to come before operator[], which on a const JSON object
        // requires the key to exist.
        if (!track.contains(kComponentNames[c])) continue;
        out.components[c] = channelFrom(track[kComponentNames[c]], frameCount, c == kOmoRotation,
                                        where + " " + kComponentNames[c]);
    }
    if (track.contains("faults")) {
        const json& faults = track["faults"];
        if (!faults.is_object()) throw std::invalid_argument(where + ": \"faults\" must be an object");
        checkKeys(faults, {"descriptor", "constantOffset", "keyOffset"}, where + " faults");
        // An explicit 0 is a fault value like any other; only a missing key leaves the field empty
        // and lets the writer use the true value.
        if (faults.contains("descriptor"))
            out.faults.descriptor = word(faults["descriptor"], where + " descriptor");
        if (faults.contains("constantOffset")) {
            out.faults.constantOffset = word(faults["constantOffset"], where + " constantOffset");
        }
        if (faults.contains("keyOffset"))
            out.faults.keyOffset = word(faults["keyOffset"], where + " keyOffset");
    }
    return out;
}

OmoFaults faultsFrom(const json& faults) {
    if (!faults.is_object()) throw std::invalid_argument("\"faults\" must be an object");
    checkKeys(faults,
              {"magic", "majorVersion", "minorVersion", "trackCount", "frameCount", "frameStride",
               "trackTableOffset", "constantPoolOffset", "keyDataOffset", "truncateTo"},
              "faults");
    OmoFaults out;
    // The key doubles as the name in the error text. The two readers differ in range: 65535 for
    // this one, 4294967295 for the next, matching the width of the header fields.
    const auto read16 = [&](const char* key, std::optional<uint16_t>& field) {
        if (faults.contains(key)) field = half(faults[key], key);
    };
    const auto read32 = [&](const char* key, std::optional<uint32_t>& field) {
        if (faults.contains(key)) field = word(faults[key], key);
    };
    read32("magic", out.magic);
    read16("majorVersion", out.majorVersion);
    read16("minorVersion", out.minorVersion);
    read16("trackCount", out.trackCount);
    read16("frameCount", out.frameCount);
    read16("frameStride", out.frameStride);
    read32("trackTableOffset", out.trackTableOffset);
    read32("constantPoolOffset", out.constantPoolOffset);
    read32("keyDataOffset", out.keyDataOffset);
    // Read apart from the others because the field is a size_t. buildOmo applies it only when it
    // is smaller than the finished block, so it can shorten but not pad.
    if (faults.contains("truncateTo")) out.truncateTo = word(faults["truncateTo"], "truncateTo");
    return out;
}

}  // namespace

OmoValue omoEulerDegreesToQuaternion(double x, double y, double z) {
    // Goes through a JSON array so that callers and source files share one conversion and one axis
    // order.
    return toFloats(eulerDegrees(json::array({x, y, z}), "euler"));
}

OmoSource omoFromJson(const json& source) {
    if (!source.is_object()) throw std::invalid_argument("an animation source is an object");
    checkKeys(source, {"format", "bigEndian", "frameCount", "scaleMode", "reserved", "tracks", "faults"},
              "animation");
    if (source.contains("format") && source["format"] != "omo") {
        throw std::invalid_argument("an animation source has the format \"omo\"");
    }
    OmoSource out;
    if (source.contains("bigEndian")) {
        if (!source["bigEndian"].is_boolean())
            throw std::invalid_argument("\"bigEndian\" must be true or false");
        out.bigEndian = source["bigEndian"].get<bool>();
    }
    if (!source.contains("frameCount")) throw std::invalid_argument("an animation needs a \"frameCount\"");
    // The 16-bit range matches the header field and buildOmo's own limit of 65535 frames. This
    // must stay ahead of the tracks, which size their channels by it.
    out.frameCount = half(source["frameCount"], "frameCount");
    if (source.contains("scaleMode")) out.scaleMode = half(source["scaleMode"], "scaleMode");
    if (source.contains("reserved")) out.reserved = word(source["reserved"], "reserved");
    if (source.contains("tracks")) {
        const json& tracks = source["tracks"];
        if (!tracks.is_array()) throw std::invalid_argument("\"tracks\" must be a list");
        for (size_t i = 0; i < tracks.size(); ++i)
            out.tracks.push_back(trackFrom(tracks[i], i, out.frameCount));
    }
    if (source.contains("faults")) out.faults = faultsFrom(source["faults"]);
    return out;
}

OmoSource omoFromFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    json source;
    try {
        // Syntax errors, an empty file included, are turned into std::invalid_argument, so callers
        // see one type for bad content and std::runtime_error for a file that cannot be opened.
        source = json::parse(in);
    } catch (const json::exception& error) {
        throw std::invalid_argument(path.string() + ": " + error.what());
    }
    try {
        return omoFromJson(source);
    } catch (const std::invalid_argument& error) {
        // Puts the path in front of the reason, which by itself names only the place inside the
        // animation.
        throw std::invalid_argument(path.string() + ": " + error.what());
    }
}

}  // namespace datatool
