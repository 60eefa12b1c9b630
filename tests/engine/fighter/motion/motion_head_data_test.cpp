// Motion-head data ("MHD"): the header index over the relocated records, the checks that keep every
// reference inside the file, and the JSON form that becomes a Lua table without becoming code.
#include "fighter/motion/motion_head_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <lua.hpp>
#include <span>
#include <string>
#include <vector>

#include "base/resource/resource_list.h"
#include "base/resource/resource_manager.h"
#include "base/resource/type_codes.h"
#include "battle/data_file_factories.h"
#include "fake_loader.h"
#include "motion_head_fixture.h"
#include "tools/datatool/pack_writer.h"

namespace {

using datatool::MhdHandlers;
using datatool::MhdHeader;
using datatool::MhdSource;
using Handle = CharacterMotHeadDataFileHandle;
using motion_test::attachBytes;

// Builds the four records that the tests share. Their order matters: index 0 is "idle", 1 repeats
// that name, 2 has no name and 3 is "walk". The lookups check these indexes, and the damage cases
// edit headers[0] and the second line of headers[3], so a new record belongs at the end, with the
// expected counts raised.
MhdSource sampleSource() {
    MhdSource source;
    source.text = "script = {}";
    MhdHeader idle = motion_test::header("idle", MhdHandlers::kEnter, 30);
    idle.lines[0].motion = "base/idle";
    idle.lines[0].start = 1.0f;
    idle.lines[0].end = -1.0f;
    idle.lines[0].speed = 2.0f;
    idle.lines[0].weight = 0.5f;
    idle.lines[0].flags = 5;
    idle.extra = 7;
    idle.blend = 6;
    // Length 99 against the first record's 30 shows which of the two "idle" records a lookup
    // returned.
    MhdHeader again = motion_test::header("idle", MhdHandlers::kNone, 99);
    MhdHeader unnamed = motion_test::header("x", MhdHandlers::kExit, 1);
    // Without a name the record can be reached by its index but not through findHeader.
    unnamed.name.reset();
    MhdHeader walk = motion_test::header("walk", MhdHandlers::kBoth, 0);
    walk.lines[1].motion = "walk";
    source.headers = {idle, again, unnamed, walk};
    return source;
}

TEST(MotionHeadData, IndexesTheRecordsByNameFirstRecordWinning) {
    const auto file = attachBytes(datatool::writeMotionHead(sampleSource()));
    ASSERT_EQ(file->getState(), vesk::ResourceData::kLoaded);
    // The count takes in the repeated and the unnamed record, so it can be larger than the number
    // of names that can be found.
    EXPECT_EQ(file->recordCount(), 4);
    EXPECT_FALSE(file->isConverted());
    EXPECT_EQ(file->chunk(), "script = {}");

    const Handle::HeaderEntry* idle = file->findHeader("idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->index, 0);
    const Handle::HeaderRecord& record = *idle->record;
    EXPECT_STREQ(record.name, "idle");
    EXPECT_STREQ(record.lines[0].motion, "base/idle");
    EXPECT_EQ(record.lines[0].start, 1.0f);
    EXPECT_EQ(record.lines[0].end, -1.0f);
    EXPECT_EQ(record.lines[0].speed, 2.0f);
    EXPECT_EQ(record.lines[0].weight, 0.5f);
    EXPECT_EQ(record.lines[0].flags, 5);
    // A line with no motion text reads as a null pointer, not as an empty string.
    EXPECT_EQ(record.lines[1].motion, nullptr);
    EXPECT_TRUE(record.flagsEnterHandler());
    EXPECT_FALSE(record.flagsExitHandler());
    EXPECT_EQ(record.extraValue(), 7);
    EXPECT_EQ(record.fixedLength, 30);
    EXPECT_EQ(record.defaultBlend, 6);

    const Handle::HeaderEntry* walk = file->findHeader(std::string_view("walk"));
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->index, 3);
    EXPECT_TRUE(walk->record->flagsEnterHandler());
    EXPECT_TRUE(walk->record->flagsExitHandler());
    EXPECT_EQ(walk->record->extraValue(), 0);  // -1 reads as 0
    EXPECT_EQ(file->record(2)->name, nullptr);
    EXPECT_TRUE(file->record(2)->flagsExitHandler());
    EXPECT_EQ(file->findHeader("missing"), nullptr);
    EXPECT_EQ(file->findHeader(static_cast<const char*>(nullptr)), nullptr);
    // Valid indexes run from 0 to 3, so 4 is the first one past the end.
    EXPECT_EQ(file->record(4), nullptr);
    EXPECT_EQ(file->record(-1), nullptr);

    // Release empties the handle.
    const_cast<Handle&>(*file).release();
    // The handle object can still be asked after release: lookups give null, the count is 0 and
    // the chunk is empty.
    EXPECT_EQ(file->findHeader("idle"), nullptr);
    EXPECT_EQ(file->recordCount(), 0);
    EXPECT_TRUE(file->chunk().empty());
}

TEST(MotionHeadData, ANegativeRecordCountMeansNoRecords) {
    MhdSource source = sampleSource();
    // The source still holds its four headers; only the stored count is overridden, and the file
    // loads with none of them visible.
    source.recordCount = -3;
    const auto file = attachBytes(datatool::writeMotionHead(source));
    EXPECT_EQ(file->getState(), vesk::ResourceData::kLoaded);
    EXPECT_EQ(file->recordCount(), 0);
}

// Every reference the file makes must stay inside it.
TEST(MotionHeadData, DamagedFilesFailToAttach) {
    // The undamaged bytes supply the size for the "name at the very end" case, whose offset is the
    // first one past the last byte. That lambda captures them by reference, so they must outlive
    // the case list.
    const std::vector<uint8_t> good = datatool::writeMotionHead(sampleSource());
    struct Case {
        const char* what;
        std::function<void(MhdSource&)> damage;
    };
    // Each entry changes one aspect of the source before it is written. The table offset
    // 0xFFFFFF00 lies 256 below 2^32, so a bounds check that added 256 or more to it in 32 bits
    // would wrap to a small number and pass. The terminator case writes the source once to learn
    // its size, then cuts off the last byte. 1e999 is valid JSON syntax but overflows a double.
    const std::vector<Case> cases = {
        {"shorter than its header", [](MhdSource& s) { s.truncateTo = 20; }},
        {"more records than the file holds", [](MhdSource& s) { s.recordCount = 9; }},
        {"record table past the end", [](MhdSource& s) { s.recordTableOffset = 0xFFFFFF00u; }},
        {"text chunk ending before it starts",
         [](MhdSource& s) { s.textOffset = 40, s.stringPoolOffset = 30; }},
        {"string pool past the end", [](MhdSource& s) { s.stringPoolOffset = 100000; }},
        {"name past the end", [](MhdSource& s) { s.headers[0].rawNameOffset = 5000; }},
        {"name at the very end",
         [&good](MhdSource& s) { s.headers[0].rawNameOffset = static_cast<int64_t>(good.size()); }},
        {"motion past the end", [](MhdSource& s) { s.headers[3].lines[1].rawMotionOffset = 1ll << 40; }},
        {"name without its terminator",
         [](MhdSource& s) { s.truncateTo = datatool::writeMotionHead(s).size() - 1; }},
        {"blank text chunk", [](MhdSource& s) { s.text = " \n\t"; }},
        {"no text chunk", [](MhdSource& s) { s.text.clear(); }},
        {"JSON with a syntax error", [](MhdSource& s) { s.text = R"({"a": [1, 2})"; }},
        {"JSON number beyond the doubles", [](MhdSource& s) { s.text = "[1e999]"; }},
        {"JSON nested too deeply",
         [](MhdSource& s) { s.text = std::string(500, '[') + std::string(500, ']'); }},
    };
    for (const Case& c : cases) {
        // A fresh source for each case keeps one case's damage from adding to the next.
        MhdSource source = sampleSource();
        c.damage(source);
        const auto file = attachBytes(datatool::writeMotionHead(source));
        EXPECT_EQ(file->getState(), vesk::ResourceData::kFailed) << c.what;
        // A failed attach must not leave a partly built index behind, even where the damage lies
        // in the text chunk and the records themselves are sound.
        EXPECT_EQ(file->findHeader("idle"), nullptr) << c.what;
    }
    // Null data with a size and real data with size 0 are both refused.
    EXPECT_FALSE(Handle().attach(nullptr, 100));
    EXPECT_FALSE(Handle().attach(std::shared_ptr<uint8_t[]>(new uint8_t[1]), 0));
}

TEST(MotionHeadData, APrecompiledChunkIsKeptUnconverted) {
    MhdSource source = sampleSource();
    // The escape byte followed by "Lua" is the signature that opens a precompiled Lua chunk. The
    // explicit length counts every byte: 1 + 3 + 1 + 9 = 14.
    source.text = std::string("\x1bLua\x53 anything", 14);
    const auto file = attachBytes(datatool::writeMotionHead(source));
    ASSERT_EQ(file->getState(), vesk::ResourceData::kLoaded);
    EXPECT_FALSE(file->isConverted());
    EXPECT_TRUE(file->isPrecompiledChunk());
    EXPECT_EQ(file->chunk(), source.text);
    lua_State* L = luaL_newstate();
    EXPECT_FALSE(file->pushTable(L));
    // A refused push must leave the stack as it found it.
    EXPECT_EQ(lua_gettop(L), 0);
    lua_close(L);
}

// The table the JSON form describes, read back in a plain Lua state.
class JsonTableTest : public ::testing::Test {
protected:
    // The standard libraries are needed because value() calls math.type, type and tostring.
    JsonTableTest() : L(luaL_newstate()) { luaL_openlibs(L); }
    ~JsonTableTest() override { lua_close(L); }

    // Attaches the JSON text and stores its table as the global t.
    void push(const std::string& json) {
        MhdSource source;
        source.text = json;
        file = attachBytes(datatool::writeMotionHead(source));
        ASSERT_EQ(file->getState(), vesk::ResourceData::kLoaded) << json;
        ASSERT_TRUE(file->isConverted());
        EXPECT_TRUE(file->chunk().empty());
        // The table is built inside a C function run by lua_pcall, so a Lua error raised on the
        // way comes back as a status instead of ending the process through the panic handler.
        lua_pushcfunction(L, [](lua_State* state) -> int {
            static_cast<const Handle*>(lua_touserdata(state, 1))->pushTable(state);
            lua_setglobal(state, "t");
            return 0;
        });
        // Light userdata is a bare pointer that Lua does not own; the file member keeps the handle
        // alive during the call.
        lua_pushlightuserdata(L, const_cast<Handle*>(file.get()));
        ASSERT_EQ(lua_pcall(L, 1, 0, 0), LUA_OK);
    }
    // The value of a Lua expression over t as "type:text".
    std::string value(const std::string& expression) {
        // math.type gives "integer" or "float" for numbers and nil for other values, which then
        // fall through to type. So 3 reads as "integer:3" and a missing field as "nil:nil".
        const std::string code = "local v = " + expression + " return math.type(v) or type(v), tostring(v)";
        EXPECT_EQ(luaL_dostring(L, code.c_str()), LUA_OK) << lua_tostring(L, -1);
        std::string out = std::string(lua_tostring(L, -2)) + ":" + lua_tostring(L, -1);
        // Both strings are copied into out before the stack is cleared, since Lua may free them
        // once they are popped.
        lua_settop(L, 0);
        return out;
    }

    lua_State* L;
    std::shared_ptr<CharacterMotHeadDataFileHandle> file;
};

TEST_F(JsonTableTest, NumbersBecomeIntegersOrSixDigitFloats) {
    // Whole numbers that fit 64 bits become integers, even when written as 3.0. 1e20 and 9.3e18
    // are whole but exceed 2^63, about 9.22e18, so they stay floats. Fractions keep six
    // significant digits: 0.1234567 becomes 0.123457.
    push(R"({"whole": 3.0, "fraction": 0.1234567, "huge": 1e20, "negative": -2, "half": 2.5,
             "big": 9007199254740992, "beyond": 9.3e18})");
    struct Case {
        const char* expression;
        const char* expected;
    };
    for (const Case& c :
         {Case{"t.whole", "integer:3"}, Case{"t.fraction", "float:0.123457"}, Case{"t.huge", "float:1e+20"},
          Case{"t.negative", "integer:-2"}, Case{"t.half", "float:2.5"},
          Case{"t.big", "integer:9007199254740992"}, Case{"t.beyond", "float:9.3e+18"}}) {
        EXPECT_EQ(value(c.expression), c.expected) << c.expression;
    }
}

TEST_F(JsonTableTest, StringsThatLookLikeCodeStayStrings) {
    // This global is the tripwire: if any text below ran as Lua, it would become true.
    luaL_dostring(L, "ran = false");
    // The values try to close a quoted string, a long bracket and a table constructor, and one key
    // tries to close its own subscript.
    push(R"({"code": "\"]] ran = true --", "close": "\"}, ran = true, x = {\"",
             "key\" ] = 1 ran = true --": "k", "nul": "a\u0000b"})");
    EXPECT_EQ(value("t.code"), "string:\"]] ran = true --");
    EXPECT_EQ(value("t.close"), "string:\"}, ran = true, x = {\"");
    EXPECT_EQ(value("t['key\" ] = 1 ran = true --']"), "string:k");
    // The length is taken inside Lua because value() reads C strings, which would stop at the zero
    // byte and show only "a".
    EXPECT_EQ(value("#t.nul"), "integer:3");
    EXPECT_EQ(value("ran"), "boolean:false");
}

TEST_F(JsonTableTest, ArraysObjectsAndLiterals) {
    // Array elements count from 1, and null leaves its slot empty without moving later elements,
    // so the inner array stays at t[3]. The object key "1" remains text, distinct from the integer
    // key 1.
    push(R"([1, null, [true, false], {"b": {"c": "d"}, "n": null, "1": "text key"}])");
    EXPECT_EQ(value("t[1]"), "integer:1");
    EXPECT_EQ(value("t[2]"), "nil:nil");
    EXPECT_EQ(value("t[3][1]"), "boolean:true");
    EXPECT_EQ(value("t[3][2]"), "boolean:false");
    EXPECT_EQ(value("t[4].b.c"), "string:d");
    EXPECT_EQ(value("t[4].n"), "nil:nil");
    EXPECT_EQ(value("t[4]['1']"), "string:text key");
    EXPECT_EQ(value("t[4][1]"), "nil:nil");
    // A document need not be an array or object: a lone string becomes t itself, replacing the
    // earlier table.
    push("\"just text\"");
    EXPECT_EQ(value("t"), "string:just text");
}

TEST(MotionHeadDataNumbers, ConvertNumber) {
    struct Case {
        double value;
        bool integer;
        double expected;
    };
    // The limits are uneven: -2^63 fits a signed 64-bit integer, but 2^63 does not and becomes a
    // float rounded to 9.22337e18. Whole numbers are not cut to six digits, so 123456789 keeps all
    // nine. Negative zero becomes integer 0.
    for (const Case& c :
         {Case{3.0, true, 3}, Case{-0.0, true, 0}, Case{0.1234567, false, 0.123457}, Case{1e20, false, 1e20},
          Case{-9223372036854775808.0, true, -9223372036854775808.0},
          Case{9223372036854775808.0, false, 9.22337e18}, Case{123456789.0, true, 123456789}}) {
        const Handle::Number number = Handle::convertNumber(c.value);
        EXPECT_EQ(number.isInteger, c.integer) << c.value;
        if (c.integer) {
            EXPECT_EQ(static_cast<double>(number.integer), c.expected) << c.value;
        } else {
            EXPECT_DOUBLE_EQ(number.number, c.expected) << c.value;
        }
    }
}

TEST(MotionHeadData, PackRecordsOfTheCodeBecomeMotionHeadData) {
    // The manager is a single shared instance, so an earlier test that left one behind would stop
    // this one here.
    ASSERT_EQ(vesk::ResourceManager::getInstance(), nullptr);
    vesk::ResourceManager* manager = vesk::ResourceManager::createInstance();
    resource_test::FakeLoader loader;
    loader.install(*manager);
    registerDataFileFactories();

    const std::vector<uint8_t> bytes = datatool::writeMotionHead(sampleSource());
    datatool::PackWriter pack;
    pack.add("MHD", "000", std::span<const uint8_t>(bytes));
    // The answer is set up before the list asks for that path.
    loader.answer(vesk::kTypePackFile, "packfile/000/chrcmn000", pack.build());
    {
        // The inner block ends the list and the handle before the manager is destroyed below.
        vesk::ResourceList list;
        ASSERT_EQ(list.Load("packfile/000/chrcmn000", 0, 100), 1);
        // Waiting for either final state lets a failed load end the wait too, instead of running
        // until it times out.
        ASSERT_TRUE(resource_test::waitUntil([&] {
            return list.GetState() == vesk::ResourceList::kLoaded ||
                   list.GetState() == vesk::ResourceList::kFailed;
        }));
        CharacterMotHeadResourceHandle handle;
        // The record is looked up by the name it was given in the pack, "000", under the
        // motion-head type.
        ASSERT_TRUE(handle.bind(list.GetResource(vesk::kTypeMotionHead, "000")));
        ASSERT_NE(handle.loaded(), nullptr);
        EXPECT_NE(handle->findHeader("walk"), nullptr);
    }
    vesk::ResourceManager::destroyInstance();
}

}  // namespace
