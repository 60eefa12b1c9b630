/*
 * Turns JSON records into the bytes of a container file, following a layout that is itself read
 * from JSON. recordContainerFromSource parses layout and options, builds the writer and hands it
 * the records one by one. The constructor checks the layout, add checks a record by a trial
 * encoding and keeps its JSON, and build encodes the kept JSON again for output. Fixed-size
 * records go straight to their place in the table, while strings collect in a second buffer that
 * is joined on after it. The header is filled in last, when offsets and counts are known.
 */
#include "tools/datatool/record_container_writer.h"

#include <limits>
#include <map>
#include <stdexcept>

#include "tools/datatool/record_bytes.h"

namespace datatool {
namespace {

using nlohmann::json;

// The map is built on the first call and shared from then on. A new type needs an entry here, a
// width in widthOf and a case in encode, which ends by refusing a type it does not list.
const std::map<std::string, RecordFieldType>& fieldTypeNames() {
    static const std::map<std::string, RecordFieldType> names = {
        {"string", RecordFieldType::kString}, {"u8", RecordFieldType::kU8},   {"i8", RecordFieldType::kI8},
        {"u16", RecordFieldType::kU16},       {"i16", RecordFieldType::kI16}, {"u32", RecordFieldType::kU32},
        {"i32", RecordFieldType::kI32},       {"f32", RecordFieldType::kF32}, {"i64", RecordFieldType::kI64},
    };
    return names;
}

size_t widthOf(RecordFieldType type) {
    switch (type) {
        case RecordFieldType::kU8:
        case RecordFieldType::kI8:
            return 1;
        case RecordFieldType::kU16:
        case RecordFieldType::kI16:
            return 2;
        case RecordFieldType::kU32:
        case RecordFieldType::kI32:
        case RecordFieldType::kF32:
            return 4;
        // A string takes 8 bytes because the record holds its 64-bit offset, not its text.
        case RecordFieldType::kString:
        case RecordFieldType::kI64:
            return 8;
    }
    return 0;
}

std::invalid_argument badValue(const RecordField& field, const json& value) {
    return std::invalid_argument("field \"" + field.key + "\" cannot hold " + value.dump());
}

// An integer value that fits [lowest, highest].
int64_t integerIn(const RecordField& field, const json& value, int64_t lowest, uint64_t highest) {
    // The JSON parser stores a number without a minus sign as unsigned, so this is the usual
    // branch. No caller passes a highest above the int64_t maximum, so a number that passes keeps
    // its value in the cast.
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > highest) throw badValue(field, value);
        return static_cast<int64_t>(number);
    }
    if (!value.is_number_integer()) throw badValue(field, value);
    const int64_t number = value.get<int64_t>();
    // JSON built in code can hold a non-negative number as signed, so both bounds are tested. The
    // sign test guards the cast: -1 as uint64_t would exceed the upper bound and be refused.
    if (number < lowest || (number >= 0 && static_cast<uint64_t>(number) > highest))
        throw badValue(field, value);
    return number;
}

// The 64-bit word a value stores in the record; strings go to the data area.
uint64_t encode(const RecordField& field, const json& value, RecordBytes* data) {
    switch (field.type) {
        case RecordFieldType::kString:
            if (value.is_null()) return static_cast<uint64_t>(kNoStringOffset);
            if (value.is_string()) {
                const std::string& text = value.get_ref<const std::string&>();
                if (text.find('\0') != std::string::npos) throw badValue(field, value);
                // The offset counts from the start of the data area: after "hit_a", 6 bytes with
                // its terminator, the next text gets 6. Without a buffer the value is checked and
                // the 0 has no use.
                return data ? data->appendString(text) : 0;
            }
            if (value.is_object() && value.size() == 1 && value.contains("offset")) {
                return static_cast<uint64_t>(integerIn(field, value["offset"],
                                                       std::numeric_limits<int64_t>::lowest(),
                                                       std::numeric_limits<int64_t>::max()));
            }
            throw badValue(field, value);
        case RecordFieldType::kF32:
            if (!value.is_number()) throw badValue(field, value);
            // The bit pattern fills the low 32 bits, so 1.0 becomes 0x3F800000 and is written like
            // an integer of that width.
            return std::bit_cast<uint32_t>(value.get<float>());
        case RecordFieldType::kU8:
            return static_cast<uint64_t>(integerIn(field, value, 0, 0xFF));
        case RecordFieldType::kI8:
            // The cast to the unsigned type of the same width drops the sign extension: -2 becomes
            // 0xFE with the upper bits of the word clear.
            return static_cast<uint8_t>(integerIn(field, value, -0x80, 0x7F));
        case RecordFieldType::kU16:
            return static_cast<uint64_t>(integerIn(field, value, 0, 0xFFFF));
        case RecordFieldType::kI16:
            return static_cast<uint16_t>(integerIn(field, value, -0x8000, 0x7FFF));
        case RecordFieldType::kU32:
            return static_cast<uint64_t>(integerIn(field, value, 0, 0xFFFFFFFFu));
        case RecordFieldType::kI32:
            return static_cast<uint32_t>(integerIn(field, value, std::numeric_limits<int32_t>::lowest(),
                                                   std::numeric_limits<int32_t>::max()));
        case RecordFieldType::kI64:
            return static_cast<uint64_t>(integerIn(field, value, std::numeric_limits<int64_t>::lowest(),
                                                   std::numeric_limits<int64_t>::max()));
    }
    throw badValue(field, value);
}

// The width alone decides the write, since encode has already reduced the value to bits.
void put(RecordBytes& file, size_t at, RecordFieldType type, uint64_t word) {
    switch (widthOf(type)) {
        case 1:
            file.put8(at, static_cast<uint8_t>(word));
            break;
        case 2:
            file.put16(at, static_cast<uint16_t>(word));
            break;
        case 4:
            file.put32(at, static_cast<uint32_t>(word));
            break;
        default:
            file.put64(at, word);
            break;
    }
}

// The values of a field: one, or an array of at most its count.
std::vector<json> valuesOf(const RecordField& field, const json& value) {
    // The value passes as it is, so [5] for a single u8 stays an array and is refused by encode.
    if (field.count == 1) return {value};
    if (!value.is_array() || value.size() > field.count) throw badValue(field, value);
    return std::vector<json>(value.begin(), value.end());
}

const RecordField* findField(const RecordLayoutSpec& layout, const std::string& key) {
    for (const RecordField& field : layout.fields) {
        if (field.key == key) return &field;
    }
    return nullptr;
}

template <class T>
T numberOr(const json& object, const char* key, T fallback) {
    if (!object.contains(key)) return fallback;
    const json& value = object[key];
    if (!value.is_number_integer())
        throw std::invalid_argument(std::string("\"") + key + "\" must be an integer");
    const int64_t number = value.get<int64_t>();
    // For an unsigned T the first test catches a negative number before the cast in the second
    // could make it a large positive one.
    if (number < static_cast<int64_t>(std::numeric_limits<T>::lowest()) ||
        static_cast<uint64_t>(number) > std::numeric_limits<T>::max()) {
        throw std::invalid_argument(std::string("\"") + key + "\" is out of range");
    }
    return static_cast<T>(number);
}

}  // namespace

RecordContainerWriter::RecordContainerWriter(RecordLayoutSpec layout, RecordContainerOptions options)
    : layout_(std::move(layout)), options_(std::move(options)) {
    if (layout_.recordSize == 0) throw std::invalid_argument("a record needs a size");
    for (const RecordField& field : layout_.fields) {
        // The sum is taken in 64 bits, as count times width could wrap in 32. The end is
        // exclusive: four strings from offset 16 end at 48 and fit a record of 48 bytes.
        const uint64_t end = field.offset + uint64_t{field.count} * widthOf(field.type);
        if (field.count == 0 || end > layout_.recordSize) {
            throw std::invalid_argument("field \"" + field.key + "\" does not fit a record of " +
                                        std::to_string(layout_.recordSize) + " bytes");
        }
    }
}

RecordContainerWriter& RecordContainerWriter::add(const json& record) {
    if (!record.is_object()) throw std::invalid_argument("a record is a JSON object");
    for (const auto& [key, value] : record.items()) {
        const RecordField* field = findField(layout_, key);
        if (!field) throw std::invalid_argument("no field \"" + key + "\" in the layout");
        // The null buffer makes this a check without output. An exception leaves before push_back,
        // so a refused record does not change the writer.
        for (const json& element : valuesOf(*field, value)) encode(*field, element, nullptr);
    }
    records_.push_back(record);
    return *this;
}

std::vector<uint8_t> RecordContainerWriter::build() const {
    const size_t tableOffset = kContainerHeaderSize;
    RecordBytes file;
    // The new bytes are zero, which is how missing numbers get their value. Three records of 10
    // bytes end the table at 24 + 30 = 54, and the alignment moves the data area to 56.
    file.resize(tableOffset + records_.size() * layout_.recordSize);
    file.alignTo(8);
    const size_t dataOffset = file.size();

    RecordBytes data;
    for (size_t i = 0; i < records_.size(); ++i) {
        const size_t record = tableOffset + i * layout_.recordSize;
        // Walking the layout instead of the record also reaches the fields that the record leaves
        // out.
        for (const RecordField& field : layout_.fields) {
            const size_t width = widthOf(field.type);
            const json* given = records_[i].contains(field.key) ? &records_[i][field.key] : nullptr;
            // A missing key gives an empty list, so the loop below handles it like an array that
            // is too short.
            const std::vector<json> values = given ? valuesOf(field, *given) : std::vector<json>{};
            for (uint32_t n = 0; n < field.count; ++n) {
                const size_t at = record + field.offset + n * width;
                if (n < values.size()) {
                    put(file, at, field.type, encode(field, values[n], &data));
                } else if (field.type == RecordFieldType::kString) {
                    // A missing string needs this write because the zero already there would point
                    // at the first text of the data area.
                    file.put64(at, static_cast<uint64_t>(kNoStringOffset));
                }
            }
        }
    }
    // The table writes stay inside the space reserved above, so the file still ends at dataOffset
    // and the data lands where the header will say.
    file.append(data.bytes());

    const RecordContainerFaults& faults = options_.faults;
    file.put32(0, options_.fileWord);
    // A fault replaces the stored number only; the table itself stays where it is. The same holds
    // for the count and the data offset below.
    file.put32(kContainerTableOffsetField, faults.tableOffset.value_or(static_cast<uint32_t>(tableOffset)));
    file.put32(kContainerVersionField, options_.version);
    file.put32(kContainerWord12Field, options_.word12);
    file.put32(kContainerRecordCountField,
               faults.recordCount.value_or(static_cast<uint32_t>(records_.size())));
    file.put32(kContainerDataOffsetField, faults.dataOffset.value_or(static_cast<uint32_t>(dataOffset)));
    std::vector<uint8_t> bytes = file.take();
    // The cut comes last so that it applies to the finished file, header included. A length at or
    // above the file's size changes nothing.
    if (faults.truncateTo && *faults.truncateTo < bytes.size()) bytes.resize(*faults.truncateTo);
    return bytes;
}

RecordLayoutSpec recordLayoutFromJson(const json& layout) {
    if (!layout.is_object() || !layout.contains("fields") || !layout["fields"].is_array()) {
        throw std::invalid_argument("a layout has \"recordSize\" and an array of \"fields\"");
    }
    RecordLayoutSpec spec;
    // A missing size becomes 0 here and is refused later by the writer's constructor.
    spec.recordSize = numberOr<uint32_t>(layout, "recordSize", 0);
    for (const json& entry : layout["fields"]) {
        if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() ||
            !entry.contains("type") || !entry["type"].is_string()) {
            throw std::invalid_argument("a field has a \"key\", a \"type\" and an \"offset\": " +
                                        entry.dump());
        }
        const auto type = fieldTypeNames().find(entry["type"].get<std::string>());
        if (type == fieldTypeNames().end())
            throw std::invalid_argument("unknown field type in " + entry.dump());
        RecordField& field = spec.fields.emplace_back();
        field.key = entry["key"].get<std::string>();
        field.type = type->second;
        field.offset = numberOr<uint32_t>(entry, "offset", 0);
        field.count = numberOr<uint32_t>(entry, "count", 1);
    }
    return spec;
}

RecordContainerWriter recordContainerFromSource(const json& source) {
    if (!source.is_object() || !source.contains("layout"))
        throw std::invalid_argument("a container needs a \"layout\"");
    RecordContainerOptions options;
    options.fileWord = numberOr<uint32_t>(source, "fileWord", 0);
    options.version = numberOr<uint32_t>(source, "version", 0);
    options.word12 = numberOr<uint32_t>(source, "word12", 0);
    if (source.contains("faults")) {
        const json& faults = source["faults"];
        // The key is tested first because an absent fault must leave the optional empty, while an
        // explicit 0 is a number to write.
        if (faults.contains("tableOffset"))
            options.faults.tableOffset = numberOr<uint32_t>(faults, "tableOffset", 0);
        if (faults.contains("recordCount"))
            options.faults.recordCount = numberOr<uint32_t>(faults, "recordCount", 0);
        if (faults.contains("dataOffset"))
            options.faults.dataOffset = numberOr<uint32_t>(faults, "dataOffset", 0);
        if (faults.contains("truncateTo"))
            options.faults.truncateTo = numberOr<uint32_t>(faults, "truncateTo", 0);
    }
    RecordContainerWriter writer(recordLayoutFromJson(source["layout"]), options);
    // Records are optional; without them build gives just the 24-byte header.
    if (source.contains("records")) {
        if (!source["records"].is_array()) throw std::invalid_argument("\"records\" is an array");
        for (const json& record : source["records"]) writer.add(record);
    }
    return writer;
}

}  // namespace datatool
