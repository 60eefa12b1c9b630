/*
 * Produces four kinds of binary file: swing-bone lists, item connect tables, camera blocks and
 * event sequences. Each has a function that reads JSON into a plain source struct and one that
 * lays the struct out with RecordBytes, so a caller can also fill the struct in code. The JSON
 * side checks types and number ranges through the shared helpers; the writers check what depends
 * on the layout, such as text lengths, record counts and offsets. For the first two kinds,
 * optional values in the struct replace computed header fields or cut the finished file short.
 */
#include "tools/datatool/record_presentation_writers.h"

#include <cctype>
#include <limits>
#include <stdexcept>

#include "tools/datatool/record_bytes.h"

namespace datatool {
namespace {

using nlohmann::json;

constexpr size_t kSwingHeaderSize = 32;
// A record holds its word count at 0, the byte offset of its words at 8 and that of its name at
// 16; bytes 4 to 7 stay zero.
constexpr size_t kSwingRecordSize = 24;
constexpr size_t kSwingTableField = 4;
constexpr size_t kSwingCountField = 16;
constexpr size_t kSwingWordAreaField = 24;
constexpr size_t kSwingNameAreaField = 28;

constexpr size_t kItemTableField = 4;
constexpr size_t kItemCountField = 24;
constexpr size_t kItemTableOffset = 32;
constexpr size_t kItemNameOffset = 4;
// From here the parts adjoin: eight bytes from 34, two from 42, and ten words from 44 that end the
// record at 84.
constexpr size_t kItemConnectAOffset = 34;
constexpr size_t kItemConnectBOffset = 42;
constexpr size_t kItemValuesOffset = 44;

constexpr uint8_t kEventSequenceMagic[4] = {'e', 's', 'q', 0};
constexpr size_t kEventSequenceTableOffset = 12;
constexpr size_t kSequenceHeaderSize = 76;  // name, value A, value B, event count
// Parameters of an event of this type are stored as float bit patterns, those of other types as
// signed integers.
constexpr int32_t kFloatParameterType = 7;

template <class T>
T integer(const json& value, const char* what) {
    if (!value.is_number_integer()) throw std::invalid_argument(std::string(what) + " must be an integer");
    // Unsigned numbers are compared as unsigned, since one above the int64_t maximum would turn
    // negative if read as signed.
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
            throw std::invalid_argument(std::string(what) + " is out of range");
        }
        return static_cast<T>(number);
    }
    const int64_t number = value.get<int64_t>();
    // The test for a positive number guards the cast: -1 as uint64_t exceeds the int32_t maximum,
    // so a valid negative would be refused.
    if (number < static_cast<int64_t>(std::numeric_limits<T>::lowest()) ||
        (number > 0 &&
         static_cast<uint64_t>(number) > static_cast<uint64_t>(std::numeric_limits<T>::max()))) {
        throw std::invalid_argument(std::string(what) + " is out of range");
    }
    return static_cast<T>(number);
}

// The fallback stands in for a missing key only; a key that is present with null throws.
template <class T>
T integerOr(const json& object, const char* key, T fallback) {
    return object.contains(key) ? integer<T>(object[key], key) : fallback;
}

// Returns a reference into the object, or to one empty array that lives as long as the program, so
// callers can loop without testing for the key. The object must outlive the reference.
const json& arrayOr(const json& object, const char* key) {
    static const json empty = json::array();
    if (!object.contains(key)) return empty;
    if (!object[key].is_array()) throw std::invalid_argument(std::string("\"") + key + "\" must be an array");
    return object[key];
}

// Checks the type but not the length; a text for a fixed-size field is measured by putText when
// the file is written.
std::string textOf(const json& object, const char* key) {
    if (!object.contains(key) || !object[key].is_string()) {
        throw std::invalid_argument(std::string("\"") + key + "\" must be a text in " + object.dump());
    }
    return object[key].get<std::string>();
}

// Places without a value stay zero, so [5] for two places gives 5 and 0. The size is checked
// before the copy, which would otherwise run past the array.
template <size_t N, class T>
std::array<T, N> fixedArray(const json& object, const char* key) {
    std::array<T, N> values{};
    const json& given = arrayOr(object, key);
    if (given.size() > N) throw std::invalid_argument(std::string("\"") + key + "\" has too many values");
    for (size_t i = 0; i < given.size(); ++i) values[i] = integer<T>(given[i], key);
    return values;
}

std::vector<uint8_t> parseHex(const std::string& text) {
    std::vector<uint8_t> bytes;
    // Holds the high digit of a byte until its partner arrives, or -1 when none is waiting.
    // Whitespace leaves it alone, so a space may even split a pair.
    int pending = -1;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (!std::isxdigit(static_cast<unsigned char>(c))) throw std::invalid_argument("not hex: " + text);
        // Letters of either case map to 10 through 15. For "1F" the digits are 1 and 15, and 1 <<
        // 4 | 15 gives 31.
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        if (pending < 0) {
            pending = digit;
        } else {
            bytes.push_back(static_cast<uint8_t>(pending << 4 | digit));
            pending = -1;
        }
    }
    if (pending >= 0) throw std::invalid_argument("odd number of hex digits: " + text);
    return bytes;
}

// Looking up a key in JSON that is not an object just finds nothing, so without this check a
// "faults" of the wrong type would be ignored silently.
void checkFaultsObject(const json& source) {
    if (source.contains("faults") && !source["faults"].is_object()) {
        throw std::invalid_argument("\"faults\" must be an object");
    }
}

}  // namespace

std::vector<uint8_t> writeSwingBoneIgnore(const SwingBoneIgnoreSource& source) {
    RecordBytes file(source.reversed);
    const size_t count = source.records.size();
    // The areas follow one another: header, records, words, names. Two records with 3 and 1 words
    // put the words at 32 + 48 = 80 and the names at 80 + 16 = 96.
    const size_t wordArea = kSwingHeaderSize + count * kSwingRecordSize;
    size_t wordCount = 0;
    for (const SwingBoneIgnoreEntry& entry : source.records) wordCount += entry.words.size();
    const size_t nameArea = wordArea + wordCount * sizeof(uint32_t);

    // Byte order does not matter for this buffer, as it takes nothing but single characters.
    RecordBytes names;
    size_t wordOffset = 0;  // in words
    for (size_t i = 0; i < count; ++i) {
        const SwingBoneIgnoreEntry& entry = source.records[i];
        const size_t record = kSwingHeaderSize + i * kSwingRecordSize;
        file.put32(record, static_cast<uint32_t>(entry.words.size()));
        const auto wordBytes = static_cast<int64_t>(wordOffset * sizeof(uint32_t));
        // The stored offset is in bytes from the start of the word area, so a record that follows
        // 3 words gets 12. A raw offset replaces the stored number, while the words still go to
        // their computed place.
        file.put64(record + 8, static_cast<uint64_t>(entry.rawWordOffset.value_or(wordBytes)));
        int64_t nameOffset = -1;
        // An empty name still gets an offset, to a lone terminator; -1 is kept for a record
        // without a name.
        if (entry.name) nameOffset = static_cast<int64_t>(names.appendString(*entry.name));
        file.put64(record + 16, static_cast<uint64_t>(entry.rawNameOffset.value_or(nameOffset)));
        for (size_t j = 0; j < entry.words.size(); ++j) {
            // This may grow the file past records not yet written. That is harmless, because the
            // records are written at computed positions and not appended.
            file.put32(wordArea + (wordOffset + j) * sizeof(uint32_t), static_cast<uint32_t>(entry.words[j]));
        }
        wordOffset += entry.words.size();
    }
    // Names are appended at the buffer's end, so that end must equal the name area the header will
    // give.
    file.resize(nameArea);
    file.append(names.bytes());

    // The header goes through the same buffer as the rest, so a reversed file has its magic and
    // offsets in big-endian order too.
    file.put32(0, source.magic.value_or(kSwingBoneIgnoreMagic));
    file.put32(kSwingTableField, static_cast<uint32_t>(kSwingHeaderSize));
    file.put32(kSwingCountField, source.recordCount.value_or(static_cast<uint32_t>(count)));
    file.put32(kSwingWordAreaField, static_cast<uint32_t>(wordArea));
    file.put32(kSwingNameAreaField, static_cast<uint32_t>(nameArea));
    std::vector<uint8_t> bytes = file.take();
    // Shortens the finished bytes and never lengthens them; a small enough value cuts into the
    // header.
    if (source.truncateTo && *source.truncateTo < bytes.size()) bytes.resize(*source.truncateTo);
    return bytes;
}

SwingBoneIgnoreSource swingBoneIgnoreFromJson(const json& source) {
    if (!source.is_object()) throw std::invalid_argument("a swing-bone list is a JSON object");
    checkFaultsObject(source);
    SwingBoneIgnoreSource result;
    result.reversed = source.value("reversed", false);
    for (const json& record : arrayOr(source, "records")) {
        SwingBoneIgnoreEntry& entry = result.records.emplace_back();
        // A null name counts as no name, while any other value that is not a text throws.
        if (record.contains("name") && !record["name"].is_null()) entry.name = textOf(record, "name");
        for (const json& word : arrayOr(record, "words"))
            entry.words.push_back(integer<int32_t>(word, "a word"));
        // The optional is set only when the key is there, so that the writer can tell a given 0 or
        // -1 from no value and compute the offset itself.
        if (record.contains("wordOffset"))
            entry.rawWordOffset = integer<int64_t>(record["wordOffset"], "wordOffset");
        if (record.contains("nameOffset"))
            entry.rawNameOffset = integer<int64_t>(record["nameOffset"], "nameOffset");
    }
    if (source.contains("faults")) {
        const json& faults = source["faults"];
        if (faults.contains("magic")) result.magic = integer<uint32_t>(faults["magic"], "magic");
        if (faults.contains("recordCount"))
            result.recordCount = integer<uint32_t>(faults["recordCount"], "recordCount");
        if (faults.contains("truncateTo"))
            result.truncateTo = integer<uint32_t>(faults["truncateTo"], "truncateTo");
    }
    return result;
}

std::vector<uint8_t> writeCustomizeItemConnect(const CustomizeItemConnectSource& source) {
    RecordBytes file;
    file.resize(kItemTableOffset);
    for (size_t i = 0; i < source.records.size(); ++i) {
        const CustomizeItemConnectEntry& entry = source.records[i];
        const size_t record = kItemTableOffset + i * kCustomizeItemRecordSize;
        if (entry.raw) {
            if (entry.raw->size() != kCustomizeItemRecordSize) {
                throw std::invalid_argument("a raw connect record has 84 bytes");
            }
            // Raw bytes are appended, so the buffer has to end exactly where this record starts.
            file.resize(record);
            file.append(*entry.raw);
            continue;
        }
        file.put32(record, entry.itemId);
        // Throws if the name leaves no room for its terminator, and zero-fills the rest of the
        // field.
        file.putText(record + kItemNameOffset, entry.modelName, kCustomizeItemModelNameSize);
        for (size_t b = 0; b < entry.connectA.size(); ++b)
            file.put8(record + kItemConnectAOffset + b, entry.connectA[b]);
        for (size_t b = 0; b < entry.connectB.size(); ++b)
            file.put8(record + kItemConnectBOffset + b, entry.connectB[b]);
        for (size_t v = 0; v < entry.values.size(); ++v)
            file.put32(record + kItemValuesOffset + 4 * v, entry.values[v]);
    }
    file.resize(kItemTableOffset + source.records.size() * kCustomizeItemRecordSize);
    // The count field has 16 bits: without this check 65536 records would be stored as 0. It
    // applies even when a fault replaces the count.
    if (source.records.size() > std::numeric_limits<uint16_t>::max()) {
        throw std::invalid_argument("a connect file holds at most 65535 records");
    }
    file.put32(kItemTableField, source.tableOffset.value_or(static_cast<uint32_t>(kItemTableOffset)));
    file.put16(kItemCountField, source.recordCount.value_or(static_cast<uint16_t>(source.records.size())));
    std::vector<uint8_t> bytes = file.take();
    if (source.truncateTo && *source.truncateTo < bytes.size()) bytes.resize(*source.truncateTo);
    return bytes;
}

CustomizeItemConnectSource customizeItemConnectFromJson(const json& source) {
    if (!source.is_object()) throw std::invalid_argument("a connect file is a JSON object");
    checkFaultsObject(source);
    CustomizeItemConnectSource result;
    for (const json& record : arrayOr(source, "records")) {
        CustomizeItemConnectEntry& entry = result.records.emplace_back();
        // A "hex" record stands for the whole record, so its other keys are not read. Its length
        // is checked by the writer.
        if (record.contains("hex")) {
            entry.raw = parseHex(textOf(record, "hex"));
            continue;
        }
        entry.itemId = integerOr<uint32_t>(record, "id", 0);
        // The model name is required; the other parts fall back to zero.
        entry.modelName = textOf(record, "model");
        entry.connectA = fixedArray<8, uint8_t>(record, "connectA");
        entry.connectB = fixedArray<2, uint8_t>(record, "connectB");
        entry.values = fixedArray<10, uint32_t>(record, "values");
    }
    if (source.contains("faults")) {
        const json& faults = source["faults"];
        if (faults.contains("tableOffset"))
            result.tableOffset = integer<uint32_t>(faults["tableOffset"], "tableOffset");
        // Read as 16 bits, the width of the field, so a larger count is refused and not cut down.
        if (faults.contains("recordCount"))
            result.recordCount = integer<uint16_t>(faults["recordCount"], "recordCount");
        if (faults.contains("truncateTo"))
            result.truncateTo = integer<uint32_t>(faults["truncateTo"], "truncateTo");
    }
    return result;
}

namespace {

// The block's built-in values, as the battle camera starts a battle with them: runs of floats and of
// words from an offset.
struct CameraDefaultRun {
    uint32_t offset;
    // True writes the values as 32-bit integers, false as floats; both take four bytes each.
    bool words;
    std::vector<double> values;  // exact for every float and word written
};

// Value i of a run goes to offset + 4 * i. Many runs touch: two words from 0x0BC end at 0x0C4,
// where the next begins, so a longer run would be overwritten by its neighbour. Bytes that no run
// covers stay zero unless the source sets them.
const std::vector<CameraDefaultRun>& cameraParamDefaults() {
    static const std::vector<CameraDefaultRun> runs = {
        {0x010, false, {7, 3, 0, 0, 3, 0, 0, 3, 1, 5}},
        {0x038, false, {0, 0, 0, 0, 0, 0, 5, 7, 9, 0, 0, 0, 0, 0, 0, 5, 7, 9}},
        {0x080, false, {1, 1, 1, 5, 5, 5, 0.05f, 0.01f, 0.05f, 0.01f, 0.05f, 0.01f, 1, 1, 5}},
        {0x0BC, true, {3, 180}},
        {0x0C4, false, {5}},
        {0x0C8, true, {60, 0, 10, 10, 10, 10, 0, 0, 0, 0, 10, 10, 10}},
        {0x0FC, false, {36, 3, 6, 12, 3, 8, 13, 18, 0, 0, 0, 0, 15, 15, 15, 15}},
        {0x178, true, {1}},
        {0x17C, false, {0, 999, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
        {0xA4C, true, {0xCCAACCAAu}},
    };
    return runs;
}

}  // namespace

std::vector<uint8_t> writeCameraParam(const CameraParamSource& source) {
    RecordBytes file;
    file.resize(source.size);
    // The defaults are the base the overrides go over, where they fit.
    for (const CameraDefaultRun& run : cameraParamDefaults()) {
        for (size_t i = 0; i < run.values.size(); ++i) {
            const size_t at = run.offset + 4 * i;
            // Stops before a value that would grow the block. With a size of 0x14 only the first
            // value, at 0x10, is written.
            if (at + 4 > source.size) break;
            if (run.words) {
                file.put32(at, static_cast<uint32_t>(run.values[i]));
            } else {
                file.putF32(at, static_cast<float>(run.values[i]));
            }
        }
    }
    // Overrides must fit, unlike defaults, because put would silently enlarge the block.
    // Subtracting after the first test avoids offset + 4, which could wrap in 32 bits.
    const auto fits = [&](uint32_t offset) {
        if (offset > source.size || source.size - offset < 4) {
            throw std::invalid_argument("offset " + std::to_string(offset) + " is outside the camera block");
        }
        return offset;
    };
    if (source.size >= 4) file.put32(0, source.magic);
    // Later writes win: an override at offset 0 replaces the magic, and a word replaces a float at
    // the same offset.
    for (const auto& [offset, value] : source.floats) file.putF32(fits(offset), value);
    for (const auto& [offset, value] : source.words) file.put32(fits(offset), value);
    return file.take();
}

CameraParamSource cameraParamFromJson(const json& source) {
    if (!source.is_object()) throw std::invalid_argument("a camera block is a JSON object");
    CameraParamSource result;
    result.magic = integerOr<uint32_t>(source, "magic", kCameraParamMagic);
    result.size = integerOr<uint32_t>(source, "size", static_cast<uint32_t>(kCameraParamBlockSize));
    const auto offsetOf = [](const std::string& key) {
        size_t used = 0;
        // Base 0 lets the prefix choose the notation: "16" and "0x10" both give 16, while "010" is
        // octal and gives 8. Comparing the length used refuses trailing characters, as in "16x".
        const unsigned long offset = std::stoul(key, &used, 0);
        if (used != key.size() || offset > std::numeric_limits<uint32_t>::max()) {
            throw std::invalid_argument("not an offset: " + key);
        }
        return static_cast<uint32_t>(offset);
    };
    if (source.contains("floats")) {
        for (const auto& [key, value] : source["floats"].items()) {
            if (!value.is_number()) throw std::invalid_argument("float at " + key + " is not a number");
            result.floats.emplace_back(offsetOf(key), value.get<float>());
        }
    }
    if (source.contains("words")) {
        for (const auto& [key, value] : source["words"].items()) {
            result.words.emplace_back(offsetOf(key), integer<uint32_t>(value, "a word"));
        }
    }
    return result;
}

// Gives the length of the offset table for a version, with 0 for an unknown one, which the writer
// refuses. A new version needs its case here first.
size_t eventSequenceSlots(int32_t version) {
    switch (version) {
        case 106:
            return 64;
        case 107:
            return 96;
        case 108:
            return 192;
        default:
            return 0;
    }
}

std::vector<uint8_t> writeEventSequences(const EventSequenceSource& source) {
    const size_t slots = eventSequenceSlots(source.version);
    if (slots == 0)
        throw std::invalid_argument("no event-sequence version " + std::to_string(source.version));
    if (source.sequences.size() > slots) {
        throw std::invalid_argument("version " + std::to_string(source.version) + " holds at most " +
                                    std::to_string(slots) + " sequences");
    }
    RecordBytes file;
    file.append(kEventSequenceMagic);
    file.put32(4, static_cast<uint32_t>(source.version));
    file.put32(8, static_cast<uint32_t>(source.sequences.size()));
    // The table keeps its full length however few sequences there are. Version 106 has 64 slots,
    // so the sequences start at 12 + 256 = 268; unused slots stay zero.
    const size_t base = kEventSequenceTableOffset + 4 * slots;
    file.resize(base);
    for (size_t i = 0; i < source.sequences.size(); ++i) {
        const EventSequence& sequence = source.sequences[i];
        const size_t at = file.size();
        // Slots count from the end of the table, so the first holds 0, the same as an unused slot,
        // and the sequence count tells them apart. After a first sequence without events the
        // second slot holds 76.
        file.put32(kEventSequenceTableOffset + 4 * i, static_cast<uint32_t>(at - base));
        file.putText(at, sequence.name, kEventSequenceNameSize);
        file.put32(at + 64, static_cast<uint32_t>(sequence.valueA));
        file.put32(at + 68, static_cast<uint32_t>(sequence.valueB));
        file.put32(at + 72, static_cast<uint32_t>(sequence.events.size()));
        for (size_t e = 0; e < sequence.events.size(); ++e) {
            const EventSequenceEvent& event = sequence.events[e];
            // An event holds its frame at 0, name at 4, type at 68 and parameters at 72 and 76.
            // The parameters are bit patterns already, so the type plays no part in writing them.
            const size_t ev = at + kSequenceHeaderSize + e * kEventSequenceEventSize;
            file.put32(ev, static_cast<uint32_t>(event.frame));
            file.putText(ev + 4, event.name, kEventSequenceNameSize);
            file.put32(ev + 68, static_cast<uint32_t>(event.type));
            file.put32(ev + 72, event.param0);
            file.put32(ev + 76, event.param1);
        }
        // Sets the end of this sequence, which the next pass takes from file.size() as its start.
        file.resize(at + kSequenceHeaderSize + sequence.events.size() * kEventSequenceEventSize);
    }
    return file.take();
}

EventSequenceSource eventSequencesFromJson(const json& source) {
    if (!source.is_object()) throw std::invalid_argument("event sequences are a JSON object");
    EventSequenceSource result;
    result.version = integerOr<int32_t>(source, "version", 108);
    for (const json& entry : arrayOr(source, "sequences")) {
        EventSequence& sequence = result.sequences.emplace_back();
        sequence.name = textOf(entry, "name");
        sequence.valueA = integerOr<int32_t>(entry, "valueA", 0);
        sequence.valueB = integerOr<int32_t>(entry, "valueB", 0);
        for (const json& item : arrayOr(entry, "events")) {
            EventSequenceEvent& event = sequence.events.emplace_back();
            event.frame = integerOr<int32_t>(item, "frame", 0);
            event.name = textOf(item, "name");
            event.type = integerOr<int32_t>(item, "type", 0);
            const json& params = arrayOr(item, "params");
            // Also keeps the loop below inside the two-element pointer array.
            if (params.size() > 2) throw std::invalid_argument("an event has at most two parameters");
            uint32_t* words[2] = {&event.param0, &event.param1};
            for (size_t p = 0; p < params.size(); ++p) {
                // The type has been read above, so the order of keys in the JSON does not matter.
                // For the float type 1.5 is stored as 0x3FC00000; for others -1 is stored as
                // 0xFFFFFFFF and 1.5 is refused.
                if (event.type == kFloatParameterType) {
                    if (!params[p].is_number()) throw std::invalid_argument("a parameter must be a number");
                    *words[p] = std::bit_cast<uint32_t>(params[p].get<float>());
                } else {
                    *words[p] = static_cast<uint32_t>(integer<int32_t>(params[p], "a parameter"));
                }
            }
        }
    }
    return result;
}

}  // namespace datatool
