#pragma once
// "MHD": motion-head data. One file holds the headers of a character (named motion states with two
// animation lines, a length, a default fade and handler flags) and one text chunk: a Lua script, or
// a data table written as JSON.
//
// Every offset in the file is checked before use; a record or text reference outside the file, or a
// text without its terminating zero inside the file, fails the attach. A JSON table is kept parsed
// and handed to Lua through the C API, so data never becomes code.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/resource/resource_data.h"
#include "base/resource/resource_handle.h"
#include "fighter/motion/motion_line.h"

struct lua_State;

class CharacterMotHeadDataFileHandle : public vesk::ResourceData {
public:
    static constexpr std::size_t kFileHeaderSize = 28;
    static constexpr std::size_t kRecordTableOffsetField = 4;
    static constexpr std::size_t kRecordCountField = 16;
    static constexpr std::size_t kTextOffsetField = 20;
    static constexpr std::size_t kStringPoolOffsetField = 24;
    static constexpr std::size_t kRecordSize = 96;
    static constexpr std::size_t kLineEntrySize = 32;
    // A text reference with all bits set names no text.
    static constexpr uint64_t kNoText = ~uint64_t{0};
    // ESC "Lua": a precompiled chunk.
    static constexpr uint8_t kPrecompiledSignature[4] = {0x1B, 0x4C, 0x75, 0x61};

    // One header record, its text references turned into addresses inside the attached bytes.
    struct HeaderRecord {
        const char* name = nullptr;  // null = the record has no name
        CharacterMotHeadMotionLine::Entry lines[2];
        uint8_t hasEnterHandler = 0;
        uint8_t hasExitHandler = 0;
        uint8_t hasBothHandlers = 0;
        int64_t extra = -1;         // -1 = none
        uint16_t fixedLength = 0;   // 0 = the length comes from the lines
        uint16_t defaultBlend = 0;  // frames; used when a shift gives a negative blend
        // The script functions a state of this header calls, built once when the records are
        // indexed: the fighter's step calls them every frame and must not build names.
        std::string enterHandler;
        std::string tickHandler;
        std::string exitHandler;

        bool flagsEnterHandler() const { return hasEnterHandler != 0 || hasBothHandlers != 0; }
        bool flagsExitHandler() const { return hasExitHandler != 0 || hasBothHandlers != 0; }
        // The value a state takes on entry: -1 reads as 0.
        int64_t extraValue() const { return extra == -1 ? 0 : extra; }
    };

    struct HeaderEntry {
        int32_t index = -1;
        const HeaderRecord* record = nullptr;
    };

    CharacterMotHeadDataFileHandle();
    ~CharacterMotHeadDataFileHandle() override;

    // Keeps the bytes and indexes the records. False for empty data, a record table, text chunk or
    // text reference outside the data, or a JSON text that does not parse.
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) override;
    // Empties the headers and drops the bytes.
    void release() override;

    // The header of that name; the first record of a name wins. Null name or no such header: null.
    const HeaderEntry* findHeader(const char* name) const;
    const HeaderEntry* findHeader(std::string_view name) const;
    int32_t recordCount() const { return static_cast<int32_t>(records_.size()); }
    const HeaderRecord* record(int32_t index) const;

    // True when the text chunk was a JSON data table.
    bool isConverted() const { return converted_ != 0; }
    // The text chunk as stored (Lua source or a precompiled chunk); empty for a JSON table.
    std::string_view chunk() const;
    bool isPrecompiledChunk() const;
    // Pushes the JSON data table onto L, built through the C API: strings stay strings. Nothing is
    // pushed and false is returned when the chunk is not a JSON table. May raise a Lua memory error,
    // so call it only inside a protected call.
    bool pushTable(lua_State* L) const;

    const uint8_t* data() const { return bytes_.get(); }
    uint64_t size() const { return size_; }

    // How a JSON number is written into the table: an integer when it has no fractional part and
    // lies within the 64-bit range, else the value of its six-significant-digit form.
    struct Number {
        bool isInteger = false;
        int64_t integer = 0;
        double number = 0.0;
    };
    static Number convertNumber(double value);

private:
    struct JsonTable;

    bool attachBytes();
    bool indexRecords();
    bool readText(uint64_t offset, const char** out) const;

    std::shared_ptr<uint8_t[]> bytes_;
    uint64_t size_ = 0;
    uint64_t textBegin_ = 0;
    uint64_t textEnd_ = 0;
    std::unique_ptr<JsonTable> table_;
    std::vector<HeaderRecord> records_;
    // Looked up by views of names without building a string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::unordered_map<std::string, HeaderEntry, NameHash, std::equal_to<>> headers_;
    std::optional<HeaderEntry> unnamedHeader_;
    uint8_t converted_ = 0;
};

class CharacterMotHeadResourceHandle : public vesk::ResourceHandleBase<CharacterMotHeadDataFileHandle> {
public:
    using vesk::ResourceHandleBase<CharacterMotHeadDataFileHandle>::ResourceHandleBase;

    // The data file when the handle holds one that has loaded; else null.
    const CharacterMotHeadDataFileHandle* loaded() const {
        const CharacterMotHeadDataFileHandle* file = get();
        return file && file->getState() == vesk::ResourceData::kLoaded ? file : nullptr;
    }
};
