// The motion head: a text script and generated motion-head data driving the state tree through its
// init shift, header changes in the order exit, enter, tick, chained immediate shifts, sub-states
// that live and die with their parent, reset and lookups.
#include "fighter/motion/character_mot_head.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "fighter/motion/player_status.h"
#include "fighter/motion/script_engine.h"
#include "motion_head_fixture.h"
#include "small_skeleton.h"
#include "tools/datatool/record_source.h"

namespace {

using datatool::MhdHandlers;
using datatool::MhdHeader;
using motion_test::header;

// Every handler of every header logs "<kind> <header>" into LOG; the tick handlers act on the shift
// tables NEXT (header -> code run once by the tick handler) and EVERY (code run by every tick), the
// enter handlers on ENTER.
const char* const kScript = R"(
LOG = {}
NEXT = {}
function log(text) LOG[#LOG + 1] = text end
script = {}
function script.hdrOnTick___common_script__() SetInitShift("idle") end
function script.hdrOnEnter___common_script__() log("enter* " .. GetHeaderName()) end
function script.hdrOnExit___common_script__() log("exit* " .. GetHeaderName()) end
for _, name in ipairs({ "idle", "walk", "a", "b", "c", "x", "y", "parent", "fx", "keep", "deep", "spin" }) do
    script["hdrOnEnter_" .. name] = function()
        log("enter " .. name)
        local action = ENTER and ENTER[name]
        if action then action() end
    end
    script["hdrOnExit_" .. name] = function() log("exit " .. name) end
    script["hdrOnTick_" .. name] = function()
        log("tick " .. name)
        local action = NEXT[name]
        if action then NEXT[name] = nil action() end
        local every = EVERY and EVERY[name]
        if every then every() end
    end
end
)";

// The last argument is the header's length in frames, which comes back as maxFrame: 10 for most
// headers, and 3 for "fx" so that a sub-state playing it ends within a few steps.
std::vector<MhdHeader> headers() {
    std::vector<MhdHeader> out;
    for (const char* name : {"idle", "walk", "a", "b", "c", "x", "y", "parent", "keep", "deep", "spin"}) {
        out.push_back(header(name, MhdHandlers::kBoth, 10));
    }
    out.push_back(header("fx", MhdHandlers::kBoth, 3));
    out.push_back(header("plain", MhdHandlers::kNone, 10));
    return out;
}

// Loads the script over the generated headers and drives the head by hand. Tests plant Lua code in
// NEXT, EVERY or ENTER through lua(), advance with step() and compare what the handlers logged.
class CharacterMotHeadTest : public ::testing::Test {
protected:
    CharacterMotHeadTest() : head(4) {
        head.setDefaultScriptName("main");
        data = motion_test::scriptHandle(kScript, headers());
        EXPECT_TRUE(head.loadScript("main", data, nullptr));
        L = head.engine().luaState();
        // args holds pointers into the fixture, so the arrays must live as long as the updates
        // that use them.
        args.position = position;
        args.rotation = rotation;
    }

    void lua(const std::string& code) { motion_test::runLua(L, code); }
    // Also empties the log: each call gives only the lines written since the call before.
    std::string takeLog() { return motion_test::takeLog(L); }
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) head.update(args, &result, 1.0f);
    }
    std::shared_ptr<CharacterMotHead::State> root() { return head.getCurrentState(); }
    // Before the first shift the root may have no header name, and a std::string must not be built
    // from a null pointer.
    std::string headerName() { return root()->headerName ? root()->headerName : "(null)"; }

    CharacterMotHead head;
    // The fixture's own hold on the loaded file; one test lets go of it while a header is still
    // playing.
    CharacterMotHeadResourceHandle data;
    lua_State* L = nullptr;
    float position[3] = {0, 0, 0};
    float rotation[3] = {0, 0, 0};
    CharacterMotHead::UpdateArgs args;
    CharacterMotHead::UpdateResult result;
};

// Loading runs the common tick handler, whose SetInitShift leaves a request for "idle" but enters
// nothing, hence header index -1 and an empty log. The first step takes the request and ticks at
// frame 0, so three more steps end at frame 3.
TEST_F(CharacterMotHeadTest, TheInitShiftEntersTheFirstHeaderAtTheFirstStep) {
    EXPECT_EQ(root()->headerIndex, -1);
    EXPECT_EQ(root()->shiftRequest.name, "idle");
    EXPECT_EQ(takeLog(), "");
    step();
    EXPECT_EQ(takeLog(), "enter idle, tick idle");
    EXPECT_EQ(headerName(), "idle");
    EXPECT_EQ(root()->frame, 0.0f);
    EXPECT_EQ(root()->maxFrame, 10.0f);
    EXPECT_EQ(root()->shiftCount, 1);
    EXPECT_EQ(root()->scriptName, "main");
    step(3);
    EXPECT_FLOAT_EQ(root()->frame, 3.0f);
    EXPECT_EQ(root()->absoluteFrame, 3.0f);
    EXPECT_EQ(takeLog(), "tick idle, tick idle, tick idle");
}

// A Shift made in a tick handler waits for the next step: the first step logs only the old tick,
// the second does the whole change. The frame counters then start again at 0.
TEST_F(CharacterMotHeadTest, AShiftRunsExitThenEnterThenTick) {
    step();
    takeLog();
    lua("NEXT.idle = function() Shift('walk') end");
    step();
    EXPECT_EQ(takeLog(), "tick idle");
    step();
    EXPECT_EQ(takeLog(), "exit idle, enter walk, tick walk");
    EXPECT_EQ(headerName(), "walk");
    EXPECT_EQ(root()->shiftCount, 2);
    EXPECT_EQ(root()->loopCount, 0);
    EXPECT_EQ(root()->absoluteFrame, 0.0f);
    // A header that flags no handlers of its own uses the common ones.
    lua("NEXT.walk = function() Shift('plain') end");
    // No tick line for "plain" is expected, because the common tick handler calls SetInitShift and
    // logs nothing.
    step(2);
    EXPECT_EQ(takeLog(), "tick walk, exit walk, enter* plain");
}

// The plain Shift to "a" waits one step; from there each enter handler asks for the next header at
// once. "a" and "b" are left before their tick, so only "c" ticks. Each header entered counts as a
// shift: 1 for "idle" plus 3 gives 4.
TEST_F(CharacterMotHeadTest, ImmediateShiftsChainedFromEnterHandlersRunOneTick) {
    step();
    takeLog();
    lua(R"(ENTER = { a = function() ShiftImmediate('b') end, b = function() ShiftImmediate('c') end }
           NEXT.idle = function() Shift('a') end)");
    step(2);
    EXPECT_EQ(takeLog(), "tick idle, exit idle, enter a, exit a, enter b, exit b, enter c, tick c");
    EXPECT_EQ(headerName(), "c");
    EXPECT_EQ(root()->shiftCount, 4);
}

// Here the old header has already ticked when the shift is made, so a single step holds two ticks,
// one for each header.
TEST_F(CharacterMotHeadTest, AnImmediateShiftFromATickHandlerRunsTheNewTickToo) {
    step();
    takeLog();
    lua("NEXT.idle = function() ShiftImmediate('x') end");
    step();
    EXPECT_EQ(takeLog(), "tick idle, exit idle, enter x, tick x");
}

TEST_F(CharacterMotHeadTest, ShiftsThatNeverLetTheStepEndAreStopped) {
    step();
    // The request sits in EVERY because a NEXT entry is removed when it runs; only code that
    // repeats on every tick keeps the step from ending.
    lua("EVERY = { spin = function() ShiftImmediate('spin') end } NEXT.idle = function() Shift('spin') end");
    step(2);
    const std::string log = takeLog();
    EXPECT_NE(log.find("enter spin"), std::string::npos);
    // The head breaks off the chain itself and reports it through the engine's last error, and
    // update still returns.
    EXPECT_NE(head.engine().lastError().find("too many immediate shifts"), std::string::npos);
    // The fighter goes on.
    step();
    EXPECT_EQ(headerName(), "spin");
}

// The name is looked up when the shift falls due. The failed lookup costs no tick and runs no exit
// handler, and the request is cleared, so it is not tried again at each step.
TEST_F(CharacterMotHeadTest, AnUnknownHeaderDropsTheRequestAndTheTickStillRuns) {
    step();
    takeLog();
    lua("NEXT.idle = function() Shift('nowhere') end");
    step(2);
    EXPECT_EQ(takeLog(), "tick idle, tick idle");
    EXPECT_EQ(headerName(), "idle");
    EXPECT_FALSE(root()->shiftRequest.hasName());
}

TEST_F(CharacterMotHeadTest, ReenteringTheSameHeaderLoopsUnlessForced) {
    step(4);
    takeLog();
    // A shift to the header already playing only rewinds it: frame 0, one more loop, no exit or
    // enter handler and no new shift count.
    head.shiftRoot("idle", 0, 0, -1);
    step();
    EXPECT_EQ(takeLog(), "tick idle");
    EXPECT_EQ(root()->frame, 0.0f);
    EXPECT_EQ(root()->loopCount, 1);
    EXPECT_EQ(root()->shiftCount, 1);

    // The same target with the force flag set is a full header change, which also puts the loop
    // count back to 0.
    EXPECT_TRUE(head.requestShift(0, "idle", false, true, 0, 0, -1));
    step();
    EXPECT_EQ(takeLog(), "exit idle, enter idle, tick idle");
    EXPECT_EQ(root()->loopCount, 0);
    EXPECT_EQ(root()->shiftCount, 2);
    // No state has the id 777, so the request is turned down at once.
    EXPECT_FALSE(head.requestShift(777, "idle", false, false, 0, 0, -1));
}

// Thirty steps would pass the length of 10, but the frame stops there. Unlike a sub-state, the
// root is not removed when its motion is over and keeps id 0.
TEST_F(CharacterMotHeadTest, TheRootStaysAtTheEndOfItsMotion) {
    step(30);
    EXPECT_EQ(headerName(), "idle");
    EXPECT_EQ(root()->frame, 10.0f);
    EXPECT_EQ(root()->id, 0);
}

// The flag given to CreateSub decides whether the sub-state is bound to the parent's current
// header: "fx" with true ends when that header is left, "keep" with false stays under the parent.
TEST_F(CharacterMotHeadTest, SubStatesLiveAndDieWithTheirParent) {
    step();
    takeLog();
    lua(R"(ENTER = { parent = function()
               FX = CreateSub('fx', true)
               KEEP = CreateSub('keep', false)
           end }
           NEXT.idle = function() Shift('parent') end)");
    // The first step only ticks "idle", which requests the shift; the second enters "parent" and
    // both sub-states.
    step(2);
    lua_getglobal(L, "FX");
    const uint32_t fx = static_cast<uint32_t>(lua_tointeger(L, -1));
    lua_getglobal(L, "KEEP");
    const uint32_t keep = static_cast<uint32_t>(lua_tointeger(L, -1));
    lua_settop(L, 0);
    ASSERT_NE(head.findState(fx), nullptr);
    ASSERT_NE(head.findState(keep), nullptr);
    EXPECT_EQ(root()->children.size(), 2u);
    // The sub-states entered their headers in the step that created them.
    EXPECT_EQ(takeLog(),
              "tick idle, exit idle, enter parent, tick parent, enter fx, tick fx, enter keep, tick keep");
    EXPECT_EQ(head.findState(fx)->headerName, std::string("fx"));

    // The parent changes header: fx dies with it, keep lives on.
    lua("NEXT.parent = function() Shift('walk') end");
    // Two more steps bring "fx" only to frame 2 of 3, so it is the parent's header change that
    // ends it and not its own length.
    step(2);
    EXPECT_EQ(head.findState(fx), nullptr);
    ASSERT_NE(head.findState(keep), nullptr);
    EXPECT_EQ(root()->children.size(), 1u);
    // The root and "keep" remain.
    EXPECT_EQ(head.stateCount(), 2u);
    const std::string log = takeLog();
    EXPECT_NE(log.find("exit parent, enter walk"), std::string::npos) << log;
    EXPECT_NE(log.find("exit fx"), std::string::npos) << log;
    EXPECT_EQ(log.find("exit keep"), std::string::npos) << log;
}

TEST_F(CharacterMotHeadTest, ASubStateEndsWithItsMotion) {
    step();
    // Creating a sub-state hangs it under its parent; registering it gives it the id that
    // findState knows.
    auto sub = head.createSubState(root(), "fx", true, 0, 0);
    head.registerState(sub);
    // Read from registeredId, because the id field is overwritten with kKilledId when the state
    // ends.
    const uint32_t id = sub->registeredId;
    step();
    EXPECT_EQ(head.findState(id)->maxFrame, 3.0f);
    // The state entered at frame 0 in the step before, so three steps bring it to its length of 3.
    step(3);
    EXPECT_EQ(head.findState(id), nullptr);
    EXPECT_TRUE(root()->children.empty());
    // The local shared pointer keeps the object alive after the tree has dropped it, which is what
    // allows a look at its killed marks.
    EXPECT_EQ(sub->id, CharacterMotHead::kKilledId);
    EXPECT_EQ(sub->stateKey(), CharacterMotHead::kKilledStateKey);
}

TEST_F(CharacterMotHeadTest, TheTreeHasABoundedDepth) {
    step();
    // Each "deep" creates another one from its enter handler, and since a sub-state enters in the
    // step that creates it, the whole chain grows within one step. CreateSub answers with a
    // negative number at the limit.
    lua(R"(DEPTH = 0
           ENTER = { deep = function() if CreateSub('deep', true) >= 0 then DEPTH = DEPTH + 1 end end }
           NEXT.idle = function() Shift('deep') end)");
    step(2);
    lua_getglobal(L, "DEPTH");
    // The root takes the first level, so one fewer sub-state than the maximum depth can be
    // created.
    EXPECT_EQ(lua_tointeger(L, -1), CharacterMotHead::kMaxStateDepth - 1);
    lua_settop(L, 0);
    EXPECT_EQ(head.stateCount(), static_cast<std::size_t>(CharacterMotHead::kMaxStateDepth));
}

TEST_F(CharacterMotHeadTest, FindStateByKeyNamesOneHeaderVisit) {
    step();
    const uint64_t key = root()->stateKey();
    // The root has id 0 and has changed header once, which gives the key 1 << 32. The next header
    // change gives another key, so the old one finds nothing although the root itself lives on.
    EXPECT_EQ(key, uint64_t{1} << 32);
    EXPECT_EQ(head.findStateByKey(key), root());
    head.shiftRoot("walk", 0, 0, -1);
    step();
    EXPECT_EQ(head.findStateByKey(key), nullptr);
    EXPECT_EQ(head.findStateByKey(root()->stateKey()), root());
}

TEST_F(CharacterMotHeadTest, PendingShiftsAreSeenOneStepAhead) {
    step();
    // The 2 holds the shift back, where 0 would let it happen in the next step. The part before
    // the slash is kept apart as the prefix.
    head.shiftRoot("pre/walk", 0, 2, -1);
    // The request exists already, but it is reported as pending only once the next step would
    // carry it out.
    EXPECT_EQ(root()->pendingShiftName(), nullptr);
    step();
    EXPECT_STREQ(root()->pendingShiftName(), "walk");
    EXPECT_STREQ(root()->pendingShiftPrefix(), "pre");
    const CharacterMotHead::StateInfo& info = *root();
    EXPECT_STREQ(info.pendingShiftName(), "walk");
    // A default StateInfo has no request and gives null, so callers must check before they use the
    // name.
    EXPECT_EQ(CharacterMotHead::StateInfo().pendingShiftName(), nullptr);
}

TEST_F(CharacterMotHeadTest, ResetLeavesABareRootAndRunsTheInitialisationAgain) {
    step();
    // Made with false, the sub-state would survive a header change of the root; reset removes it
    // all the same.
    auto sub = head.createSubState(root(), "fx", false, 0, 0);
    head.registerState(sub);
    head.shiftRoot("walk", 0, 0, -1);
    step(3);
    takeLog();
    head.reset(nullptr);
    EXPECT_EQ(root()->id, 0);
    // Back to the condition after loading: no header yet, and the init shift waiting for the next
    // step.
    EXPECT_EQ(root()->headerIndex, -1);
    EXPECT_EQ(root()->frame, 0.0f);
    EXPECT_EQ(head.stateCount(), 1u);
    EXPECT_EQ(head.findState(sub->registeredId), nullptr);
    EXPECT_EQ(root()->shiftRequest.name, "idle");
    step();
    // No exit line for "walk" appears, only the fresh entry into "idle".
    EXPECT_EQ(takeLog(), "enter idle, tick idle");
}

// The entry 'frame' in globalvar is a name that leads to main.subfunc_frame. The function gets the
// update's speed and runs even ahead of the first enter handler.
TEST_F(CharacterMotHeadTest, TheFrameFunctionRunsBeforeTheHandlersOfTheRoot) {
    lua("function main.subfunc_frame(speed) log('frame ' .. speed) end");
    lua("main.globalvar = { 'frame' }");
    step();
    head.update(args, &result, 0.5f);
    EXPECT_EQ(takeLog(), "frame 1.0, enter idle, tick idle, frame 0.5, tick idle");
    // The first step leaves the frame at 0 and the second adds its speed of 0.5.
    EXPECT_EQ(root()->frame, 0.5f);
}

TEST_F(CharacterMotHeadTest, AFrameFunctionRegisteredOrDroppedByAHandlerIsSeenAtTheNextStep) {
    step();
    takeLog();
    struct Case {
        const char* code;
        const char* log;
    };
    // The cases build on one another, each starting from the state the one before left behind, so
    // their order is part of the test. A change made by a tick handler comes too late for the
    // frame function of that step, which has had its turn; the last case sets the table before the
    // step and is seen at once.
    for (const Case& c : {
             Case{"", "tick idle"},
             Case{"NEXT.idle = function() RegisterFrameFunc(function() log('frame') end) end", "tick idle"},
             Case{"", "frame, tick idle"},
             Case{"NEXT.idle = function() main.globalvar = nil end", "frame, tick idle"},
             Case{"", "tick idle"},
             // A shift due at the step: the frame function, then the shift, then the new header's tick.
             Case{"NEXT.idle = function() RegisterFrameFunc(function() log('frame') end) Shift('walk') end",
                  "tick idle"},
             Case{"", "frame, exit idle, enter walk, tick walk"},
             // The frame function's own shift comes before the tick, which is the new header's.
             Case{"main.globalvar = { function() log('frame') Shift('a') end }", "frame, exit walk, enter a, tick a"},
         }) {
        lua(c.code);
        step();
        EXPECT_EQ(takeLog(), c.log) << c.code;
    }
}

TEST_F(CharacterMotHeadTest, NewDataUnderTheNameLeavesThePlayingHeaderValid) {
    step();
    // A bare pointer into the loaded file's bytes, valid only while something holds that file.
    const char* before = root()->headerName;
    // The replaced file ends with its last holder: the state keeps it while it plays its header.
    ASSERT_TRUE(head.loadScript("main", motion_test::scriptHandle(kScript, headers()), nullptr));
    // Gives up the fixture's hold, which leaves the playing state as the one that keeps the old
    // name readable.
    data = CharacterMotHeadResourceHandle();
    EXPECT_STREQ(before, "idle");
    step();
    EXPECT_STREQ(root()->headerName, "idle");
}

// Lengths from the lines, start frames and the root motion, on the real component over a small
// built skeleton.
class MotionHeadLinesTest : public ::testing::Test {
protected:
    MotionHeadLinesTest() : head(4) {
        head.setDefaultScriptName("main");
        // A motion without a prefix is looked up in this set, so "short" and "base/long" both come
        // from "base".
        head.setAnimationSetName("base");
        std::vector<MhdHeader> list;
        // A length of 0 leaves it to the lines: ends of 30 and 45 give the header 45 frames.
        MhdHeader two = header("two", MhdHandlers::kNone, 0);
        two.lines[0].motion = "short";
        two.lines[0].speed = 1;
        two.lines[0].end = 30;
        two.lines[1].motion = "base/long";
        two.lines[1].speed = 1;
        two.lines[1].end = 45;
        list.push_back(two);
        list.push_back(header("none", MhdHandlers::kNone, 0));
        list.push_back(header("forty", MhdHandlers::kNone, 40));
        MhdHeader walk = header("walk", MhdHandlers::kNone, 0);
        walk.lines[0].motion = "long";
        walk.lines[0].speed = 1;
        walk.lines[0].end = 45;
        // The fade used when a shift passes -1 for its own.
        walk.blend = 6;
        list.push_back(walk);
        EXPECT_TRUE(head.loadScript("main", motion_test::scriptHandle("script = {}", list), nullptr));
        args.rotation = rotation;
        args.animation = skeleton.component.get();
        args.advanceLines = 1;
    }
    void step() { head.update(args, &result, 1.0f); }
    std::shared_ptr<CharacterMotHead::State> root() { return head.getCurrentState(); }

    // Declared before the head, so it is destroyed after it; args points at its component.
    motion_test::SmallSkeleton skeleton{"base", {{"short", 30}, {"long", 45}}};
    CharacterMotHead head;
    float rotation[3] = {0, 0, 0};
    CharacterMotHead::UpdateArgs args;
    CharacterMotHead::UpdateResult result;
};

TEST_F(MotionHeadLinesTest, TheLengthComesFromTheLongestLineOrIsOne) {
    head.shiftRoot("two", 0, 0, -1);
    step();
    EXPECT_EQ(root()->maxFrame, 45.0f);
    EXPECT_TRUE(root()->lines[0].hasLayer());
    EXPECT_TRUE(root()->lines[1].hasLayer());
    head.shiftRoot("none", 0, 0, -1);
    step();
    // With neither a length nor a line, the header still lasts one frame.
    EXPECT_EQ(root()->maxFrame, 1.0f);
    EXPECT_FALSE(root()->lines[0].hasLayer());
    EXPECT_FALSE(root()->lines[1].hasLayer());
    // Leaving "two" gave both of its layers back to the line manager.
    EXPECT_EQ(head.blendLines().usedMask(), 0);
}

TEST_F(MotionHeadLinesTest, StartFramesStayInsideTheHeader) {
    struct Case {
        float start;
        float frame;
    };
    // The header has 40 frames, so 50 is drawn back to 39, one before the end, and -5 is raised to
    // 0. A fraction inside the range is kept.
    for (const Case& c : {Case{50, 39}, Case{-5, 0}, Case{12.5f, 12.5f}}) {
        head.shiftRoot("forty", c.start, 0, -1);
        step();
        EXPECT_EQ(root()->frame, c.frame) << c.start;
        // Goes to another header in between; a second shift to "forty" would count as a loop of
        // the same header.
        head.shiftRoot("none", 0, 0, -1);
        step();
    }
}

TEST_F(MotionHeadLinesTest, AHeaderChangeFadesOnlyWhenSomethingWasShowing) {
    head.shiftRoot("walk", 0, 0, -1);
    step();
    EXPECT_EQ(root()->blendDuration, 0.0f);  // nothing showed before
    head.shiftRoot("two", 0, 0, -1);
    step();
    EXPECT_EQ(root()->blendDuration, 0.0f);  // "two" has no default fade and the shift gave none
    head.shiftRoot("walk", 0, 0, -1);
    step();
    EXPECT_EQ(root()->blendDuration, 6.0f);  // the header's default
    EXPECT_GT(result.blendWeight, 0.0f);
    EXPECT_EQ(result.changed, 1);
    // A fade given with the shift wins over the header's own, which is none for "two".
    head.shiftRoot("two", 0, 0, 4);
    step();
    EXPECT_EQ(root()->blendDuration, 4.0f);
}

TEST_F(MotionHeadLinesTest, RootMotionTurnsWithTheFighter) {
    head.shiftRoot("walk", 0, 0, -1);
    step();
    // The step before entered the header at frame 0; this one advances a frame and so yields
    // movement.
    step();
    // The skeleton's root walks one unit of x per frame.
    EXPECT_NEAR(result.rootDelta.x, 1.0f, 1e-5f);
    EXPECT_NEAR(result.rootDelta.y, 0.0f, 1e-5f);
    // The angle is in turns. args points to this array, so the next update sees the new value, and
    // a step of (1, 0) comes out as (0, 1).
    rotation[2] = 0.25f;  // a quarter turn about z
    step();
    EXPECT_NEAR(result.rootDelta.x, 0.0f, 1e-5f);
    EXPECT_NEAR(result.rootDelta.y, 1.0f, 1e-5f);
    EXPECT_EQ(result.rootDelta.w, 1.0f);
}

// The sample data under data/motion builds and runs.
TEST(MotionSamples, TheSampleMotionHeadsLoadAndRun) {
    // Resolved from the path of this source file, so the test needs the source tree in place when
    // it runs.
    const std::filesystem::path samples =
        std::filesystem::path(__FILE__).parent_path() / "../../../../data/motion";
    // Builds the binary record from its JSON source in memory, so no built file has to be present.
    const auto file = [&](const char* name) {
        return CharacterMotHeadResourceHandle(
            motion_test::attachBytes(datatool::buildRecordFileFromSource(samples / name)));
    };
    CharacterMotHead head(4);
    head.setDefaultScriptName("main");
    ASSERT_TRUE(head.loadScript("main", file("sample_fighter.json"), nullptr));
    CharacterMotHead::UpdateArgs args;
    // Runs without an animation component, a status or a result, all of which update accepts as
    // missing.
    for (int i = 0; i < 600; ++i) head.update(args, nullptr, 1.0f);
    EXPECT_EQ(head.engine().errorCount(), 0u) << head.engine().lastError();
    // The init shift accounts for one; more than 3 means that the script moved between headers by
    // itself.
    EXPECT_GT(head.getCurrentState()->shiftCount, 3);

    // The JSON-form fighter: the shared script builds the handlers from its table.
    CharacterMotHead tabled(4);
    tabled.setDefaultScriptName("main");
    const CharacterMotHeadResourceHandle table = file("sample_table_fighter.json");
    // Makes sure the file really is of the table form before it is loaded together with the shared
    // script.
    ASSERT_TRUE(table->isConverted());
    ASSERT_TRUE(tabled.loadScriptWithTable("main", table, file("common_script.json"), nullptr));
    for (int i = 0; i < 600; ++i) tabled.update(args, nullptr, 1.0f);
    EXPECT_EQ(tabled.engine().errorCount(), 0u) << tabled.engine().lastError();
    EXPECT_GT(tabled.getCurrentState()->shiftCount, 3);
}

// The sample fighters' throw (their launcher) and its thrown state (air_launch) hold the battle
// camera: the state number (status int 0x2002) is 10 from entering either to leaving it.
TEST(MotionSamples, TheThrowAndTheThrownStateSetTheCameraStateNumberAndClearIt) {
    const std::filesystem::path samples =
        std::filesystem::path(__FILE__).parent_path() / "../../../../data/motion";
    for (const char* fighter : {"fighter_002.json", "fighter_003.json"}) {
        SCOPED_TRACE(fighter);
        CharacterMotHead head(4);
        head.setDefaultScriptName("main");
        PlayerStatus status;
        ASSERT_TRUE(head.loadScript("main",
                                    CharacterMotHeadResourceHandle(motion_test::attachBytes(
                                        datatool::buildRecordFileFromSource(samples / fighter))),
                                    &status));
        // Runs the initialisation again, this time starting from the reset root with the same
        // status.
        head.reset(&status);
        CharacterMotHead::UpdateArgs args;
        args.status = &status;
        // Reads the status anew at each call, so it shows the value after the latest update.
        const auto cameraState = [&] { return status.getInt2(PlayerStatus::kCameraState); };
        // Gives the fighter a few steps to settle before the shifts are forced from outside.
        for (int i = 0; i < 5; ++i) head.update(args, nullptr, 1.0f);
        EXPECT_EQ(cameraState(), 0) << "standing";
        for (const char* state : {"launcher", "air_launch"}) {
            head.shiftRoot(state, 0, 0, -1);
            head.update(args, nullptr, 1.0f);
            // Stops here if the header was not reached, since the camera number would then say
            // nothing about this state.
            ASSERT_STREQ(head.getCurrentState()->headerName, state);
            EXPECT_EQ(cameraState(), 10) << state;
            // Leaving the header for "stand" has to bring the number back to 0 within that one
            // step.
            head.shiftRoot("stand", 0, 0, -1);
            head.update(args, nullptr, 1.0f);
            EXPECT_EQ(cameraState(), 0) << "after " << state;
        }
        head.shiftRoot("jab", 0, 0, -1);
        head.update(args, nullptr, 1.0f);
        EXPECT_EQ(cameraState(), 0) << "a strike is no throw";
        // Script errors are collected by the engine and not thrown, so they have to be asked for
        // at the end.
        EXPECT_EQ(head.engine().errorCount(), 0u) << head.engine().lastError();
    }
}

}  // namespace
