/*
 * Reads a fighter's motion-head data: checks its offsets, indexes its header records and decides
 * whether its text section is a Lua script or a JSON table. attach drives this and empties the
 * handle again if a step refuses the data. Records point at names inside bytes_, and header
 * entries point at records, so all of them last only until release or the next attach. Afterwards
 * converted_ selects the way out: chunk() hands over the script, or pushTable builds the parsed
 * table on a Lua stack.
 */
#include "fighter/motion/motion_head_data.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <lua.hpp>

#include "base/byte_view.h"
#include "base/json_text.h"
#include "fighter/motion/script_engine.h"

struct CharacterMotHeadDataFileHandle::JsonTable {
    picojson::value value;
};

namespace {

using Handle = CharacterMotHeadDataFileHandle;

constexpr const char* kEnterPrefix = "hdrOnEnter_";
constexpr const char* kTickPrefix = "hdrOnTick_";
constexpr const char* kExitPrefix = "hdrOnExit_";

// A header without its own enter or exit handler calls the common one.
void setHandlerNames(Handle::HeaderRecord& record) {
    using Engine = CharacterMotHead::ScriptEngine;
    // A missing name and an empty one are treated alike: both get the common enter and exit
    // handlers. The tick handler has no common fallback. A header "walk" that flags an enter
    // handler gets "hdrOnEnter_walk".
    const std::string name = record.name ? record.name : "";
    const bool named = !name.empty();
    record.enterHandler = named && record.flagsEnterHandler() ? kEnterPrefix + name : Engine::kCommonEnter;
    record.tickHandler = kTickPrefix + name;
    record.exitHandler = named && record.flagsExitHandler() ? kExitPrefix + name : Engine::kCommonExit;
}

// Offsets inside a header record and a line entry.
constexpr uint64_t kNameField = 0;
// Where the two line entries start in a record; the kLine offsets below count from there. The
// weight of the second line is at 40 + 20 = 60 bytes into the record.
constexpr uint64_t kLineField[2] = {8, 40};
constexpr uint64_t kEnterFlagField = 72;
constexpr uint64_t kExitFlagField = 73;
constexpr uint64_t kBothFlagField = 75;
constexpr uint64_t kExtraField = 80;
constexpr uint64_t kFixedLengthField = 88;
constexpr uint64_t kDefaultBlendField = 90;
constexpr uint64_t kLineMotionField = 0;
constexpr uint64_t kLineStartField = 8;
constexpr uint64_t kLineEndField = 12;
constexpr uint64_t kLineSpeedField = 16;
constexpr uint64_t kLineWeightField = 20;
constexpr uint64_t kLineFlagsField = 24;

// 2^63: the first double beyond the 64-bit integers.
constexpr double kInt64Limit = 9223372036854775808.0;

// A float of the data; a value that is not finite reads as 0, so no frame of a state becomes NaN.
float readFloat(const BattleCore::ByteView& view, uint64_t offset) {
    float value = 0.0f;
    view.read(offset, value);
    return std::isfinite(value) ? value : 0.0f;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The chunk holds JSON when it starts the way a JSON value starts and no Lua chunk can: a brace,
// a bracket, a quote, a digit or a negative number, or it is a bare JSON literal.
bool looksLikeJson(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && (isSpace(text.back()) || text.back() == '\0')) text.remove_suffix(1);
    if (text.empty()) return false;
    const char c = text.front();
    if (c == '{' || c == '[' || c == '"' || (c >= '0' && c <= '9')) return true;
    // The minus needs a digit after it because a Lua script may open with a "--" comment.
    if (c == '-' && text.size() > 1 && text[1] >= '0' && text[1] <= '9') return true;
    // Compares the whole trimmed text, since a script may begin with an identifier such as
    // nullValue.
    return text == "true" || text == "false" || text == "null";
}

bool isBlank(std::string_view text) {
    for (char c : text) {
        // Zero bytes count as blank, so a section holding only padding is refused as a script.
        if (!isSpace(c) && c != '\0') return false;
    }
    return true;
}

// Builds value on L's stack. Holds no C++ object that a Lua error could skip: only references and
// iterators of the parsed tree. picojson limits the nesting, so the recursion is bounded.
void pushJson(lua_State* L, const picojson::value& value) {
    // Asked again at each nesting level: an object holds its table, a key and a value on the stack
    // at once, and the recursion adds to that.
    if (!lua_checkstack(L, 4)) luaL_error(L, "data table nested too deeply");
    if (value.is<picojson::null>()) {
        lua_pushnil(L);
    } else if (value.is<bool>()) {
        lua_pushboolean(L, value.get<bool>() ? 1 : 0);
    } else if (value.is<double>()) {
        const Handle::Number number = Handle::convertNumber(value.get<double>());
        if (number.isInteger) {
            lua_pushinteger(L, static_cast<lua_Integer>(number.integer));
        } else {
            lua_pushnumber(L, static_cast<lua_Number>(number.number));
        }
    } else if (value.is<std::string>()) {
        const std::string& text = value.get<std::string>();
        // Pushed with its length, so zero bytes inside the text survive.
        lua_pushlstring(L, text.data(), text.size());
    } else if (value.is<picojson::array>()) {
        const picojson::array& array = value.get<picojson::array>();
        // The size is only a hint. Capping it at 2^20 keeps the cast to int in range, and larger
        // arrays grow as they fill.
        lua_createtable(L, static_cast<int>(std::min<size_t>(array.size(), 1u << 20)), 0);
        lua_Integer index = 0;
        for (const picojson::value& element : array) {
            // Counts before the null test so that later elements keep their positions: [5, null,
            // 7] sets indices 1 and 3.
            ++index;
            if (element.is<picojson::null>()) continue;  // a nil element leaves a hole, as in a constructor
            pushJson(L, element);
            lua_rawseti(L, -2, index);
        }
    } else if (value.is<picojson::object>()) {
        const picojson::object& object = value.get<picojson::object>();
        lua_createtable(L, 0, static_cast<int>(std::min<size_t>(object.size(), 1u << 20)));
        for (const auto& member : object) {
            if (member.second.is<picojson::null>()) continue;
            lua_pushlstring(L, member.first.data(), member.first.size());
            pushJson(L, member.second);
            // The table lies below the key and the value, hence -3; the call pops both and leaves
            // the table on top for the next member.
            lua_rawset(L, -3);
        }
    } else {
        lua_pushnil(L);
    }
}

}  // namespace

// Constructor and destructor are defined here, where JsonTable is a complete type, because
// destroying table_ needs its definition.
CharacterMotHeadDataFileHandle::CharacterMotHeadDataFileHandle() = default;
CharacterMotHeadDataFileHandle::~CharacterMotHeadDataFileHandle() = default;

CharacterMotHeadDataFileHandle::Number CharacterMotHeadDataFileHandle::convertNumber(double value) {
    Number number;
    // The range test must precede the cast, which is undefined for values outside int64_t. The
    // upper bound is exclusive because 2^63 itself does not fit, while -2^63 does. So 3.0 becomes
    // the integer 3, and 0.1234567 goes through the text below and becomes 0.123457.
    if (std::isfinite(value) && std::trunc(value) == value && value >= -kInt64Limit && value < kInt64Limit) {
        number.isInteger = true;
        number.integer = static_cast<int64_t>(value);
        return number;
    }
    // The six significant digits of a default-formatted stream.
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    number.number = std::strtod(text, nullptr);
    return number;
}

bool CharacterMotHeadDataFileHandle::attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) {
    // Comes before the checks, so even a null or empty input drops the data held earlier.
    release();
    if (!bytes || size == 0) return false;
    bytes_ = std::move(bytes);
    size_ = size;
    // A refused file leaves nothing to look up.
    if (!attachBytes()) {
        release();
        return false;
    }
    return true;
}

bool CharacterMotHeadDataFileHandle::attachBytes() {
    const BattleCore::ByteView view(bytes_.get(), size_);
    uint32_t textOffset = 0;
    uint32_t poolOffset = 0;
    if (!view.readU32(kTextOffsetField, textOffset) || !view.readU32(kStringPoolOffsetField, poolOffset))
        return false;
    // Equal offsets pass here as an empty text section, which the blank test refuses later. With
    // text at 64, pool at 200 and size 260, the chunk has 136 bytes and the pool 60.
    if (textOffset > poolOffset || poolOffset > size_) return false;
    textBegin_ = textOffset;
    textEnd_ = poolOffset;
    // Needs textEnd_ set already: readText uses it as the start of the string pool.
    if (!indexRecords()) return false;

    const std::string_view text = chunk();
    if (isPrecompiledChunk() || !looksLikeJson(text)) {
        // A script: blank text is no script at all.
        return !isBlank(text);
    }

    auto table = std::make_unique<JsonTable>();
    // parseJson returns an error text, empty on success. Parsing at attach time means malformed
    // JSON refuses the data here and not when a script asks for the table.
    if (!BattleCore::parseJson(text.data(), text.size(), table->value).empty()) return false;
    table_ = std::move(table);
    // From here on chunk() is empty and isPrecompiledChunk() false, so the JSON text is not
    // offered as a script.
    converted_ = 1;
    return true;
}

bool CharacterMotHeadDataFileHandle::indexRecords() {
    const BattleCore::ByteView view(bytes_.get(), size_);
    uint32_t tableOffset = 0;
    int32_t count = 0;
    if (!view.readU32(kRecordTableOffsetField, tableOffset) || !view.read(kRecordCountField, count))
        return false;
    // Data without records is accepted; header lookups then find nothing.
    if (count <= 0) return true;
    // The product is taken in 64 bits, so a large count cannot wrap and pass. This one check
    // covers the whole table before any memory is reserved for it.
    if (!view.contains(tableOffset, static_cast<uint64_t>(count) * kRecordSize)) return false;

    // Sized once up front: the header entries made below keep pointers into records_, which a
    // later growth would invalidate.
    records_.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const uint64_t base = tableOffset + static_cast<uint64_t>(i) * kRecordSize;
        HeaderRecord& record = records_[static_cast<size_t>(i)];
        uint64_t reference = 0;
        view.read(base + kNameField, reference);
        if (!readText(reference, &record.name)) return false;
        for (int line = 0; line < 2; ++line) {
            const uint64_t entry = base + kLineField[line];
            CharacterMotHeadMotionLine::Entry& out = record.lines[line];
            view.read(entry + kLineMotionField, reference);
            if (!readText(reference, &out.motion)) return false;
            out.start = readFloat(view, entry + kLineStartField);
            out.end = readFloat(view, entry + kLineEndField);
            out.speed = readFloat(view, entry + kLineSpeedField);
            out.weight = readFloat(view, entry + kLineWeightField);
            view.read(entry + kLineFlagsField, out.flags);
        }
        view.read(base + kEnterFlagField, record.hasEnterHandler);
        view.read(base + kExitFlagField, record.hasExitHandler);
        view.read(base + kBothFlagField, record.hasBothHandlers);
        view.read(base + kExtraField, record.extra);
        view.readU16(base + kFixedLengthField, record.fixedLength);
        view.readU16(base + kDefaultBlendField, record.defaultBlend);
        // Runs after the reads above because the handler names are built from the record's name
        // and flags.
        setHandlerNames(record);
    }
    // The first record of a name wins.
    for (int32_t i = 0; i < count; ++i) {
        const HeaderRecord& record = records_[static_cast<size_t>(i)];
        const HeaderEntry entry{i, &record};
        if (record.name) {
            // try_emplace leaves an existing key alone: if records 2 and 5 share a name, lookups
            // give index 2. An empty name is still a key here; only a record without a name text
            // goes to unnamedHeader_.
            headers_.try_emplace(record.name, entry);
        } else if (!unnamedHeader_) {
            unnamedHeader_ = entry;
        }
    }
    return true;
}

// A reference is an offset from the string pool to a zero-terminated text that must end inside the
// data. All bits set names no text.
bool CharacterMotHeadDataFileHandle::readText(uint64_t offset, const char** out) const {
    *out = nullptr;
    if (offset == kNoText) return true;
    // Cannot underflow, because attachBytes refused a pool offset beyond size_. Comparing before
    // adding also keeps a huge offset from wrapping around.
    if (offset >= size_ - textEnd_) return false;
    const uint64_t start = textEnd_ + offset;
    const void* end = std::memchr(bytes_.get() + start, 0, size_ - start);
    if (!end) return false;
    *out = reinterpret_cast<const char*>(bytes_.get() + start);
    return true;
}

void CharacterMotHeadDataFileHandle::release() {
    // Clears in order of dependence: entries point into records_, whose names point into bytes_.
    headers_.clear();
    unnamedHeader_.reset();
    records_.clear();
    table_.reset();
    converted_ = 0;
    textBegin_ = textEnd_ = 0;
    bytes_.reset();
    size_ = 0;
}

const CharacterMotHeadDataFileHandle::HeaderEntry* CharacterMotHeadDataFileHandle::findHeader(
    const char* name) const {
    // A null name finds nothing; it does not stand for the unnamed header.
    if (!name) return nullptr;
    return findHeader(std::string_view(name));
}

const CharacterMotHeadDataFileHandle::HeaderEntry* CharacterMotHeadDataFileHandle::findHeader(
    std::string_view name) const {
    // Names compare as zero-terminated texts.
    const size_t end = name.find('\0');
    // Cuts at the first zero byte, so a view over "run\0x" finds "run".
    if (end != std::string_view::npos) name = name.substr(0, end);
    const auto found = headers_.find(name);
    return found == headers_.end() ? nullptr : &found->second;
}

const CharacterMotHeadDataFileHandle::HeaderRecord* CharacterMotHeadDataFileHandle::record(
    int32_t index) const {
    // Also answers null for -1, the header index of a state without a header.
    if (index < 0 || static_cast<size_t>(index) >= records_.size()) return nullptr;
    return &records_[static_cast<size_t>(index)];
}

std::string_view CharacterMotHeadDataFileHandle::chunk() const {
    if (!bytes_ || converted_) return {};
    return {reinterpret_cast<const char*>(bytes_.get() + textBegin_),
            static_cast<size_t>(textEnd_ - textBegin_)};
}

bool CharacterMotHeadDataFileHandle::isPrecompiledChunk() const {
    // The length test comes first so that memcmp stays inside the text section.
    if (!bytes_ || converted_ || textEnd_ - textBegin_ < sizeof kPrecompiledSignature) return false;
    return std::memcmp(bytes_.get() + textBegin_, kPrecompiledSignature, sizeof kPrecompiledSignature) == 0;
}

bool CharacterMotHeadDataFileHandle::pushTable(lua_State* L) const {
    if (!converted_ || !table_) return false;
    // Leaves one value on the stack, nil if the whole text is null. pushJson can raise a Lua
    // error, so callers need a protected call; the false return above leaves the stack as it was.
    pushJson(L, table_->value);
    return true;
}
