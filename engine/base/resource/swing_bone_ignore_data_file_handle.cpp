#include "base/resource/swing_bone_ignore_data_file_handle.h"

namespace {

using Handle = SwingBoneIgnoreDataFileHandle;

uint32_t loadWord(const uint8_t* at) {
    uint32_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

void swapWord(uint8_t* at) {
    const uint32_t word = __builtin_bswap32(loadWord(at));
    std::memcpy(at, &word, sizeof word);
}

void swapLong(uint8_t* at) {
    uint64_t value;
    std::memcpy(&value, at, sizeof value);
    value = __builtin_bswap64(value);
    std::memcpy(at, &value, sizeof value);
}

// Where the table and the word area are and how many words each record has, as the file states
// them in its own byte order; these values bound every later write, even when the areas overlap.
struct Geometry {
    uint64_t tableOffset = 0;
    uint64_t wordArea = 0;
    std::vector<uint32_t> counts;
};

// False unless the table and the walk over the word area both lie inside the file.
bool readGeometry(const uint8_t* bytes, uint64_t size, bool swapped, Geometry& geometry) {
    const auto word = [&](uint64_t at) {
        return swapped ? __builtin_bswap32(loadWord(bytes + at)) : loadWord(bytes + at);
    };
    const vesk::DataFileView file(bytes, size);
    geometry.tableOffset = word(Handle::kTableOffsetField);
    geometry.wordArea = word(Handle::kWordAreaField);
    const uint32_t count = word(Handle::kRecordCountField);
    if (!file.contains(geometry.tableOffset, uint64_t{count} * Handle::kRecordSize)) return false;
    geometry.counts.resize(count);
    uint64_t walk = geometry.wordArea;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t words = word(geometry.tableOffset + i * Handle::kRecordSize + Handle::kWordCountField);
        if (!file.contains(walk, uint64_t{words} * sizeof(uint32_t))) return false;
        walk += uint64_t{words} * sizeof(uint32_t);
        geometry.counts[i] = words;
    }
    return true;
}

// The other byte order, turned around in place: header words, record fields, then the word area
// walked from its start in record order.
void convert(uint8_t* bytes, const Geometry& geometry) {
    for (uint64_t at = 0; at < Handle::kHeaderSize; at += sizeof(uint32_t)) swapWord(bytes + at);
    for (size_t i = 0; i < geometry.counts.size(); ++i) {
        uint8_t* record = bytes + geometry.tableOffset + i * Handle::kRecordSize;
        swapWord(record + Handle::kWordCountField);
        swapLong(record + Handle::kWordsField);
        swapLong(record + Handle::kNameField);
    }
    uint8_t* words = bytes + geometry.wordArea;
    for (uint32_t count : geometry.counts) {
        for (uint32_t j = 0; j < count; ++j, words += sizeof(uint32_t)) swapWord(words);
    }
}

}  // namespace

bool SwingBoneIgnoreDataFileHandle::attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) {
    release();
    if (!bytes || size == 0 || !build(bytes.get(), size)) {
        release();
        return false;
    }
    bytes_ = std::move(bytes);
    size_ = size;
    return true;
}

bool SwingBoneIgnoreDataFileHandle::build(uint8_t* bytes, uint64_t size) {
    if (size < kHeaderSize) return false;
    const uint32_t magic = loadWord(bytes);
    if (magic != kByteOrderMagic && __builtin_bswap32(magic) != kByteOrderMagic) return false;
    Geometry geometry;
    if (!readGeometry(bytes, size, magic != kByteOrderMagic, geometry)) return false;
    if (magic != kByteOrderMagic) convert(bytes, geometry);
    const std::vector<uint32_t>& counts = geometry.counts;
    if (counts.empty()) return true;

    // From here the file is in native order; record fields are checked on the converted bytes.
    const vesk::DataFileView file(bytes, size);
    const uint64_t tableOffset = geometry.tableOffset;
    const uint64_t wordArea = geometry.wordArea;
    uint32_t nameAreaWord = 0;
    file.readU32(kNameAreaField, nameAreaWord);
    const uint64_t nameArea = nameAreaWord;
    if (nameArea > size) return false;
    for (size_t i = 0; i < counts.size(); ++i) {
        const uint64_t record = tableOffset + i * kRecordSize;
        uint32_t count = 0;
        int64_t words = 0, name = 0;
        file.readU32(record + kWordCountField, count);
        file.readI64(record + kWordsField, words);
        file.readI64(record + kNameField, name);
        if (words == vesk::kAbsentOffset
                ? count != 0
                : words < 0 || !file.contains(wordArea + static_cast<uint64_t>(words),
                                              uint64_t{count} * sizeof(uint32_t))) {
            return false;
        }
        if (name != vesk::kAbsentOffset && (name < 0 || static_cast<uint64_t>(name) >= size - nameArea))
            return false;
    }

    records_.resize(counts.size());
    for (size_t i = 0; i < counts.size(); ++i) {
        uint8_t* record = bytes + tableOffset + i * kRecordSize;
        vesk::relocateField(record + kWordsField, bytes + wordArea);
        vesk::relocateField(record + kNameField, bytes + nameArea);
        records_[i].count = loadWord(record + kWordCountField);
        records_[i].words = vesk::relocatedAddress(record + kWordsField);
        records_[i].name = vesk::relocatedString(record + kNameField);
    }
    // Names are tested on the final bytes, after the relocation has rewritten the table.
    const vesk::DataFileView relocated(bytes, size);
    for (uint32_t i = 0; i < records_.size(); ++i) {
        const char* name = records_[i].name;
        if (!name) continue;
        if (!relocated.holdsString(static_cast<uint64_t>(reinterpret_cast<const uint8_t*>(name) - bytes))) {
            return false;
        }
        names_.emplace(name, i);
    }
    return true;
}

void SwingBoneIgnoreDataFileHandle::release() {
    names_.clear();
    records_.clear();
    bytes_.reset();
    size_ = 0;
}

const SwingBoneIgnoreDataFileHandle::Record* SwingBoneIgnoreDataFileHandle::find(
    std::string_view name) const {
    const auto found = names_.find(name);
    return found == names_.end() ? nullptr : &records_[found->second];
}
