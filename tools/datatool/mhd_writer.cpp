/*
 * Builds motion-head bytes in two stages. motionHeadFromJson turns the JSON source into an
 * MhdSource, reading script files on the way, and writeMotionHead lays that out as file header,
 * records, text chunk and string pool. Values under "faults" travel as optionals beside the true
 * ones, and the writer stores them in place of what it computed without moving the real layout.
 * Keys that the JSON readers do not look for are ignored.
 */
#include "tools/datatool/mhd_writer.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/datatool/record_bytes.h"

namespace datatool {

namespace {

constexpr uint32_t kMagic = 0x0044484Du;  // "MHD\0" in memory order
// All bits set, which is -1 when the 8-byte field is read as signed.
constexpr uint64_t kNoText = ~uint64_t{0};
// Offsets of the two 32-byte line entries within a record; the second ends at 72, where the
// handler bytes begin.
constexpr uint32_t kLineField[2] = {8, 40};

// The string pool: texts appended once each, zero-terminated.
class StringPool {
public:
    // Returns the offset at which the text starts, counted from the start of the pool. Equal texts
    // are not merged: adding "idle" twice gives 0 and then 5. A zero byte inside a text is refused
    // because it would look like the terminator and cut the text short.
    uint64_t add(const std::string& text) {
        if (text.find('\0') != std::string::npos) throw std::invalid_argument("a text holds a zero byte");
        const uint64_t at = bytes_.size();
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        bytes_.push_back(0);
        return at;
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// A raw offset wins over the text, and the text then never enters the pool, so later texts move
// up. With neither, the field gets the "none" value.
uint64_t reference(StringPool& pool, const std::optional<std::string>& text,
                   const std::optional<int64_t>& raw) {
    if (raw) return static_cast<uint64_t>(*raw);
    return text ? pool.add(*text) : kNoText;
}

// Missing and null both mean no text. The contains test has to come first, since operator[] on a
// const object requires the key to exist.
std::optional<std::string> optionalText(const nlohmann::json& object, const char* key) {
    if (!object.contains(key) || object[key].is_null()) return std::nullopt;
    if (!object[key].is_string())
        throw std::invalid_argument(std::string("\"") + key + "\" is a text or null");
    return object[key].get<std::string>();
}

// Only a missing key gives the fallback; null is present but not a number, so it throws. The
// fallback's type also selects the type read, which is why callers write int32_t{0} or
// uint16_t{0}.
template <class T>
T number(const nlohmann::json& object, const char* key, T fallback) {
    if (!object.contains(key)) return fallback;
    if (!object[key].is_number()) throw std::invalid_argument(std::string("\"") + key + "\" is a number");
    return object[key].get<T>();
}

MhdLine lineFromJson(const nlohmann::json& line) {
    MhdLine out;
    // A null line keeps its place in "lines", so [null, {...}] fills only the second entry.
    if (line.is_null()) return out;
    if (!line.is_object()) throw std::invalid_argument("a line is an object or null");
    out.motion = optionalText(line, "motion");
    out.start = number(line, "start", 0.0f);
    out.end = number(line, "end", 0.0f);
    out.speed = number(line, "speed", 0.0f);
    out.weight = number(line, "weight", 1.0f);
    out.flags = number(line, "flags", int32_t{0});
    if (line.contains("faults")) out.rawMotionOffset = number(line["faults"], "motionOffset", int64_t{-1});
    return out;
}

// A missing key means no handlers, whereas an unknown text throws. Names are compared exactly,
// including case.
MhdHandlers handlersFromJson(const nlohmann::json& header) {
    if (!header.contains("handlers")) return MhdHandlers::kNone;
    const std::string text = header["handlers"].is_string() ? header["handlers"].get<std::string>() : "";
    if (text == "none") return MhdHandlers::kNone;
    if (text == "enter") return MhdHandlers::kEnter;
    if (text == "exit") return MhdHandlers::kExit;
    if (text == "both") return MhdHandlers::kBoth;
    throw std::invalid_argument("\"handlers\" is \"none\", \"enter\", \"exit\" or \"both\"");
}

MhdHeader headerFromJson(const nlohmann::json& header) {
    if (!header.is_object()) throw std::invalid_argument("a header is an object");
    MhdHeader out;
    out.name = optionalText(header, "name");
    if (header.contains("lines")) {
        const nlohmann::json& lines = header["lines"];
        // MhdHeader has room for two lines, so this check also bounds the loop below. Entries not
        // given keep the MhdLine defaults.
        if (!lines.is_array() || lines.size() > 2)
            throw std::invalid_argument("\"lines\" holds at most two lines");
        for (std::size_t i = 0; i < lines.size(); ++i) out.lines[i] = lineFromJson(lines[i]);
    }
    out.handlers = handlersFromJson(header);
    out.extra = number(header, "extra", int64_t{-1});
    out.length = number(header, "length", uint16_t{0});
    out.blend = number(header, "blend", uint16_t{0});
    if (header.contains("faults")) {
        const nlohmann::json& faults = header["faults"];
        // The optional is set only if the key is there; otherwise the fallback of -1 would replace
        // the true name offset.
        if (faults.contains("nameOffset")) out.rawNameOffset = number(faults, "nameOffset", int64_t{-1});
    }
    return out;
}

// Binary mode keeps line endings and other bytes as they are in the file. An empty file gives an
// empty text, not an error.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::vector<uint8_t> writeMotionHead(const MhdSource& source) {
    RecordBytes out;
    StringPool pool;
    // These are the true positions, and the bytes are laid out by them whatever the overrides say.
    // With two headers and 50 bytes of text, the text starts at 32 + 2 * 96 = 224 and the pool at
    // 274; the pool is not aligned.
    const uint32_t tableOffset = kMhdRecordTableOffset;
    const uint32_t count = static_cast<uint32_t>(source.headers.size());
    const uint32_t textOffset = tableOffset + count * kMhdRecordSize;
    const uint32_t poolOffset = textOffset + static_cast<uint32_t>(source.text.size());

    out.put32(0, kMagic);
    // An override changes only the stored word. A recordCount of -1 is stored as 0xFFFFFFFF while
    // the table still holds every header.
    out.put32(4, source.recordTableOffset.value_or(tableOffset));
    out.put32(8, kMhdVersion);
    out.put32(12, 0);
    out.put32(16, static_cast<uint32_t>(source.recordCount.value_or(static_cast<int32_t>(count))));
    out.put32(20, source.textOffset.value_or(textOffset));
    out.put32(24, source.stringPoolOffset.value_or(poolOffset));
    // The header words end at 28 and the table starts at 32, so the size is brought up to the
    // table even when there are no records.
    out.resize(tableOffset);

    for (uint32_t i = 0; i < count; ++i) {
        const MhdHeader& header = source.headers[i];
        const std::size_t at = tableOffset + std::size_t{i} * kMhdRecordSize;
        // Filling the records also fills the pool: a header's name first, then its two motions.
        // For "idle" and "base/idle" the offsets are 0 and 5, and the next text lands at 15. The
        // pool is therefore complete only after this loop.
        out.put64(at, reference(pool, header.name, header.rawNameOffset));
        for (int l = 0; l < 2; ++l) {
            const MhdLine& line = header.lines[l];
            const std::size_t entry = at + kLineField[l];
            out.put64(entry, reference(pool, line.motion, line.rawMotionOffset));
            out.putF32(entry + 8, line.start);
            out.putF32(entry + 12, line.end);
            out.putF32(entry + 16, line.speed);
            out.putF32(entry + 20, line.weight);
            out.put32(entry + 24, static_cast<uint32_t>(line.flags));
            out.put32(entry + 28, 0);
        }
        // At most one of these bytes is 1: kBoth sets byte 75 alone and leaves 72 and 73 at 0.
        out.put8(at + 72, header.handlers == MhdHandlers::kEnter ? 1 : 0);
        out.put8(at + 73, header.handlers == MhdHandlers::kExit ? 1 : 0);
        out.put8(at + 74, 0);
        out.put8(at + 75, header.handlers == MhdHandlers::kBoth ? 1 : 0);
        out.put32(at + 76, 0);
        out.put64(at + 80, static_cast<uint64_t>(header.extra));
        out.put16(at + 88, header.length);
        out.put16(at + 90, header.blend);
        out.put32(at + 92, 0);
    }
    // The text and then the pool are appended at the end, so the size must be exactly textOffset
    // here for the computed offsets to hold.
    out.resize(textOffset);
    out.append({reinterpret_cast<const uint8_t*>(source.text.data()), source.text.size()});
    out.append(pool.bytes());

    std::vector<uint8_t> bytes = out.take();
    // Can only shorten the result; a length at or beyond the end changes nothing.
    if (source.truncateTo && *source.truncateTo < bytes.size()) bytes.resize(*source.truncateTo);
    return bytes;
}

MhdSource motionHeadFromJson(const nlohmann::json& source, const std::filesystem::path& baseDir) {
    if (!source.is_object()) throw std::invalid_argument("a motion-head source is an object");
    MhdSource out;
    // Counts the source keys present, not the text obtained, so an empty "scriptText" still counts
    // as a choice.
    int chunks = 0;
    if (source.contains("script")) {
        // A list of files is one script in that order: fighters share the states they have in common.
        const nlohmann::json& script = source["script"];
        // A single name is wrapped into a list of one. An empty list is wrapped too, so its inner
        // array fails the string test below instead of giving an empty script.
        const bool list = script.is_array() && !script.empty();
        const nlohmann::json names = list ? script : nlohmann::json::array({script});
        // All names are checked before the first file is opened.
        for (const nlohmann::json& name : names) {
            if (!name.is_string()) throw std::invalid_argument("\"script\" is a file name or a list of them");
        }
        for (const nlohmann::json& name : names) {
            std::filesystem::path path = name.get<std::string>();
            if (path.is_relative() && !baseDir.empty()) path = baseDir / path;
            // Without this line break, the last line of one file would run into the first line of
            // the next, and a closing Lua comment would swallow it.
            if (!out.text.empty() && out.text.back() != '\n') out.text += '\n';
            out.text += readFile(path);
        }
        ++chunks;
    }
    if (source.contains("scriptText")) {
        if (!source["scriptText"].is_string()) throw std::invalid_argument("\"scriptText\" is a text");
        out.text = source["scriptText"].get<std::string>();
        ++chunks;
    }
    if (source.contains("table")) {
        // Written in compact form, so { "idle": [1, 2] } becomes {"idle":[1,2]}. "tableText"
        // instead keeps its spacing and is not parsed here.
        out.text = source["table"].dump();
        ++chunks;
    }
    if (source.contains("tableText")) {
        if (!source["tableText"].is_string()) throw std::invalid_argument("\"tableText\" is a text");
        out.text = source["tableText"].get<std::string>();
        ++chunks;
    }
    if (chunks != 1) {
        throw std::invalid_argument(
            "a motion head takes one of \"script\", \"scriptText\", \"table\", \"tableText\"");
    }
    if (source.contains("headers")) {
        if (!source["headers"].is_array()) throw std::invalid_argument("\"headers\" is an array");
        for (const nlohmann::json& header : source["headers"]) out.headers.push_back(headerFromJson(header));
    }
    // Each optional is set only when its key is present, so a recordCount of 0 is stored as damage
    // while a missing one leaves the true count.
    if (source.contains("faults")) {
        const nlohmann::json& faults = source["faults"];
        if (faults.contains("recordCount")) out.recordCount = number(faults, "recordCount", int32_t{0});
        if (faults.contains("recordTableOffset")) {
            out.recordTableOffset = number(faults, "recordTableOffset", uint32_t{0});
        }
        if (faults.contains("textOffset")) out.textOffset = number(faults, "textOffset", uint32_t{0});
        if (faults.contains("stringPoolOffset"))
            out.stringPoolOffset = number(faults, "stringPoolOffset", uint32_t{0});
        if (faults.contains("truncateTo")) out.truncateTo = number(faults, "truncateTo", std::size_t{0});
    }
    return out;
}

}  // namespace datatool
