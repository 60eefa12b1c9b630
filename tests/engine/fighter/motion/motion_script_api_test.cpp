// The motion-script API, called from Lua code in a motion head's own Lua state with a hand-made call
// context as the running one, as a handler call would have it.
#include "fighter/motion/motion_script_api.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/character_input.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/ex_func.h"
#include "fighter/motion/player_status.h"
#include "fighter/motion/script_engine.h"
#include "motion_head_fixture.h"
#include "small_skeleton.h"

namespace {

using State = CharacterMotHead::State;
using Context = CharacterMotHead::CallContext;

// An input source whose three key words are plain public fields. update() does nothing, so a value
// a test stores stays put through any number of head updates; a trigger bit set once is therefore
// seen as a fresh press on every tick.
class FixedInput : public BattleCore::CharacterInput {
public:
    uint32_t level = 0, trigger = 0, offTrigger = 0;
    void update() override {}
    uint32_t getKeyLevel() const override { return level; }
    uint32_t getKeyTrigger() const override { return trigger; }
    uint32_t getKeyOffTrigger() const override { return offTrigger; }
    int32_t getInputType() const override { return kTypeExternal; }
};

// The values on the stack from index `from` as text: nil, true/false, i:<integer>, n:<number>,
// s:<string>, or the type name.
std::string describe(lua_State* L, int from) {
    std::string out;
    for (int i = from; i <= lua_gettop(L); ++i) {
        // Each branch appends at least one character (a string adds "s:" even when empty), so a
        // non-empty out means an earlier value was written. No values at all give "", which keeps
        // "returned nothing" distinct from "returned nil".
        if (!out.empty()) out += ",";
        char buffer[64];
        switch (lua_type(L, i)) {
            case LUA_TNIL:
                out += "nil";
                break;
            case LUA_TBOOLEAN:
                out += lua_toboolean(L, i) ? "true" : "false";
                break;
            case LUA_TNUMBER:
                // Lua keeps integers and floats as separate subtypes, and the prefix makes the
                // difference testable: 3 becomes "i:3" while 3.0 becomes "n:3". Six significant
                // digits hide float noise, so the fraction of 15.7f prints as 0.7.
                if (lua_isinteger(L, i)) {
                    std::snprintf(buffer, sizeof buffer, "i:%lld",
                                  static_cast<long long>(lua_tointeger(L, i)));
                } else {
                    std::snprintf(buffer, sizeof buffer, "n:%.6g", lua_tonumber(L, i));
                }
                out += buffer;
                break;
            case LUA_TSTRING:
                out += "s:";
                out += lua_tostring(L, i);
                break;
            default:
                out += luaL_typename(L, i);
                break;
        }
    }
    return out;
}

// One Lua chunk and the text that run() must give for it. The cases of a list run in order in the
// same Lua state, so a later case may build on what an earlier one stored; reordering a list can
// change its results.
struct CallCase {
    std::string code;
    std::string expected;
};

// Calls the API functions directly, with no head update in between. The context holds pointers to
// the fixture's own status, input, position and state, so a test changes a field and the next
// run() sees it, or sets a context pointer to null to take that part away.
class MotionScriptApiTest : public ::testing::Test {
protected:
    MotionScriptApiTest() : head(4) {
        L = head.engine().luaState();
        head.setDefaultScriptName("main");
        root = head.getCurrentState();
        // A hand-made state beside the head's own root. It is neither registered nor linked under
        // root, so calls find it through context.state, while ID 0 in the tests below leads to
        // root.
        state = std::make_shared<State>();
        state->id = 5;
        state->scriptName = "main";
        // The fractions are chosen to tell the readers apart: 15.7 must read as 15 where an
        // integer is wanted, and 3.9 as 3. The previous frame lies exactly one frame back, which
        // makes 14.7 to 15.7 the step that a one-argument CheckFrame looks at.
        state->frame = 15.7f;
        state->previousFrame = 14.7f;
        state->absoluteFrame = 3.9f;
        state->maxFrame = 17.0f;
        state->headerName = "punch";
        state->loopCount = 2;
        state->shiftCount = 4;
        state->currentSpeed = 0.75f;

        // The context receives the address of the array, so a SetPosition from Lua can be checked
        // in the fixture's position field.
        context.position = position;
        context.rotation = rotation;
        context.status = &status;
        context.input = &input;
        context.animation = skeleton.component.get();
        context.motHead = &head;
        context.state = state;
        context.handlerName = "hdrOnTick_punch";
        context.headerName = "punch";
        context.engine = &head.engine();
        // Creates the table that the script name "main" refers to. It comes last because run()
        // already uses the filled context, and the tests need this table to hold their handlers,
        // globals and locals.
        run("main = {}");
    }

    // Runs code as a chunk with `ctx` as the running context (null: no context). The results, or
    // "error: <message>".
    std::string run(const std::string& code, Context* ctx) {
        // EXPECT with an explicit return, because the ASSERT macros return without a value and
        // cannot be used in a function that returns a string.
        EXPECT_NE(L, nullptr);
        if (L == nullptr) return "no state";
        // An empty stack before the call means that everything on it afterwards is a result of the
        // chunk, so describe() can start at index 1.
        lua_settop(L, 0);
        head.engine().setCurrentContext(ctx);
        std::string out;
        // Loading and calling share one failure branch, since both leave the error value on top of
        // the stack. The mode "t" accepts source text and rejects precompiled chunks. A value that
        // is neither a string nor a number, such as a table passed to error(), is shown as "?".
        if (luaL_loadbufferx(L, code.data(), code.size(), "test", "t") != LUA_OK ||
            lua_pcall(L, 0, LUA_MULTRET, 0) != LUA_OK) {
            out = std::string("error: ") + (lua_isstring(L, -1) ? lua_tostring(L, -1) : "?");
        } else {
            out = describe(L, 1);
        }
        // The text has been copied into out by now, so the stack can be emptied. Clearing the
        // context keeps the engine from holding a pointer to a test's local Context after the
        // call.
        head.engine().setCurrentContext(nullptr);
        lua_settop(L, 0);
        return out;
    }
    std::string run(const std::string& code) { return run(code, &context); }
    void runCases(const std::vector<CallCase>& cases, Context* ctx) {
        // EXPECT lets the remaining cases run after a failure, and the chunk's source is printed
        // to tell which case it was.
        for (const CallCase& c : cases) EXPECT_EQ(run(c.code, ctx), c.expected) << c.code;
    }

    // Links a child in both directions by hand without telling the head about it. Tests use it for
    // calls that walk the children of a state; a call that looks a state up through the head needs
    // createSubState and registerState instead.
    std::shared_ptr<State> addChild(const std::shared_ptr<State>& parent, int32_t id) {
        auto child = std::make_shared<State>();
        child->id = id;
        child->registeredId = static_cast<uint32_t>(id);
        child->scriptName = "main";
        child->parent = parent;
        parent->children.push_back(child);
        return child;
    }

    // The real component over a small built skeleton.
    motion_test::SmallSkeleton skeleton{"chr", {}};
    // Declared after skeleton, so it is built after the skeleton and destroyed before it; the
    // animation component that the context points to outlives the head.
    CharacterMotHead head;
    lua_State* L = nullptr;
    std::shared_ptr<State> root;
    std::shared_ptr<State> state;
    float position[3] = {1.0f, 2.0f, 3.0f};
    float rotation[3] = {0.0f, 0.0f, 0.0f};
    PlayerStatus status;
    FixedInput input;
    Context context;
};

// The order is part of what is tested: functionName(i) must give the i-th name. A new function has
// to be entered here at its registered position.
TEST_F(MotionScriptApiTest, RegistersTheFunctionsInOrder) {
    const char* expected[] = {"GetFrame",
                              "GetFrameInt",
                              "GetFrameDec",
                              "GetAbsFrame",
                              "GetState",
                              "SetState",
                              "GetGlobal",
                              "SetGlobal",
                              "SetGlobalReadOnly",
                              "GetLocal",
                              "SetLocal",
                              "GetPosition",
                              "SetPosition",
                              "Shift",
                              "RequestShift",
                              "ShiftImmediate",
                              "CheckFrame",
                              "ChangeSpeed",
                              "IsLastFrame",
                              "IsShiftReserved",
                              "Gosub",
                              "GetGosubFunc",
                              "GosubBase",
                              "GetLoopCount",
                              "CreateSub",
                              "Kill",
                              "IsExistSub",
                              "IsExistSubWithMotion",
                              "GetMaxFrame",
                              "GetSpeed",
                              "GetHeaderName",
                              "GetHeaderNameFull",
                              "ExFunc",
                              "SetWatchVar",
                              "SetBlendRate",
                              "GetBlendRate",
                              "GetMyID",
                              "SetMotionBlendRate",
                              "GetKeyLevel",
                              "GetKeyTrig",
                              "GetKeyOffTrig",
                              "ChangeMotionSpeed",
                              "GetSpeedRate",
                              "SetSpeedRate",
                              "GetCurrentSpeed",
                              "RegisterFrameFunc",
                              "InvokeOnEnter",
                              "InvokeOnTick",
                              "InvokeOnExit",
                              "GetShiftCount",
                              "SetInitShift",
                              "StartScriptTimer",
                              "EndScriptTimer",
                              "dr_print"};
    // Must stop the test on a mismatch, because the loop runs to kFunctionCount and would read
    // past the end of the expected array if the table had grown.
    ASSERT_EQ(std::size(expected), static_cast<size_t>(MotionScriptApi::kFunctionCount));
    for (int i = 0; i < MotionScriptApi::kFunctionCount; ++i) {
        EXPECT_STREQ(MotionScriptApi::functionName(i), expected[i]);
        EXPECT_EQ(run(std::string("return type(") + expected[i] + ")"), "s:function") << expected[i];
    }
    // With 54 functions the valid indices are 0 to 53; 54 is the first one past the end and must
    // give null.
    EXPECT_EQ(MotionScriptApi::functionName(54), nullptr);
}

// Without a call context (top-level chunk code, a finalizer) and in an initialisation context (no
// state) every function answers its default.
TEST_F(MotionScriptApiTest, AnswersDefaultsWithoutContextOrState) {
    // The expected text separates functions that return nothing ("") from those that return a
    // default. The defaults are not uniformly zero: an ID is -1, a speed rate is the neutral 1,
    // and a header name is a fixed placeholder string.
    const std::vector<CallCase> cases = {
        {"return GetFrame()", "n:0"},
        {"return GetFrameInt()", "i:0"},
        {"return GetFrameDec()", "n:0"},
        {"return GetAbsFrame()", "i:0"},
        {"return SetState(5, true)", ""},
        {"return GetLocal('a')", "nil"},
        {"return SetLocal('a', 1)", ""},
        {"return Shift('x')", ""},
        {"return RequestShift(0, 'x')", ""},
        {"return ShiftImmediate('x')", ""},
        {"return CheckFrame(1)", "false"},
        {"return CheckFrame(1, 2, true)", "false"},
        {"return ChangeSpeed(2)", ""},
        {"return IsLastFrame()", "false"},
        {"return IsShiftReserved()", "false"},
        {"return GosubBase()", ""},
        {"return GetLoopCount()", "i:0"},
        {"return CreateSub('x')", "i:-1"},
        {"return Kill()", ""},
        {"return IsExistSub()", "false"},
        {"return IsExistSubWithMotion(true)", "false"},
        {"return GetMaxFrame()", "n:0"},
        {"return GetSpeed()", "n:0"},
        {"return GetHeaderName()", "s:*NO NAME*"},
        {"return GetHeaderNameFull()", "s:*NO NAME*"},
        {"return ExFunc(1, 2)", ""},
        {"return SetWatchVar(1)", ""},
        {"return SetBlendRate(0.5)", ""},
        {"return GetBlendRate()", "n:0"},
        {"return GetMyID()", "i:-1"},
        {"return SetMotionBlendRate(0, 0.5)", ""},
        {"return ChangeMotionSpeed(0, 2)", ""},
        {"return GetSpeedRate()", "n:1"},
        {"return GetCurrentSpeed()", "n:0"},
        {"return InvokeOnEnter('x')", ""},
        {"return InvokeOnTick('x')", ""},
        {"return InvokeOnExit('x')", ""},
        {"return GetShiftCount()", ""},
        {"return SetGlobalReadOnly(1)", ""},
        {"return StartScriptTimer(1)", ""},
        {"return EndScriptTimer(1)", ""},
        {"return dr_print('x')", ""},
    };
    runCases(cases, nullptr);

    // Knows the head and the engine but has no state, as in an initialisation call. The same list
    // must give the same answers, so having a head does not make the state functions fall back to
    // the root.
    Context init;
    init.motHead = &head;
    init.engine = &head.engine();
    runCases(cases, &init);

    // Without a context the fighter is out of reach too.
    const std::vector<CallCase> noFighter = {
        {"return GetState(7)", "i:0"},
        {"return GetPosition()", "n:0,n:0,n:0"},
        {"return GetKeyLevel(), GetKeyTrig(), GetKeyOffTrig()", "i:0,i:0,i:0"},
        {"return GetGlobal('a'), SetGlobal('a', 1), GetGlobal('a')", "nil,nil,nil"},
        {"return Gosub('x')", ""},
        {"return GetGosubFunc('x')", "nil"},
        {"return SetSpeedRate()", ""},
        {"return RegisterFrameFunc('x')", ""},
        {"return SetInitShift('x')", ""},
    };
    // Run without a context only, since some of these do work in an initialisation call:
    // SetInitShift then sets the root's request, and SetGlobal then writes to the global script
    // table.
    runCases(noFighter, nullptr);
    // The lists above tried Shift, RequestShift with ID 0 and SetInitShift; none of them may have
    // left a request on the root.
    EXPECT_FALSE(root->shiftRequest.hasName());
}

// Reads back the values set in the fixture's constructor. In the ranged CheckFrame cases the frame
// 15.7 counts as 15: that lies in 15 to 15 but outside 15.5 to 15.9, which matches only when the
// third argument is true. The bounds 20 and 10 show that a descending pair still matches a frame
// between them.
TEST_F(MotionScriptApiTest, ReadsFramesAndStateValues) {
    const std::vector<CallCase> cases = {
        {"return GetFrame()", "n:15.7"},
        {"return GetFrameInt()", "i:15"},
        {"return GetFrameDec()", "n:0.7"},
        {"return GetAbsFrame()", "i:3"},
        {"return GetMaxFrame()", "n:17"},
        {"return GetSpeed()", "n:1"},
        {"return GetLoopCount()", "i:2"},
        {"return GetMyID()", "i:5"},
        {"return GetShiftCount()", "i:4"},
        {"return GetCurrentSpeed()", "n:0.75"},
        {"return IsLastFrame()", "false"},
        {"return IsLastFrame(0.5)", "true"},
        // Two or three arguments compare thousandths; only an exact third argument keeps the fraction.
        {"return CheckFrame(20, 10)", "true"},
        {"return CheckFrame(20, 10, true)", "true"},
        {"return CheckFrame(15.5, 15.9)", "false"},
        {"return CheckFrame(15.5, 15.9, true)", "true"},
        {"return CheckFrame(15.5, 15.9, false)", "false"},
        {"return CheckFrame(15, 15)", "true"},
        // One argument: passed by the last advance.
        {"return CheckFrame(15.7)", "true"},
        {"return CheckFrame(15)", "true"},
        {"return CheckFrame(14.7)", "false"},
        {"return CheckFrame(16)", "false"},
    };
    runCases(cases, &context);

    // Negative frames are cut towards zero, so -2.5 gives -2, and the fraction keeps its sign,
    // giving -0.5. A current speed as small as 0.0005 reads as 0, while the 0.75 above came
    // through unchanged.
    state->frame = -2.5f;
    state->currentSpeed = 0.0005f;
    EXPECT_EQ(run("return GetFrameInt(), GetFrameDec(), GetCurrentSpeed()"), "i:-2,n:-0.5,n:0");
    // A frame beyond the integer range does not overflow the conversion.
    state->frame = 3.0e38f;
    // Converting an out-of-range float to an integer is undefined in C++, so the test asks for a
    // positive result and not for a particular one. The range checks must still order such a frame
    // correctly: it lies beyond 1 to 2 and inside 1 to 3e38.
    EXPECT_EQ(run("return GetFrameInt() > 0, CheckFrame(1, 2), CheckFrame(1, 3e38)"), "true,false,true");
}

// Checks that neighbouring steps share no frame and leave no gap. With steps of 0.35 the frame
// never lands on 10: it goes from 9.8 after 28 steps to 10.15 after 29, and that one step must
// report it. Forty steps end at 14, well past the target.
TEST_F(MotionScriptApiTest, CheckFrameWithOneArgumentIsTrueInExactlyOneStep) {
    int hits = 0;
    state->frame = 0.0f;
    for (int step = 0; step < 40; ++step) {
        // The old frame has to be saved before the new one is computed, since the pair of them is
        // the step that CheckFrame(10) tests.
        state->previousFrame = state->frame;
        state->frame = std::floor((state->frame + 0.35f) * 1000.0f + 0.5f) * 0.001f;
        if (run("return CheckFrame(10)") == "true") ++hits;
    }
    EXPECT_EQ(hits, 1);
}

// A call and the ShiftRequest fields it must produce. A blend of -1 is what the request holds when
// the call names no blend length.
struct ShiftCase {
    const char* code;
    const char* prefix;
    const char* name;
    bool keep;
    float start, at, blend;
    bool immediate;
};

// A name with a slash splits into prefix and name. The second argument may be left out: a boolean
// there sets keepMovement, while a number is taken as the start frame and keepMovement stays true.
// So Shift('b', 5, 20) starts at 5 and shifts at 20. ShiftImmediate has no shift frame, so its
// numbers are start and blend.
TEST_F(MotionScriptApiTest, ShiftCallsSetTheRequest) {
    const ShiftCase cases[] = {
        {"Shift('a/b', false, 10)", "a", "b", false, 10, 0, -1, false},
        {"Shift('b', 5, 20)", "", "b", true, 5, 20, -1, false},
        {"Shift('c', true, 1, 2, 3)", "", "c", true, 1, 2, 3, false},
        {"Shift('d')", "", "d", true, 0, 0, -1, false},
        {"Shift(12)", "", "12", true, 0, 0, -1, false},
        {"ShiftImmediate('x/e', false, 4, 6)", "x", "e", false, 4, 0, 6, true},
        {"ShiftImmediate('f', 2)", "", "f", true, 2, 0, -1, true},
    };
    for (const ShiftCase& c : cases) {
        // Clears what the previous case left, so a field that this call fails to set shows up as a
        // mismatch.
        state->shiftRequest.reset();
        EXPECT_EQ(run(c.code), "") << c.code;
        const CharacterMotHead::ShiftRequest& r = state->shiftRequest;
        EXPECT_EQ(r.prefix, c.prefix) << c.code;
        EXPECT_EQ(r.name, c.name) << c.code;
        EXPECT_EQ(r.keepMovement != 0, c.keep) << c.code;
        EXPECT_FLOAT_EQ(r.startFrame, c.start) << c.code;
        EXPECT_FLOAT_EQ(r.atFrame, c.at) << c.code;
        EXPECT_FLOAT_EQ(r.blendFrames, c.blend) << c.code;
        EXPECT_EQ(r.immediate != 0, c.immediate) << c.code;
        EXPECT_EQ(r.forceReentry, 0) << c.code;
    }

    // A request without a shift frame counts as reserved. One for frame 5 does not, although the
    // state is already at 15.7; it also shows that the second Shift replaced the pending first
    // one.
    state->shiftRequest.reset();
    EXPECT_EQ(run("Shift('x') return IsShiftReserved()"), "true");
    EXPECT_EQ(run("Shift('x', 1, 5) return IsShiftReserved()"), "false");

    // A state marked to die cannot be sent elsewhere.
    EXPECT_EQ(run("Kill() Shift('y') ShiftImmediate('z')"), "");
    EXPECT_EQ(state->shiftRequest.name, CharacterMotHead::kSuicideName);
    // Still 0, so ShiftImmediate left the kill request as untouched as Shift did.
    EXPECT_EQ(state->shiftRequest.immediate, 0);
}

// RequestShift takes the target's ID first and then the same arguments as Shift, including the
// optional boolean. It looks the target up by ID, so the sub state here must be registered with
// the head.
TEST_F(MotionScriptApiTest, RequestShiftReachesLiveStatesByIdOnly) {
    auto sub = head.createSubState(root, "start", true, 0, 0);
    ASSERT_NE(sub, nullptr);
    head.registerState(sub);
    // Creating a sub state already leaves a request for its first header on it. It is cleared so
    // that the fields checked below can come only from RequestShift.
    sub->shiftRequest.reset();
    const std::string id = std::to_string(sub->id);
    EXPECT_EQ(run("RequestShift(" + id + ", 'p/e', false, 1, 2, 3)"), "");
    EXPECT_EQ(sub->shiftRequest.prefix, "p");
    EXPECT_EQ(sub->shiftRequest.name, "e");
    EXPECT_EQ(sub->shiftRequest.keepMovement, 0);
    EXPECT_FLOAT_EQ(sub->shiftRequest.startFrame, 1.0f);
    EXPECT_FLOAT_EQ(sub->shiftRequest.atFrame, 2.0f);
    EXPECT_FLOAT_EQ(sub->shiftRequest.blendFrames, 3.0f);

    // ID 0 reaches the root. The 7 stands where the boolean could be, so it is the start frame and
    // keepMovement stays set.
    EXPECT_EQ(run("RequestShift(0, 'r', 7)"), "");
    EXPECT_EQ(root->shiftRequest.name, "r");
    EXPECT_EQ(root->shiftRequest.keepMovement, 1);
    EXPECT_FLOAT_EQ(root->shiftRequest.startFrame, 7.0f);

    // An ID that no state has, a negative one, and one too large for 32 bits must all be ignored
    // without an error. The large one matters because its low 32 bits are zero, which is the
    // root's ID.
    EXPECT_EQ(run("RequestShift(4242, 'q') RequestShift(-1, 'q') RequestShift(2^40, 'q')"), "");
    // The head still has the state registered under its old ID, but its own ID now says that it
    // was killed. The lookup must reject it, so the name stays "e".
    sub->id = CharacterMotHead::kKilledId;
    EXPECT_EQ(run("RequestShift(" + id + ", 'q')"), "");
    EXPECT_EQ(sub->shiftRequest.name, "e");
}

// Without a length the new speed applies at once. With one, speed keeps its value and a step is
// stored: from 2 to 4 over 4 frames gives (4 - 2) / 4 = 0.5. A negative length acts like none, and
// it also clears the step left by the ramp before it.
TEST_F(MotionScriptApiTest, ChangeSpeedSetsOrRampsTheSpeed) {
    EXPECT_EQ(run("ChangeSpeed(2)"), "");
    EXPECT_FLOAT_EQ(state->speed, 2.0f);
    EXPECT_FLOAT_EQ(state->targetSpeed, 2.0f);
    EXPECT_FLOAT_EQ(state->speedStep, 0.0f);
    EXPECT_EQ(run("ChangeSpeed(4, 4)"), "");
    EXPECT_FLOAT_EQ(state->speed, 2.0f);
    EXPECT_FLOAT_EQ(state->targetSpeed, 4.0f);
    EXPECT_FLOAT_EQ(state->speedStep, 0.5f);
    EXPECT_EQ(run("ChangeSpeed(1, -3)"), "");
    EXPECT_FLOAT_EQ(state->speed, 1.0f);
    EXPECT_FLOAT_EQ(state->speedStep, 0.0f);
}

// The high digit of the ID picks the kind and with it the Lua type of the answer: 0x0 is a
// boolean, 0x1 and 0x2 are integers, 0x3 is a float. The two integer kinds overlap, since a value
// written at 0x2001 is also read at 0x1006.
TEST_F(MotionScriptApiTest, StatusVariablesByKind) {
    const std::vector<CallCase> cases = {
        {"SetState(5, true) return GetState(5)", "true"},
        {"SetState(5, nil) return GetState(5)", "false"},
        {"SetState(6, 0) return GetState(6)", "true"},  // 0 is true in Lua
        {"SetState(0x1001, 7) return GetState(0x1001)", "i:7"},
        {"SetState(0x1001, 7.5) return GetState(0x1001)", "i:0"},  // not an integer: 0
        {"SetState(0x2001, 3) return GetState(0x2001), GetState(0x1006)", "i:3,i:3"},
        {"SetState(0x3001, 2.5) return GetState(0x3001)", "n:2.5"},
        {"return GetState(7)", "true"},                            // friction, the default
        {"return GetState(0x5000), GetState(0xF001)", "i:0,i:0"},  // no such kind
    };
    runCases(cases, &context);

    // Outside the arrays and of the unused kinds nothing is written.
    status.reset();
    // Each ID is out of range for its kind or of a kind without storage. The checks that follow
    // read the valid entries to show that no value spilled into them.
    EXPECT_EQ(run("SetState(36, true) SetState(0x5000, true) SetState(0x1009, 5) SetState(0x2004, 5) "
                  "SetState(0x3002, 1.5)"),
              "");
    EXPECT_FALSE(status.checkStatus(0));
    for (uint32_t id = 0x1000; id <= 0x1004; ++id) EXPECT_EQ(status.getInt(id), 0);
    for (uint32_t id = 0x2000; id <= 0x2003; ++id) EXPECT_EQ(status.getInt2(id), 0);
    EXPECT_EQ(status.getFloat(0x3000), 0.0f);
    EXPECT_EQ(status.getFloat(0x3001), 0.0f);
    // The record of changed IDs belongs to the state, so resetting the status did not clear it:
    // 0x3001 comes from the cases above. ID 36 is recorded too, although there was no slot to
    // write it to.
    EXPECT_EQ(state->changedStatusIds.count(36u), 1u);
    EXPECT_EQ(state->changedStatusIds.count(0x3001u), 1u);

    // Without a status nothing is written and nothing recorded.
    context.status = nullptr;
    // Drops the IDs recorded so far; otherwise the final check could not tell an old entry from a
    // new one.
    state->changedStatusIds.clear();
    EXPECT_EQ(run("SetState(5, true) return GetState(5)"), "i:0");
    EXPECT_TRUE(state->changedStatusIds.empty());
}

// SetGlobal and GetGlobal work on the globalvar table inside the script's own table. SetGlobal
// creates that table when it is absent, and GetGlobal just answers nil.
TEST_F(MotionScriptApiTest, GlobalsLiveInTheScriptTablesGlobalvar) {
    EXPECT_EQ(run("return GetGlobal('a')"), "nil");
    EXPECT_EQ(run("SetGlobal('a', 3) return GetGlobal('a'), main.globalvar.a"), "i:3,i:3");
    EXPECT_EQ(run("SetGlobal('b') return GetGlobal('b')"), "nil");  // needs two arguments
    // A plain Lua table raises an error when nil or NaN is used as a key to store under. SetGlobal
    // has to ignore such keys, so the chunk reaches its last statement.
    EXPECT_EQ(run("SetGlobal(nil, 1) SetGlobal(0/0, 1) return 'ok'"), "s:ok");
    EXPECT_EQ(run("main.globalvar = 5 return GetGlobal('a')"), "nil");
    // globalvar is the number 5 at this point. Writing replaces it with a new table, so entries
    // from before, such as 'a', are gone.
    EXPECT_EQ(run("SetGlobal('c', 'x') return type(main.globalvar), GetGlobal('c')"), "s:table,s:x");
    EXPECT_EQ(run("return GetGlobal()"), "nil");

    // Raw access: the script's traps do not run.
    EXPECT_EQ(run("main = setmetatable({}, {__index = function() error('trap') end, "
                  "__newindex = function() error('trap') end}) "
                  "SetGlobal('k', 1) return GetGlobal('k'), rawget(main, 'globalvar') ~= nil"),
              "i:1,true");

    // The context's script reference wins over the state's script name.
    run("other = {globalvar = {k = 'other'}}");
    lua_State* S = L;
    lua_getglobal(S, "other");
    // luaL_ref pops the table pushed by lua_getglobal and keeps it in the registry under the
    // returned number. Both tables now hold a 'k' (1 in main, 'other' here), so the answer shows
    // which one was used.
    context.scriptRef = luaL_ref(S, LUA_REGISTRYINDEX);
    EXPECT_EQ(run("return GetGlobal('k')"), "s:other");
    // The reference is released and the field set back to -1, so that no later call through this
    // context uses a number the registry may hand out again.
    luaL_unref(S, LUA_REGISTRYINDEX, context.scriptRef);
    context.scriptRef = -1;

    // An initialisation call works on the global `script`.
    Context init;
    init.motHead = &head;
    init.engine = &head.engine();
    EXPECT_EQ(run("script = {} SetGlobal('i', 9) return script.globalvar.i, GetGlobal('i')", &init),
              "i:9,i:9");
}

// Locals lie in localvar of the script table under the state's ID, here main.localvar[5]. Two
// states running the same script therefore do not see each other's values.
TEST_F(MotionScriptApiTest, LocalsAreKeptPerStateId) {
    EXPECT_EQ(run("return GetLocal('a')"), "nil");
    EXPECT_EQ(run("SetLocal('a', 1) return GetLocal('a'), main.localvar[5].a"), "i:1,i:1");
    auto other = addChild(state, 6);
    // A copy that differs only in its state (ID 6), so both contexts share the script table and
    // any separation must come from the ID.
    Context second = context;
    second.state = other;
    EXPECT_EQ(run("return GetLocal('a')", &second), "nil");
    EXPECT_EQ(run("SetLocal('a', 2) return GetLocal('a')", &second), "i:2");
    EXPECT_EQ(run("return GetLocal('a')"), "i:1");
    // An entry that is not a table is replaced on the next write, the same way as globalvar.
    EXPECT_EQ(run("main.localvar[5] = 'x' SetLocal('b', 3) return GetLocal('b')"), "i:3");
    EXPECT_EQ(run("SetLocal('c') return GetLocal('c')"), "nil");

    // A killed state has no valid ID to store under. The write must be dropped and must not create
    // an entry under -1, where all killed states would share it.
    state->id = CharacterMotHead::kKilledId;
    EXPECT_EQ(run("SetLocal('d', 4) return GetLocal('a'), main.localvar[-1]"), "nil,nil");
}

TEST_F(MotionScriptApiTest, PositionAndKeys) {
    EXPECT_EQ(run("return GetPosition()"), "n:1,n:2,n:3");
    EXPECT_EQ(run("SetPosition(4, 5.5, -6) return GetPosition()"), "n:4,n:5.5,n:-6");
    EXPECT_FLOAT_EQ(position[1], 5.5f);
    // Without a position SetPosition does nothing and GetPosition answers three zeros, so a script
    // that unpacks x, y and z still gets numbers.
    context.position = nullptr;
    EXPECT_EQ(run("SetPosition(1, 1, 1) return GetPosition()"), "n:0,n:0,n:0");

    // Words with the top bit set must reach Lua as unsigned values: 0xFFFFFFFF is 4294967295 and
    // not -1, and 0x80000001 is 2147483649.
    input.level = 0xFFFFFFFFu;
    input.trigger = 0x80000001u;
    input.offTrigger = 0x10u;
    EXPECT_EQ(run("return GetKeyLevel(), GetKeyTrig(), GetKeyOffTrig()"), "i:4294967295,i:2147483649,i:16");
    context.input = nullptr;
    EXPECT_EQ(run("return GetKeyLevel()"), "i:0");
}

// Gosub looks up "subfunc_" plus the name in the script table, or in the named global table when
// there is a slash, and returns all results of the function. An error goes through to the caller,
// so a script can catch it with pcall.
TEST_F(MotionScriptApiTest, GosubCallsSubroutinesUnprotected) {
    run("main.subfunc_add = function(a, b) return a + b, a * b end "
        "lib = {subfunc_twice = function(x) return 2 * x end} "
        "main.subfunc_fail = function() error('inner', 0) end "
        "main.subfunc_none = function() end");
    // 'lib/add' must fail even though main has an 'add': a name with a slash does not fall back to
    // the running script. GetGosubFunc answers nil for an unknown name where Gosub raises an
    // error. The inner error uses level 0, so no source position is added to the text.
    const std::vector<CallCase> cases = {
        {"return Gosub('add', 2, 3)", "i:5,i:6"},
        {"return Gosub('lib/twice', 4)", "i:8"},
        {"return 1, Gosub('none')", "i:1"},
        {"return Gosub('nope')", "error: 存在しないサブルーチン名です : nope"},
        {"return Gosub('lib/add')", "error: 存在しないサブルーチン名です : lib/add"},
        {"return Gosub('nolib/x')", "error: 存在しないサブルーチン名です : nolib/x"},
        {"return Gosub('fail')", "error: inner"},
        {"return pcall(Gosub, 'fail')", "false,s:inner"},
        {"return type(GetGosubFunc('add')), GetGosubFunc('nope'), type(GetGosubFunc('lib/twice'))",
         "s:function,nil,s:function"},
    };
    runCases(cases, &context);
}

// Reports the header name of the running call's context.
int peekHeaderName(lua_State* L) {
    // Looks the context up through the Lua state at the moment of the call, so it sees the header
    // name that GosubBase puts in for the duration of the base handler.
    const Context* context = CharacterMotHead::ScriptEngine::currentContext(L);
    lua_pushstring(L, context != nullptr && context->headerName != nullptr ? context->headerName : "(null)");
    return 1;
}

// GosubBase takes the kind of handler from handlerName and the base header from baseHdr_tbl. For
// "hdrOnEnter_punch" with punch = 'jab' it calls hdrOnEnter_jab without arguments, with "jab" as
// the context's header name meanwhile, and passes on its results.
TEST_F(MotionScriptApiTest, GosubBaseRunsTheBaseHeadersHandler) {
    lua_register(L, "PeekHeaderName", peekHeaderName);
    run("main.baseHdr_tbl = {punch = 'jab', kick = 5} "
        "main.hdrOnEnter_jab = function(...) return 'enter', PeekHeaderName(), select('#', ...) end "
        "main.hdrOnExit_jab = function() return 'exit', PeekHeaderName() end "
        "main.hdrOnEnter___common_script__ = function() return 'common', PeekHeaderName() end "
        "main.hdrOnExit___common_script__ = function() error('common exit', 0) end");
    // Kept to compare addresses and not text: after the call the context must hold the very
    // pointer it had before.
    const char* const header = context.headerName;

    context.handlerName = "hdrOnEnter_punch";
    EXPECT_EQ(run("return GosubBase()"), "s:enter,s:jab,i:0");
    EXPECT_EQ(context.headerName, header);
    context.handlerName = "hdrOnExit_punch";
    EXPECT_EQ(run("return GosubBase()"), "s:exit,s:jab");
    // jab has no tick handler, so nothing is called and nothing returned; this is not an error as
    // it is with Gosub.
    context.handlerName = "hdrOnTick_punch";
    EXPECT_EQ(run("return GosubBase()"), "");

    // No base (a non-string entry counts as none): the common handler.
    context.headerName = "kick";
    context.handlerName = "hdrOnEnter_kick";
    // While the common handler runs, the header name is the empty string, which is why the second
    // result is a bare "s:".
    EXPECT_EQ(run("return GosubBase()"), "s:common,s:");
    // An error goes on to the caller, and the header name is back.
    context.handlerName = "hdrOnExit_kick";
    EXPECT_EQ(run("return GosubBase()"), "error: common exit");
    EXPECT_STREQ(context.headerName, "kick");

    // With an empty or null header name there is nothing to look up, and the common handler is not
    // used in its place, although hdrOnEnter and hdrOnExit both have one.
    context.headerName = "";
    EXPECT_EQ(run("return GosubBase()"), "");
    context.headerName = nullptr;
    EXPECT_EQ(run("return GosubBase()"), "");

    context.headerName = "punch";
    context.handlerName = "hdrOnEnter_punch";
    // An entry that is not a function is treated as no handler and is not called.
    run("main.hdrOnEnter_jab = 3");
    EXPECT_EQ(run("return GosubBase()"), "");

    // A base chain that loops ends in Lua's own call-depth error, with the header name put back.
    run("main.baseHdr_tbl = {punch = 'punch'} main.hdrOnEnter_punch = function() return GosubBase() end");
    // Checks just the beginning, because the rest is Lua's own message. The header name must be
    // put back at every level while the error unwinds.
    EXPECT_EQ(run("return GosubBase()").rfind("error: ", 0), 0u);
    EXPECT_STREQ(context.headerName, "punch");
}

// Each handler appends its letter to the global hits, so the string shows which ones ran and in
// what order. hits starts out unset, hence the "or ''".
TEST_F(MotionScriptApiTest, InvokeHandlersRunProtected) {
    run("main.hdrOnEnter_a = function() hits = (hits or '') .. 'E' end "
        "main.hdrOnTick_a = function() hits = (hits or '') .. 'T' end "
        "main.hdrOnExit_a = function() hits = (hits or '') .. 'X' end "
        "main.hdrOnEnter___common_script__ = function() hits = (hits or '') .. 'e' end "
        "main.hdrOnExit___common_script__ = function() hits = (hits or '') .. 'x' end "
        "main.hdrOnTick___common_script__ = function() hits = (hits or '') .. 'INIT' end "
        "lib = {hdrOnEnter_b = function() hits = (hits or '') .. 'B' end, "
        "       hdrOnTick_b = function() error('tick fails') end}");
    EXPECT_EQ(run("InvokeOnEnter('a') InvokeOnTick('a') InvokeOnExit('a') return hits"), "s:ETX");
    // An empty name selects the common handlers for enter and exit. It must not do so for tick,
    // whose common handler is used for initialisation; 'INIT' would appear in the text if it ran.
    EXPECT_EQ(run("hits = '' InvokeOnEnter('') InvokeOnExit('') InvokeOnTick('') return hits"), "s:ex");
    // The failing tick handler and the two names that lead to no handler must not stop the chunk,
    // so 'after' is still reached. 'lib/b' takes its handlers from the table lib.
    EXPECT_EQ(run("hits = '' InvokeOnEnter('lib/b') InvokeOnTick('lib/b') InvokeOnEnter('none') "
                  "InvokeOnEnter('nolib/b') return hits .. 'after'"),
              "s:Bafter");
}

// The order of the cases matters: the number 12 is stored as the string "12", the table in the
// next case leaves it there, and the call without an argument then clears it. The last case shows
// that a removed globalvar is created again.
TEST_F(MotionScriptApiTest, RegisterFrameFuncStoresAtGlobalvarIndexOne) {
    const std::vector<CallCase> cases = {
        {"RegisterFrameFunc(function() end) return type(main.globalvar[1])", "s:function"},
        {"RegisterFrameFunc('lib/step') return main.globalvar[1]", "s:lib/step"},
        {"RegisterFrameFunc(12) return main.globalvar[1]", "s:12"},
        {"RegisterFrameFunc({}) return main.globalvar[1]", "s:12"},  // other types are ignored
        {"RegisterFrameFunc() return main.globalvar[1]", "nil"},
        {"main.globalvar = nil RegisterFrameFunc('x') return main.globalvar[1]", "s:x"},
    };
    runCases(cases, &context);
}

// CreateSub takes a name, an optional flag for dying with the parent, a start frame and a shift
// frame. It returns the new state's ID, adds the state to the caller's children and makes it known
// to the head.
TEST_F(MotionScriptApiTest, SubStatesAreCreatedKilledAndFound) {
    const std::string created = run("return CreateSub('walk', false, 3, 4)");
    // Checked before std::stoi, which throws when the text holds no number, for example after an
    // error message.
    ASSERT_EQ(created.rfind("i:", 0), 0u) << created;
    const int id = std::stoi(created.substr(2));
    EXPECT_GT(id, 0);
    ASSERT_EQ(state->children.size(), 1u);
    const std::shared_ptr<State> sub = state->children[0];
    EXPECT_EQ(sub->id, id);
    EXPECT_EQ(sub->diesWithParent, 0);
    EXPECT_EQ(sub->shiftRequest.name, "walk");
    EXPECT_FLOAT_EQ(sub->shiftRequest.startFrame, 3.0f);
    EXPECT_FLOAT_EQ(sub->shiftRequest.atFrame, 4.0f);
    EXPECT_EQ(head.findState(static_cast<uint32_t>(id)), sub);
    EXPECT_EQ(run("return CreateSub('run')").rfind("i:", 0), 0u);
    // Without the flag a sub state dies with its parent; the first one passed false.
    EXPECT_EQ(state->children[1]->diesWithParent, 1);

    const std::string sid = std::to_string(id);
    // Without an argument any living child counts. ID 0 is found although the root is no child of
    // this state, while -1 and the unknown 77 are not.
    EXPECT_EQ(
        run("return IsExistSub(), IsExistSub(" + sid + "), IsExistSub(0), IsExistSub(-1), IsExistSub(77)"),
        "true,true,true,false,false");
    // Kill with an id that is neither the state's nor a child's does nothing.
    EXPECT_EQ(run("Kill(7) return IsExistSub(" + sid + ")"), "true");
    // Kill only puts the suicide request on the sub state, yet IsExistSub denies it from then on,
    // before any update has removed it.
    EXPECT_EQ(run("Kill(" + sid + ") return IsExistSub(" + sid + ")"), "false");
    EXPECT_EQ(sub->shiftRequest.name, CharacterMotHead::kSuicideName);
    EXPECT_EQ(sub->shiftRequest.keepMovement, 0);
    EXPECT_FLOAT_EQ(sub->shiftRequest.blendFrames, -1.0f);
    EXPECT_EQ(run("return IsExistSub()"), "true");  // the second one
    // 5 is the caller's own ID, so the state marks itself. Its remaining child is not marked along
    // with it and still counts.
    EXPECT_EQ(run("Kill(5) return IsExistSub()"), "true");
    EXPECT_EQ(state->shiftRequest.name, CharacterMotHead::kSuicideName);
}

// Builds a chain of state 5, child 8 and grandchild 9, where at first only the grandchild has a
// motion. With true the search goes down the whole chain; without it, or with an ID, it stops at
// direct children. ID 0 asks about the root itself.
TEST_F(MotionScriptApiTest, IsExistSubWithMotionLooksAtLinesAndDepth) {
    auto child = addChild(state, 8);
    auto grandchild = addChild(child, 9);
    grandchild->lines[1].motionName = "walk";
    const std::vector<CallCase> cases = {
        {"return IsExistSubWithMotion()", "false"},    {"return IsExistSubWithMotion(false)", "false"},
        {"return IsExistSubWithMotion(true)", "true"}, {"return IsExistSubWithMotion(8)", "false"},
        {"return IsExistSubWithMotion(9)", "false"},  // not a direct child
        {"return IsExistSubWithMotion(-1)", "false"},  {"return IsExistSubWithMotion(0)", "false"},
    };
    runCases(cases, &context);

    child->lines[0].motionName = "run";
    root->lines[0].motionName = "idle";
    EXPECT_EQ(run("return IsExistSubWithMotion(), IsExistSubWithMotion(8), IsExistSubWithMotion(0)"),
              "true,true,true");
    // A child marked to die no longer counts even though it still has a motion. The deep search
    // must still pass through it, because its grandchild is alive.
    child->shiftRequest.set(CharacterMotHead::kSuicideName, false, false, 0, 0, -1);
    EXPECT_EQ(run("return IsExistSubWithMotion(), IsExistSubWithMotion(true), IsExistSubWithMotion(8)"),
              "false,true,false");
}

// Without an argument the names come from the context's own state; with an ID the state is looked
// up in the head. An unknown ID returns no value at all, which reads as nil when assigned but as
// zero when counted with select.
TEST_F(MotionScriptApiTest, HeaderNamesOfThisAndOtherStates) {
    auto sub = head.createSubState(root, "x", true, 0, 0);
    ASSERT_NE(sub, nullptr);
    head.registerState(sub);
    sub->headerName = "guard";
    sub->scriptName = "lib";
    const std::string id = std::to_string(sub->id);
    const std::vector<CallCase> cases = {
        {"return GetHeaderName()", "s:punch"},
        {"return GetHeaderNameFull()", "s:main/punch"},
        {"return GetHeaderName(" + id + ")", "s:guard"},
        {"return GetHeaderNameFull(" + id + ")", "s:lib/guard"},
        {"local v = GetHeaderName(999) return v == nil, select('#', GetHeaderName(999))", "true,i:0"},
        {"return select('#', GetHeaderNameFull(999))", "i:0"},
    };
    for (const CallCase& c : cases) EXPECT_EQ(run(c.code), c.expected) << c.code;

    // "lib/" and 300 letters make 304 characters, which GetHeaderNameFull cuts to 127. The state
    // keeps the pointer from c_str(), so longName must stay alive and unchanged while the name is
    // in use.
    std::string longName(300, 'h');
    sub->headerName = longName.c_str();
    EXPECT_EQ(run("return #GetHeaderNameFull(" + id + ")"), "i:127");
    sub->id = CharacterMotHead::kKilledId;
    EXPECT_EQ(run("return select('#', GetHeaderName(" + id + "))"), "i:0");
}

// Rates are limited to 0 to 1, so 2 becomes 1 and -1 becomes 0. A negative ID means the calling
// state, 0 the root, and an unknown ID reads as 0 and ignores writes. NaN raises an error before
// anything is stored: the case after it still reads the caller's 0.
TEST_F(MotionScriptApiTest, BlendRates) {
    auto child = addChild(state, 8);
    root->blendRate = 0.25f;
    const std::vector<CallCase> cases = {
        {"SetBlendRate(2) return GetBlendRate()", "n:1"},
        {"SetBlendRate(-1) return GetBlendRate()", "n:0"},
        {"SetBlendRate(0.5) return GetBlendRate(-3)", "n:0.5"},
        {"SetBlendRate(0) SetBlendRate(0/0) return GetBlendRate()", "error: argument 1 is not a finite number"},
        {"SetBlendRate(0.75, 8) return GetBlendRate(8), GetBlendRate()", "n:0.75,n:0"},
        {"SetBlendRate(0.1, 99) return GetBlendRate(99)", "n:0"},
        {"SetBlendRate(0.3, -1) return GetBlendRate()", "n:0.3"},
        {"return GetBlendRate(0)", "n:0.25"},
    };
    runCases(cases, &context);
    EXPECT_FLOAT_EQ(child->blendRate, 0.75f);

    // The root state keeps its rate; so does any state without an animation component.
    Context atRoot = context;
    atRoot.state = root;
    EXPECT_EQ(run("SetBlendRate(0.9) return GetBlendRate()", &atRoot), "n:0.25");
    context.animation = nullptr;
    EXPECT_EQ(run("SetBlendRate(1) return GetBlendRate()"), "n:0.3");
}

TEST_F(MotionScriptApiTest, LineWeightsAndSpeeds) {
    state->lines[0].motionName = "walk";
    state->lines[0].layer = 1;
    state->lines[0].baseSpeed = 0.5f;
    state->lines[1].motionName = "idle";  // a motion without a layer
    state->lines[1].baseSpeed = 2.0f;
    state->lines[1].weight = 0.2f;

    EXPECT_EQ(run("SetMotionBlendRate(0, 0.3) SetMotionBlendRate(1, 0.9) SetMotionBlendRate(2, 0.9)"), "");
    EXPECT_FLOAT_EQ(state->lines[0].weight, 0.3f);
    EXPECT_FLOAT_EQ(state->lines[1].weight, 0.2f);
    EXPECT_EQ(run("SetMotionBlendRate(0)"), "");  // needs two arguments
    EXPECT_FLOAT_EQ(state->lines[0].weight, 0.3f);

    // The factor multiplies the line's base speed: 0.5 * 3 = 1.5 and 2 * 1.5 = 3. No layer is
    // needed here, just a motion, as the next check with the cleared name shows.
    EXPECT_EQ(run("ChangeMotionSpeed(0, 3) ChangeMotionSpeed(1, 1.5) ChangeMotionSpeed(-1, 9)"), "");
    EXPECT_FLOAT_EQ(state->lines[0].speed, 1.5f);
    EXPECT_FLOAT_EQ(state->lines[1].speed, 3.0f);
    state->lines[1].motionName.clear();
    EXPECT_EQ(run("ChangeMotionSpeed(1, 10)"), "");
    EXPECT_FLOAT_EQ(state->lines[1].speed, 3.0f);

    context.animation = nullptr;
    EXPECT_EQ(run("SetMotionBlendRate(0, 1)"), "");
    EXPECT_FLOAT_EQ(state->lines[0].weight, 0.3f);
}

// With two arguments the ID comes first and the rate second, the reverse of SetBlendRate. An
// unknown ID reads as the neutral 1 and ignores writes, and a negative one means the caller.
// Leaving out every argument raises an error that pcall can catch.
TEST_F(MotionScriptApiTest, SpeedRates) {
    auto child = addChild(state, 8);
    root->speedRate = 0.5f;
    const std::vector<CallCase> cases = {
        {"return GetSpeedRate(), GetSpeedRate(0), GetSpeedRate(8), GetSpeedRate(99)", "n:1,n:0.5,n:1,n:1"},
        {"SetSpeedRate(2) return GetSpeedRate()", "n:2"},
        {"SetSpeedRate(8, 3) return GetSpeedRate(8)", "n:3"},
        {"SetSpeedRate(0, 4) return GetSpeedRate(0)", "n:4"},
        {"SetSpeedRate(-2, 5) return GetSpeedRate()", "n:5"},
        {"SetSpeedRate(99, 6) return GetSpeedRate()", "n:5"},
        {"SetSpeedRate()", "error: SetSpeedRate : 引数がありません"},
        {"return pcall(SetSpeedRate)", "false,s:SetSpeedRate : 引数がありません"},
    };
    runCases(cases, &context);
    EXPECT_FLOAT_EQ(child->speedRate, 3.0f);
    EXPECT_FLOAT_EQ(root->speedRate, 4.0f);
}

// The request goes to the root, with movement not kept and no blend length. A context that has a
// state is not an initialisation call, and there the function does nothing.
TEST_F(MotionScriptApiTest, SetInitShiftOnlyInAnInitialisationCall) {
    Context init;
    init.motHead = &head;
    init.engine = &head.engine();
    EXPECT_EQ(run("SetInitShift('p/start')", &init), "");
    EXPECT_EQ(root->shiftRequest.prefix, "p");
    EXPECT_EQ(root->shiftRequest.name, "start");
    EXPECT_EQ(root->shiftRequest.keepMovement, 0);
    EXPECT_FLOAT_EQ(root->shiftRequest.blendFrames, -1.0f);

    // Clears the first request, so the final check speaks only about the call made with a state.
    root->shiftRequest.reset();
    EXPECT_EQ(run("SetInitShift('start')"), "");
    EXPECT_FALSE(root->shiftRequest.hasName());
}

// ---- scripts run by the motion head --------------------------------------------------------------

using datatool::MhdHandlers;

// A motion head that runs a real script through its headers.
class ScriptedMotionTest : public ::testing::Test {
protected:
    ScriptedMotionTest() : head(4) {
        head.setDefaultScriptName("main");
        head.setAnimationSetName("chr");
    }

    // Builds three headers of 10, 20 and 30 frames; only walk plays an animation. By the time it
    // returns, the script's initialisation handler has run and its request waits on the root for
    // the first step(). The ASSERT leaves just this function, so a test goes on after a failed
    // load.
    void load(const std::string& text) {
        std::vector<datatool::MhdHeader> headers = {motion_test::header("idle", MhdHandlers::kBoth, 10),
                                                    motion_test::header("walk", MhdHandlers::kBoth, 20),
                                                    motion_test::header("wave", MhdHandlers::kBoth, 30)};
        headers[1].lines[0].motion = "walk60";
        headers[1].lines[0].end = 60.0f;
        headers[1].lines[0].speed = 1.0f;
        ASSERT_TRUE(head.loadScript("main", motion_test::scriptHandle(text, headers), &status));
        head.reset(&status);
    }

    // Updates the head count times with the same arguments. They hold pointers to the fixture's
    // fields, so what a script writes to the position is what it reads on the next step.
    void step(int count = 1) {
        CharacterMotHead::UpdateArgs args;
        args.position = position;
        args.rotation = rotation;
        args.status = &status;
        args.input = &input;
        args.animation = skeleton.component.get();
        args.advanceLines = 1;
        for (int i = 0; i < count; ++i) head.update(args, nullptr, 1.0f);
    }

    // main.globalvar[key] as text.
    std::string global(const char* key) {
        // Clearing the stack first gives the fixed indices used below: main at 1, globalvar at 2
        // and the value at 3. An early return may leave values behind, which the next call clears.
        lua_State* L = head.engine().luaState();
        lua_settop(L, 0);
        lua_getglobal(L, "main");
        if (!lua_istable(L, 1)) return "no script";
        lua_getfield(L, 1, "globalvar");
        if (!lua_istable(L, 2)) return "no globalvar";
        lua_getfield(L, 2, key);
        const std::string out = describe(L, 3);
        lua_settop(L, 0);
        return out;
    }

    // The real component over a small built skeleton with the walk's animation.
    motion_test::SmallSkeleton skeleton{"chr", {{"walk60", 60}}};
    CharacterMotHead head;
    PlayerStatus status;
    FixedInput input;
    float position[3] = {0.0f, 0.0f, 0.0f};
    float rotation[3] = {0.0f, 0.0f, 0.0f};
};

// Follows a script from its first shift to a second one. The init handler chooses idle; its tick
// handler shifts to walk at frame 3 with start frame 2, so walk's enter handler sees frame 2 and
// the header's length of 20. The two shifts give a shift count of 2.
TEST_F(ScriptedMotionTest, HandlersDriveTheStateThroughTheApi) {
    load(R"(
script = {}
script.hdrOnTick___common_script__ = function() SetInitShift("idle") end
script.hdrOnEnter_idle = function() SetGlobal("enters", (GetGlobal("enters") or 0) + 1) end
script.hdrOnTick_idle = function()
    if CheckFrame(3) then Shift("walk", false, 2) end
end
script.hdrOnEnter_walk = function()
    SetLocal("ticks", 0)
    SetGlobal("walkName", GetHeaderNameFull())
    SetGlobal("walkStart", GetFrame())
    SetGlobal("walkMax", GetMaxFrame())
end
script.hdrOnTick_walk = function()
    SetLocal("ticks", GetLocal("ticks") + 1)
    SetGlobal("ticks", GetLocal("ticks"))
    SetGlobal("shifts", GetShiftCount())
    local x, y, z = GetPosition()
    SetPosition(x + 1, y, z)
    if GetKeyTrig() ~= 0 then SetState(0x1001, GetKeyTrig()) end
end
)");
    // Set before stepping; the input never changes it, so walk's tick handler finds the bit and
    // stores it in the status.
    input.trigger = 0x40;
    step(10);
    EXPECT_EQ(global("enters"), "i:1");
    EXPECT_EQ(global("walkName"), "s:main/walk");
    EXPECT_EQ(global("walkStart"), "n:2");
    EXPECT_EQ(global("walkMax"), "n:20");
    EXPECT_EQ(global("shifts"), "i:2");
    const std::string ticks = global("ticks");
    ASSERT_EQ(ticks.rfind("i:", 0), 0u) << ticks;
    EXPECT_GT(std::stoi(ticks.substr(2)), 3);
    // Each walk tick adds 1 to x and 1 to the local counter, so the two must agree whatever the
    // exact number of ticks is. A position that was lost between updates would break this.
    EXPECT_FLOAT_EQ(position[0], static_cast<float>(std::stoi(ticks.substr(2))));
    EXPECT_EQ(status.getInt(0x1001), 0x40);
    EXPECT_STREQ(head.getCurrentState()->headerName, "walk");
}

// idle creates a wave sub state on entry and asks after it on each tick. The sub state kills
// itself once its frame reaches 2, so it is present after two steps and gone after five more.
TEST_F(ScriptedMotionTest, SubStatesLiveUntilTheyKillThemselves) {
    load(R"(
script = {}
script.hdrOnTick___common_script__ = function() SetInitShift("idle") end
script.hdrOnEnter_idle = function() SetGlobal("sub", CreateSub("wave", true)) end
script.hdrOnTick_idle = function() SetGlobal("exists", IsExistSub(GetGlobal("sub"))) end
script.hdrOnTick_wave = function()
    SetGlobal("subId", GetMyID())
    SetGlobal("subName", GetHeaderName())
    SetGlobal("rootName", GetHeaderName(0))
    if GetFrame() >= 2 then Kill() end
end
)");
    step(2);
    const std::string sub = global("sub");
    ASSERT_EQ(sub.rfind("i:", 0), 0u) << sub;
    EXPECT_GT(std::stoi(sub.substr(2)), 0);
    EXPECT_EQ(global("subId"), sub);
    EXPECT_EQ(global("subName"), "s:wave");
    EXPECT_EQ(global("rootName"), "s:idle");
    EXPECT_EQ(global("exists"), "true");
    // The root and the wave. After the later steps the count must be back to 1 and the children
    // list empty, which shows that the killed state was really removed and not just hidden from
    // IsExistSub.
    EXPECT_EQ(head.stateCount(), 2u);
    step(5);
    EXPECT_EQ(global("exists"), "false");
    EXPECT_EQ(head.stateCount(), 1u);
    EXPECT_TRUE(head.getCurrentState()->children.empty());
}

// Code outside any function runs while the script loads, before there is a call context. The
// readers store their defaults, and both shift requests for "walk" are ignored.
TEST_F(ScriptedMotionTest, TopLevelChunkCodeGetsDefaults) {
    load(R"(
script = {}
script.top = {GetFrame(), GetHeaderName(), GetMyID(), CreateSub("x"), GetState(7)}
SetInitShift("walk")
Shift("walk")
script.hdrOnTick___common_script__ = function() SetInitShift("idle") end
)");
    lua_State* L = head.engine().luaState();
    ASSERT_EQ(luaL_dostring(L, "local t = main.top return t[1], t[2], t[3], t[4], t[5]"), LUA_OK);
    EXPECT_EQ(describe(L, 1), "n:0,s:*NO NAME*,i:-1,i:-1,i:0");
    lua_settop(L, 0);
    // Still pending, because no step has run. It names the header chosen by the initialisation
    // handler and not the "walk" from the top level.
    EXPECT_EQ(head.getCurrentState()->shiftRequest.name, "idle");
}

// Each push becomes one Lua result. The first two depend on the arguments, so ExFunc(21, "arg")
// gives 42, "arg" and a boolean, whereas ExFunc() gives the boolean alone. user is the test's call
// counter.
void doublingHandler(CharacterMotHead::ExFuncInfo& info, void* user) {
    ++*static_cast<int*>(user);
    int value = 0;
    if (info.getInt(0, &value)) info.pushInt(value * 2);
    const char* text = nullptr;
    if (info.getString(1, &text)) info.pushString(text);
    info.pushBool(info.getState() != nullptr);
}

TEST_F(ScriptedMotionTest, ExFuncReachesTheFightersHandler) {
    int calls = 0;
    // Set before load(), because the initialisation handler already calls ExFunc while loading.
    head.setExFuncHandler(&doublingHandler, &calls);
    load(R"(
script = {}
script.hdrOnTick___common_script__ = function() SetInitShift("idle") SetGlobal("init", select('#', ExFunc())) end
script.hdrOnTick_idle = function()
    local a, b, c = ExFunc(21, "arg")
    SetGlobal("a", a) SetGlobal("b", b) SetGlobal("c", c)
end
)");
    step();
    EXPECT_EQ(global("init"), "i:1");  // the initialisation call has no state: false
    EXPECT_EQ(global("a"), "i:42");
    EXPECT_EQ(global("b"), "s:arg");
    EXPECT_EQ(global("c"), "true");
    // At least one call from initialisation and one from the first idle tick.
    EXPECT_GE(calls, 2);
}

// The unknown subroutine raises an error in the middle of the tick handler. What came before it is
// kept, what follows is skipped, and the handler is called again on the next step, so three steps
// count to 3.
TEST_F(ScriptedMotionTest, ApiErrorsEndOnlyTheRunningHandler) {
    load(R"(
script = {}
script.hdrOnTick___common_script__ = function() SetInitShift("idle") end
script.hdrOnTick_idle = function()
    SetGlobal("before", (GetGlobal("before") or 0) + 1)
    Gosub("missing")
    SetGlobal("after", true)
end
script.hdrOnExit_idle = function() SetSpeedRate() end
)");
    step(3);
    EXPECT_EQ(global("before"), "i:3");
    EXPECT_EQ(global("after"), "nil");
    // Searches for the message within the error text, so the test does not depend on anything the
    // engine may add around it.
    EXPECT_NE(head.engine().lastError().find("存在しないサブルーチン名です : missing"), std::string::npos)
        << head.engine().lastError();
}

}  // namespace
