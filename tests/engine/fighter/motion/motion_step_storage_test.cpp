// The storage the motion head keeps so that a fighter's step allocates nothing: handler names built
// once per header, the status ids a state wrote, and the state copy a shift hands to the exit
// handler, which is reused and must behave as a copy of its own every time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/script_engine.h"
#include "motion_head_fixture.h"

namespace {

using datatool::MhdHandlers;
using Engine = CharacterMotHead::ScriptEngine;

TEST(MotionHeaderHandlerNames, AreBuiltOnceFromTheNameAndTheFlags) {
    struct Case {
        const char* name;
        MhdHandlers handlers;
        std::string enter;
        std::string tick;
        std::string exit;
    };
    const Case cases[] = {
        {"punch", MhdHandlers::kBoth, "hdrOnEnter_punch", "hdrOnTick_punch", "hdrOnExit_punch"},
        {"punch", MhdHandlers::kEnter, "hdrOnEnter_punch", "hdrOnTick_punch", Engine::kCommonExit},
        {"punch", MhdHandlers::kExit, Engine::kCommonEnter, "hdrOnTick_punch", "hdrOnExit_punch"},
        {"punch", MhdHandlers::kNone, Engine::kCommonEnter, "hdrOnTick_punch", Engine::kCommonExit},
        // Past the short-string size: the names the step must not build.
        {"a_rather_long_header_name", MhdHandlers::kBoth, "hdrOnEnter_a_rather_long_header_name",
         "hdrOnTick_a_rather_long_header_name", "hdrOnExit_a_rather_long_header_name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(c.handlers)));
        const CharacterMotHeadResourceHandle data =
            motion_test::scriptHandle("script = {}", {motion_test::header(c.name, c.handlers)});
        ASSERT_NE(data.loaded(), nullptr);
        const auto* entry = data.loaded()->findHeader(c.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->record->enterHandler, c.enter);
        EXPECT_EQ(entry->record->tickHandler, c.tick);
        EXPECT_EQ(entry->record->exitHandler, c.exit);
    }
}

TEST(MotionHeaderLookup, TakesViewsOfNames) {
    const CharacterMotHeadResourceHandle data = motion_test::scriptHandle(
        "script = {}", {motion_test::header("a_rather_long_header_name"), motion_test::header("b")});
    const CharacterMotHeadDataFileHandle& file = *data.loaded();
    const std::string text = "a_rather_long_header_name/extra";
    EXPECT_NE(file.findHeader(std::string_view(text).substr(0, 25)), nullptr);
    EXPECT_EQ(file.findHeader(std::string_view(text).substr(0, 24)), nullptr);
    EXPECT_NE(file.findHeader(std::string_view("b\0c", 3)), nullptr);
}

TEST(MotionStatusIdSet, HoldsEachIdOnceInOrder) {
    CharacterMotHead::StatusIdSet ids;
    EXPECT_TRUE(ids.empty());
    for (uint32_t id : {36u, 7u, 0x3001u, 7u, 0u, 36u}) ids.insert(id);
    EXPECT_EQ(std::vector<uint32_t>(ids.begin(), ids.end()), (std::vector<uint32_t>{0u, 7u, 36u, 0x3001u}));
    EXPECT_FALSE(ids.insert(7u));
    EXPECT_TRUE(ids.insert(8u));
    EXPECT_EQ(ids.count(8u), 1u);
    EXPECT_EQ(ids.count(9u), 0u);
    ids.clear();
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(ids.count(7u), 0u);
}

// Past the ids a set holds in itself the order, the copies and the clearing still hold.
TEST(MotionStatusIdSet, KeepsOrderAndCopiesBeyondItsOwnRoom) {
    const size_t room = CharacterMotHead::StatusIdSet::kInlineIds;
    for (size_t count : {room - 1, room, room + 1, 3 * room}) {
        SCOPED_TRACE(count);
        CharacterMotHead::StatusIdSet ids;
        std::vector<uint32_t> expected;
        // Descending, so every insert lands at the front.
        for (size_t i = count; i > 0; --i) {
            EXPECT_TRUE(ids.insert(static_cast<uint32_t>(i * 3)));
            expected.insert(expected.begin(), static_cast<uint32_t>(i * 3));
        }
        EXPECT_FALSE(ids.insert(3u));
        ASSERT_EQ(ids.size(), count);
        EXPECT_EQ(std::vector<uint32_t>(ids.begin(), ids.end()), expected);
        const CharacterMotHead::StatusIdSet copy = ids;
        EXPECT_EQ(std::vector<uint32_t>(copy.begin(), copy.end()), expected);
        CharacterMotHead::StatusIdSet small;
        small.insert(1u);
        small = ids;
        EXPECT_EQ(small.count(static_cast<uint32_t>(count * 3)), 1u);
        EXPECT_EQ(small.count(1u), 0u);
        ids.clear();
        EXPECT_TRUE(ids.empty());
        EXPECT_EQ(ids.count(3u), 0u);
        EXPECT_TRUE(ids.insert(5u));
        EXPECT_EQ(std::vector<uint32_t>(ids.begin(), ids.end()), std::vector<uint32_t>{5u});
    }
}

// Exit handlers log the header, frame and status ids of the state they see; an exit handler of
// "idle" may make a sub-state under that state.
const char* const kScript = R"(
LOG = {}
function log(text) LOG[#LOG + 1] = text end
script = {}
function script.hdrOnTick___common_script__() SetInitShift("idle") end
for _, name in ipairs({ "idle", "walk", "run" }) do
    script["hdrOnEnter_" .. name] = function() end
    script["hdrOnTick_" .. name] = function()
        if TICK and TICK[name] then local action = TICK[name] TICK[name] = nil action() end
    end
    script["hdrOnExit_" .. name] = function()
        log(name .. "@" .. math.floor(GetFrame() + 0.5))
        if EXIT and EXIT[name] then EXIT[name]() end
    end
end
)";

class MotionShiftSnapshotTest : public ::testing::Test {
protected:
    MotionShiftSnapshotTest() : head(4) {
        head.setDefaultScriptName("main");
        data = motion_test::scriptHandle(kScript, {motion_test::header("idle", MhdHandlers::kBoth, 30),
                                                   motion_test::header("walk", MhdHandlers::kBoth, 30),
                                                   motion_test::header("run", MhdHandlers::kBoth, 30),
                                                   motion_test::header("fx", MhdHandlers::kNone, 30)});
        EXPECT_TRUE(head.loadScript("main", data, nullptr));
        L = head.engine().luaState();
        args.position = position;
        args.rotation = rotation;
    }

    void lua(const std::string& code) { motion_test::runLua(L, code); }
    std::string takeLog() { return motion_test::takeLog(L); }
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) head.update(args, nullptr, 1.0f);
    }
    int64_t global(const char* name) {
        lua_getglobal(L, name);
        const int64_t value = lua_tointeger(L, -1);
        lua_settop(L, 0);
        return value;
    }

    CharacterMotHead head;
    CharacterMotHeadResourceHandle data;
    lua_State* L = nullptr;
    float position[3] = {0, 0, 0};
    float rotation[3] = {0, 0, 0};
    CharacterMotHead::UpdateArgs args;
};

TEST_F(MotionShiftSnapshotTest, EveryExitHandlerSeesTheStateItLeaves) {
    step();
    // Shifts after different times in each header (the exit sees the frame of the step that shifts):
    // a reused copy must not show the one before.
    struct Shift {
        const char* from;
        const char* to;
        int steps;
        const char* logged;
    };
    const Shift shifts[] = {
        {"idle", "walk", 5, "idle@6"}, {"walk", "run", 2, "walk@3"},  {"run", "idle", 9, "run@10"},
        {"idle", "walk", 1, "idle@2"}, {"walk", "idle", 3, "walk@4"},
    };
    for (const Shift& shift : shifts) {
        SCOPED_TRACE(shift.logged);
        step(shift.steps - 1);
        lua(std::string("TICK = { ") + shift.from + " = function() Shift('" + shift.to + "') end }");
        step(2);
        EXPECT_EQ(takeLog(), shift.logged);
        EXPECT_EQ(std::string(head.getCurrentState()->headerName), shift.to);
    }
}

TEST_F(MotionShiftSnapshotTest, ASubStateMadeByAnExitHandlerEndsWithTheShift) {
    step();
    lua(R"(EXIT = { idle = function() GHOST = CreateSub('fx', true) end }
           TICK = { idle = function() Shift('walk') end })");
    step(2);
    EXPECT_EQ(takeLog(), "idle@2");
    const int64_t ghost = global("GHOST");
    ASSERT_GT(ghost, 0);
    // It hung under the copy of the state that left "idle", which is gone.
    EXPECT_EQ(head.findState(static_cast<uint32_t>(ghost)), nullptr);
    EXPECT_TRUE(head.getCurrentState()->children.empty());
    step(3);
    EXPECT_EQ(head.findState(static_cast<uint32_t>(ghost)), nullptr);
}

}  // namespace
