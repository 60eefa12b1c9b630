// The extension-function call: a script's ExFunc reaches the engine's handler through an argument
// view, and what the handler pushes comes back as the call's results.
#include "fighter/motion/ex_func.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/character_input.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/script_engine.h"

namespace {

using Context = CharacterMotHead::CallContext;
using Info = CharacterMotHead::ExFuncInfo;

class NoInput : public BattleCore::CharacterInput {
public:
    void update() override {}
    uint32_t getKeyLevel() const override { return 0; }
    uint32_t getKeyTrigger() const override { return 0; }
    uint32_t getKeyOffTrigger() const override { return 0; }
    int32_t getInputType() const override { return kTypeExternal; }
};

// What the test handler saw of one argument, as text.
std::string readArgument(const Info& info, int index) {
    int i = 0;
    unsigned u = 0;
    float f = 0.0f;
    const char* s = nullptr;
    bool b = false;
    std::string out;
    out += info.getInt(index, &i) ? "i" + std::to_string(i) : "-";
    out += info.getUInt(index, &u) ? " u" + std::to_string(u) : " -";
    out += info.getFloat(index, &f) ? " f" + std::to_string(f) : " -";
    out += info.getString(index, &s) ? std::string(" s") + s : " -";
    out += info.getBool(index, &b) ? (b ? " true" : " false") : " -";
    return out;
}

struct Seen {
    int calls = 0;
    int count = -1;
    std::vector<std::string> arguments;
    Context* context = nullptr;
    std::shared_ptr<CharacterMotHead::State> state;
    BattleCore::CharacterInput* input = nullptr;
    bool nullOutsRefused = false;
    bool outOfRangeRefused = false;
};

void recordingHandler(Info& info, void* user) {
    Seen& seen = *static_cast<Seen*>(user);
    ++seen.calls;
    seen.count = info.argumentCount();
    for (int i = 0; i < info.argumentCount(); ++i) seen.arguments.push_back(readArgument(info, i));
    seen.context = info.getCallContext();
    seen.state = info.getState();
    seen.input = info.getInput();
    seen.nullOutsRefused = !info.getInt(0, nullptr) && !info.getUInt(0, nullptr) &&
                           !info.getFloat(0, nullptr) && !info.getString(0, nullptr) &&
                           !info.getBool(0, nullptr);
    int value = 0;
    seen.outOfRangeRefused = !info.getInt(info.argumentCount(), &value) && !info.getInt(-1, &value);
    info.pushInt(-7);
    info.pushUInt(0xFFFFFFFFu);
    info.pushFloat(0.5f);
    info.pushString("text");
    info.pushString(nullptr);
    info.pushBool(true);
}

class ExFuncTest : public ::testing::Test {
protected:
    ExFuncTest() : head(4) {
        L = head.engine().luaState();
        context.motHead = &head;
        context.engine = &head.engine();
        context.state = std::make_shared<CharacterMotHead::State>();
        context.input = &input;
    }

    std::string run(const std::string& code) {
        if (L == nullptr) return "no state";
        lua_settop(L, 0);
        head.engine().setCurrentContext(&context);
        std::string out;
        if (luaL_loadstring(L, code.c_str()) != LUA_OK || lua_pcall(L, 0, 1, 0) != LUA_OK) {
            out = std::string("error: ") + (lua_isstring(L, -1) ? lua_tostring(L, -1) : "?");
        } else {
            out = lua_isstring(L, -1) ? lua_tostring(L, -1) : luaL_typename(L, -1);
        }
        head.engine().setCurrentContext(nullptr);
        lua_settop(L, 0);
        return out;
    }

    CharacterMotHead head;
    lua_State* L = nullptr;
    NoInput input;
    Context context;
    Seen seen;
};

TEST_F(ExFuncTest, WithoutHandlerReturnsNothing) {
    EXPECT_EQ(run("return select('#', ExFunc(1, 2, 3))"), "0");
    EXPECT_EQ(seen.calls, 0);
}

TEST_F(ExFuncTest, HandlerSeesArgumentsAndItsResultsComeBack) {
    head.engine().setExFuncHandler(&recordingHandler, &seen);
    EXPECT_EQ(run("local a, b, c, d, e, f = ExFunc(12, 2.5, '7', 'x', true, nil, {}) "
                  "return table.concat({select('#', ExFunc()), a, b, c, d, tostring(e), tostring(f)}, ',')"),
              "6,-7,4294967295,0.5,text,nil,true");
    ASSERT_EQ(seen.calls, 2);
    EXPECT_EQ(seen.count, 0);  // the second call
    ASSERT_EQ(seen.arguments.size(), 7u);
    const char* expected[] = {
        "i12 u12 f12.000000 s12 -",
        "i0 u0 f2.500000 s2.5 -",  // a fraction gives integer 0
        "i7 u7 f7.000000 s7 -",    // a numeric string counts as a number
        "- - - sx -",
        "- - - - true",
        "- - - - -",
        "- - - - -",
    };
    for (size_t i = 0; i < seen.arguments.size(); ++i) EXPECT_EQ(seen.arguments[i], expected[i]) << i;
    EXPECT_EQ(seen.context, &context);
    EXPECT_EQ(seen.state, context.state);
    EXPECT_EQ(seen.input, &input);
    EXPECT_TRUE(seen.nullOutsRefused);
    EXPECT_TRUE(seen.outOfRangeRefused);
}

TEST_F(ExFuncTest, UnsignedAndNegativeConversions) {
    head.engine().setExFuncHandler(&recordingHandler, &seen);
    run("ExFunc(-1, 4294967295, 1e300)");
    ASSERT_EQ(seen.arguments.size(), 3u);
    EXPECT_EQ(seen.arguments[0].substr(0, 15), "i-1 u4294967295");
    EXPECT_EQ(seen.arguments[1].substr(0, 15), "i-1 u4294967295");
    // Out of the integer range: Lua's conversion fails and reads 0.
    EXPECT_EQ(seen.arguments[2].substr(0, 5), "i0 u0");
}

// A float the handler reads is finite: NaN, the infinities and doubles past the float range are no
// float argument at all.
TEST_F(ExFuncTest, NonFiniteNumbersAreNoFloatArgument) {
    head.engine().setExFuncHandler(&recordingHandler, &seen);
    run("ExFunc(0/0, math.huge, -math.huge, 1e300, '1e999', 2.5)");
    ASSERT_EQ(seen.arguments.size(), 6u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(seen.arguments[i].find(" f"), std::string::npos) << seen.arguments[i];
    EXPECT_NE(seen.arguments[5].find("f2.500000"), std::string::npos);
}

// A handler may push far more results than the stack had room for.
void floodingHandler(Info& info, void*) {
    for (int i = 0; i < 5000; ++i) info.pushInt(i);
}

TEST_F(ExFuncTest, ManyResultsGrowTheStack) {
    head.engine().setExFuncHandler(&floodingHandler, nullptr);
    EXPECT_EQ(run("return select('#', ExFunc())"), "5000");
}

// Results of each kind around the C function's own stack slots (LUA_MINSTACK of them): every one
// arrives in order however many came before, also while number arguments are read as text between
// the pushes (a conversion takes two slots for a moment). Arguments: count, kind, then numbers.
// The handler notes how much the state's memory grew over its pushes.
void countingHandler(Info& info, void* user) {
    const CharacterMotHead::ScriptEngine& engine = *info.getCallContext()->engine;
    const std::size_t before = engine.memoryInUse();
    int count = 0;
    int kind = 0;
    info.getInt(0, &count);
    info.getInt(1, &kind);
    const int numbers = info.argumentCount() - 2;
    for (int i = 0; i < count; ++i) {
        const char* text = nullptr;
        if (numbers > 0) info.getString(2 + i % numbers, &text);
        const std::string name = std::to_string(i);
        switch (kind) {
            case 0: info.pushInt(i); break;
            case 1: info.pushUInt(static_cast<unsigned>(i)); break;
            case 2: info.pushFloat(static_cast<float>(i) + 0.5f); break;
            case 3: info.pushString(name.c_str()); break;
            default: info.pushBool(i % 2 == 0); break;
        }
    }
    // The growth of the state's memory over the call, when asked for.
    if (user)
        *static_cast<std::ptrdiff_t*>(user) =
            static_cast<std::ptrdiff_t>(engine.memoryInUse()) - static_cast<std::ptrdiff_t>(before);
}

TEST_F(ExFuncTest, ResultsAroundTheOwnStackSlotsAllArrive) {
    head.engine().setExFuncHandler(&countingHandler, nullptr);
    struct Case {
        int count;
        int kind;
        const char* expected;  // count, first result, last result
    };
    const Case cases[] = {
        {19, 0, "19,0,18"},     {20, 0, "20,0,19"},    {21, 0, "21,0,20"},      {45, 0, "45,0,44"},
        {20, 1, "20,0,19"},     {21, 1, "21,0,20"},    {20, 2, "20,0.5,19.5"},  {21, 2, "21,0.5,20.5"},
        {18, 3, "18,0,17"},     {19, 3, "19,0,18"},    {20, 3, "20,0,19"},      {21, 3, "21,0,20"},
        {45, 3, "45,0,44"},     {20, 4, "20,true,false"}, {21, 4, "21,true,true"},
        {3000, 3, "3000,0,2999"},
    };
    for (const Case& c : cases) {
        const std::string call = "ExFunc(" + std::to_string(c.count) + ", " + std::to_string(c.kind) +
                                 ", 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26)";
        EXPECT_EQ(run("local r = {" + call + "} return #r .. ',' .. tostring(r[1]) .. ',' .. tostring(r[#r])"),
                  c.expected)
            << c.count << " of kind " << c.kind;
    }
}

// Pushes that allocate nothing themselves still get the stack grown under them: 3000 results need
// the state to hold at least that many more 16-byte values than the few dozen it had.
TEST_F(ExFuncTest, ManyPlainResultsGrowTheStackUnderThem) {
    std::ptrdiff_t grown = 0;
    head.engine().setExFuncHandler(&countingHandler, &grown);
    const char* expected[] = {"3000,0,2999", "3000,0,2999", "3000,0.5,2999.5", "", "3000,true,false"};
    for (int kind : {0, 1, 2, 4}) {
        grown = 0;
        // A full collection gives back what the stack grew to in the call before.
        lua_gc(L, LUA_GCCOLLECT, 0);
        EXPECT_EQ(run("local r = {ExFunc(3000, " + std::to_string(kind) +
                      ")} return #r .. ',' .. tostring(r[1]) .. ',' .. tostring(r[#r])"),
                  expected[kind])
            << kind;
        EXPECT_GE(grown, (3000 - 64) * 16) << kind;
    }
}

// The fighter's handler may throw; the call then fails as a Lua error instead of unwinding
// through Lua's C frames.
void throwingHandler(Info& info, void*) {
    info.pushInt(1);
    throw std::runtime_error("handler failed");
}

TEST_F(ExFuncTest, AThrowingHandlerBecomesALuaError) {
    head.engine().setExFuncHandler(&throwingHandler, nullptr);
    EXPECT_EQ(run("return tostring(pcall(ExFunc))"), "false");
    EXPECT_EQ(run("local ok, message = pcall(ExFunc) return message"), "handler failed");
}

TEST_F(ExFuncTest, AnInitialisationCallHasNoState) {
    head.engine().setExFuncHandler(&recordingHandler, &seen);
    context.state.reset();
    context.input = nullptr;
    run("ExFunc(1)");
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.state, nullptr);
    EXPECT_EQ(seen.input, nullptr);
}

}  // namespace
