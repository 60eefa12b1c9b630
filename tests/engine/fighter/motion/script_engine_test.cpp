// The script engine of a motion head: its Lua state and libraries, loading, handler and frame-function
// calls, the pooled allocator, the hardening against hostile scripts and the "LUA GC" worker.
#include "fighter/motion/script_engine.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/sys/memory_manager.h"
#include "fighter/motion/chunk_digest.h"
#include "motion_head_fixture.h"

namespace {

using Engine = CharacterMotHead::ScriptEngine;
using Context = CharacterMotHead::CallContext;
using motion_test::scriptHandle;

// What a probe function saw of the call context when a script called it.
struct Probe {
    int calls = 0;
    bool hadContext = false;
    bool hadState = false;
    std::string handlerName;
};
// Shared by every test that registers probe; the fixture's constructor resets it, so nothing
// carries over from the test before.
Probe g_probe;

// Called from Lua as a global function. Only calls adds up; the other fields describe the latest
// call, so after nested or repeated calls a test sees the context of the last one.
int probe(lua_State* L) {
    ++g_probe.calls;
    const Context* context = Engine::currentContext(L);
    g_probe.hadContext = context != nullptr;
    g_probe.hadState = context && context->state;
    // Without a context the name becomes empty rather than keeping the one of an earlier call. The
    // text is copied, because the name in a context is only a view of the caller's characters.
    g_probe.handlerName = context ? context->handlerName : "";
    return 0;
}

class ScriptEngineTest : public ::testing::Test {
protected:
    // The Lua state belongs to the head's engine: the fixture borrows it in L and must not close
    // it. Registering probe here makes it visible to every script a test loads later.
    ScriptEngineTest() : head(4) {
        L = head.engine().luaState();
        lua_register(L, "probe", probe);
        g_probe = Probe{};
    }

    Engine& engine() { return head.engine(); }

    // Runs code at top level in the engine's state, as a test harness; the results as text.
    std::string eval(const std::string& code) {
        // Clearing the stack first makes index -1 the result of this code alone, whatever an
        // earlier step left behind.
        lua_settop(L, 0);
        std::string out;
        // The chunk name "=test" is why expected errors begin with "test:1:". One result is asked
        // for, so a chunk that returns nothing, such as a plain assignment, yields nil and eval
        // gives "nil"; a chunk returning several values keeps the first.
        if (luaL_loadbufferx(L, code.data(), code.size(), "=test", "t") != LUA_OK ||
            lua_pcall(L, 0, 1, 0) != LUA_OK) {
            // An error object need not be a string: error() raises nil, which comes out here as
            // "error: ?". The text is copied into out before the stack is cleared, since Lua may
            // free the string once it is off the stack.
            out = std::string("error: ") + (lua_isstring(L, -1) ? lua_tostring(L, -1) : "?");
        } else if (lua_isnil(L, -1)) {
            out = "nil";
        } else {
            // luaL_tolstring turns any value into text, booleans and tables included, and pushes
            // that text on top of the result; the lua_settop below removes both.
            out = luaL_tolstring(L, -1, nullptr);
        }
        lua_settop(L, 0);
        return out;
    }

    bool load(const std::string& name, const std::string& text) {
        return engine().load(name, scriptHandle(text), nullptr, &head);
    }

    // A handler call on a state of the given script.
    // The context of a frame-function call of the script.
    Context frameContext(const std::string& scriptName) {
        Context context;
        context.motHead = &head;
        context.engine = &engine();
        context.state = std::make_shared<CharacterMotHead::State>();
        context.state->scriptName = scriptName;
        context.handlerName = Engine::kFrameFuncHandler;
        return context;
    }

    // The context of a handler call on a state of the script; handler must outlive it.
    Context handlerContext(const std::string& scriptName, std::string_view handler) {
        Context context;
        context.motHead = &head;
        context.engine = &engine();
        context.state = std::make_shared<CharacterMotHead::State>();
        context.state->id = 7;
        context.state->scriptName = scriptName;
        context.handlerName = handler;
        return context;
    }

    // Taking the handler name by reference to a std::string keeps its characters alive for the
    // whole call, which the view stored in the context needs.
    void callHandler(const std::string& scriptName, const std::string& handler) {
        Context context = handlerContext(scriptName, handler);
        engine().invokeHandler(context);
        // The reference to the script table held in the context must be given back by the time the
        // call returns. Checking it here covers each test that uses this helper, including calls
        // whose handler fails or is missing.
        EXPECT_EQ(context.scriptRef, LUA_NOREF);
    }

    // The head owns the engine and with it the Lua state, so L is valid only as long as this
    // member.
    CharacterMotHead head;
    lua_State* L = nullptr;
};

TEST_F(ScriptEngineTest, OpensOnlyTheFourLibrariesWithoutFileLoading) {
    ASSERT_NE(L, nullptr);
    for (const char* present :
         {"string", "math", "table", "pairs", "pcall", "load", "GetFrame", "BaseParam"}) {
        // eval gives "nil" for an absent global, so any other text, such as "function: ..." or
        // "table: ...", means the name is there.
        EXPECT_NE(eval(std::string("return ") + present), "nil") << present;
    }
    for (const char* absent :
         {"io", "os", "package", "debug", "coroutine", "utf8", "require", "dofile", "loadfile"}) {
        EXPECT_EQ(eval(std::string("return ") + absent), "nil") << absent;
    }
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(ScriptEngineTest, LoadTakesTextOnly) {
    EXPECT_EQ(eval("return load('return 6 * 7')()"), "42");
    // string.dump produces a binary chunk, which load must turn down the standard way: nil and a
    // message as two results, not a raised error. The script joins the two, so a single string
    // checks both.
    EXPECT_EQ(eval("local f, e = load(string.dump(function() return 1 end)) return tostring(f) .. ' ' .. e"),
              "nil attempt to load a binary chunk (mode is 't')");
    // Asking for binary mode explicitly changes nothing.
    EXPECT_EQ(eval("local f = load(string.dump(function() return 1 end), 'x', 'b') return f"), "nil");
}

TEST_F(ScriptEngineTest, BaseParamIsReadableNotWritable) {
    // Reading an unknown key is quiet, while writing raises an error that names the key: x in the
    // second case and the number 5 in the third, so the message has to cope with keys that are not
    // strings.
    EXPECT_EQ(eval("return BaseParam.x"), "nil");
    EXPECT_EQ(eval("BaseParam.x = 1"), "error: test:1: BaseParam.xには書き込み出来ません");
    EXPECT_EQ(eval("BaseParam[5] = 1"), "error: test:1: BaseParam.5には書き込み出来ません");
    // getmetatable hands back the __metatable field when there is one. The answer true instead of
    // a table means a script cannot get at the real metatable and change the write guard through
    // it.
    EXPECT_EQ(eval("return getmetatable(BaseParam)"), "true");
}

TEST_F(ScriptEngineTest, LoadMovesTheScriptTableUnderItsNameAndFillsTheCommonHandlers) {
    // A chunk hands over its script by assigning the global named script. Loading moves that table
    // to a global with the given name and clears script, so the next chunk cannot pick up a
    // leftover.
    ASSERT_TRUE(load("main", "script = { value = 1 }"));
    EXPECT_EQ(eval("return script"), "nil");
    EXPECT_EQ(eval("return main.value"), "1");
    EXPECT_EQ(eval("return type(main.hdrOnEnter___common_script__)"), "function");
    EXPECT_EQ(eval("return type(main.hdrOnExit___common_script__)"), "function");
    // The handlers filled in for the script are functions that accept arguments and return no
    // values at all; select('#', ...) tells that apart from returning a nil, which would count 1.
    EXPECT_EQ(eval("return select('#', main.hdrOnEnter___common_script__(1, 2))"), "0");
    EXPECT_EQ(engine().loadedNames(), std::vector<std::string>{"main"});

    // A second load under the name replaces the table and keeps one entry.
    ASSERT_TRUE(load("main", "script = { value = 2, hdrOnEnter___common_script__ = 5 }"));
    EXPECT_EQ(eval("return main.value"), "2");
    EXPECT_EQ(eval("return type(main.hdrOnEnter___common_script__)"), "function");
    EXPECT_EQ(engine().loadedNames(), std::vector<std::string>{"main"});
    EXPECT_EQ(lua_gettop(L), 0);
}

// A value of a state's globals as text, or the error of reading it.
std::string evalIn(lua_State* L, const std::string& code) {
    std::string out;
    // Does the work of the fixture's eval for the state of another head. nil needs no branch of
    // its own, as luaL_tolstring already gives "nil" for it.
    if (luaL_loadbufferx(L, code.data(), code.size(), "=test", "t") != LUA_OK || lua_pcall(L, 0, 1, 0) != LUA_OK) {
        out = std::string("error: ") + (lua_isstring(L, -1) ? lua_tostring(L, -1) : "?");
    } else {
        out = luaL_tolstring(L, -1, nullptr);
    }
    lua_settop(L, 0);
    return out;
}

TEST_F(ScriptEngineTest, AScriptTextCompiledOnceRunsTheSameFromItsKeptCompile) {
    // The kept compiles and the count of finds are shared by all engines of the process, so
    // earlier tests may have added to them. The cases below count from zero.
    Engine::forgetCompiledChunks();
    const auto script = [](const char* value) {
        return std::string("script = { value = ") + value + " }\n" +
               "function script.hdrOnTick_fail() local n = 1\n error('failed at ' .. n) end\n";
    };
    struct Case {
        const char* value;
        const char* loaded;
        std::size_t kept;
        std::size_t finds;
    };
    // The same text again loads the kept compile; a text changed in one place (same length) is
    // compiled again, and a text that does not compile keeps nothing.
    for (const Case& c : {Case{"6 * 7", "42", 1, 0}, Case{"6 * 7", "42", 1, 1}, Case{"6 * 8", "48", 2, 1},
                          Case{"6 * 8", "48", 2, 2}}) {
        // Each case uses a new head with a Lua state of its own, so a find here proves that a
        // compile kept by one engine serves another.
        CharacterMotHead other(4);
        ASSERT_TRUE(other.engine().load("main", scriptHandle(script(c.value)), nullptr, &other)) << c.value;
        EXPECT_EQ(evalIn(other.engine().luaState(), "return main.value"), c.loaded);
        EXPECT_EQ(Engine::compiledChunkCount(), c.kept);
        EXPECT_EQ(Engine::compiledChunkFinds(), c.finds) << c.value;
        // The source and the lines of the run are the text's.
        Context context;
        context.motHead = &other;
        context.engine = &other.engine();
        context.state = std::make_shared<CharacterMotHead::State>();
        context.state->scriptName = "main";
        context.handlerName = "hdrOnTick_fail";
        other.engine().invokeHandler(context);
        EXPECT_EQ(other.engine().lastError(), "hdrOnTick_fail: [string \"mothead_script\"]:3: failed at 1");
    }
    // The text ends inside a table constructor and fails to compile, so the count stays at the two
    // texts kept above.
    EXPECT_FALSE(load("broken", "script = { value = "));
    EXPECT_EQ(Engine::compiledChunkCount(), 2u);
    Engine::forgetCompiledChunks();
}

TEST_F(ScriptEngineTest, AChunkThatFailsChangesNothingAndIsReported) {
    ASSERT_TRUE(load("main", "script = { value = 1 }"));
    const uint32_t errors = engine().errorCount();
    struct Case {
        const char* text;
        const char* error;
    };
    // The three texts fail at different stages: the first while compiling, the second while
    // running, and the third at its first byte, the escape character that marks a precompiled Lua
    // chunk. Each must add exactly one to the error count and leave the stack empty.
    for (const Case& c : {Case{"script = { value = ", "mothead_script"}, Case{"error('boom')", "boom"},
                          Case{"\x1bLua binary", "binary chunk"}}) {
        EXPECT_FALSE(load("other", c.text)) << c.text;
        EXPECT_NE(engine().lastError().find(c.error), std::string::npos) << engine().lastError();
        EXPECT_EQ(lua_gettop(L), 0);
    }
    EXPECT_EQ(engine().errorCount(), errors + 3);
    // A failed load must not leave a half-made table under the new name, nor disturb the script
    // that was loaded before it.
    EXPECT_EQ(eval("return other"), "nil");
    EXPECT_EQ(eval("return main.value"), "1");
    EXPECT_EQ(engine().loadedNames(), std::vector<std::string>{"main"});
    // No data at all: nothing happens.
    EXPECT_FALSE(engine().load("none", CharacterMotHeadResourceHandle(), nullptr, &head));
}

// Precompiled bytes of a chunk, made in a separate state.
std::string precompiled(const std::string& source) {
    lua_State* other = luaL_newstate();
    std::string bytes;
    EXPECT_EQ(luaL_loadstring(other, source.c_str()), LUA_OK);
    // lua_dump delivers the bytes in several pieces, so the writer appends each one; returning 0
    // tells Lua to go on. The last argument, 1, strips the debug information from the dump.
    lua_dump(
        other,
        [](lua_State*, const void* data, size_t size, void* out) -> int {
            static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
            return 0;
        },
        &bytes, 1);
    lua_close(other);
    return bytes;
}

TEST_F(ScriptEngineTest, PrecompiledChunksLoadOnlyInTrustingBuildsWithATrustedDigest) {
    const std::string bytes = precompiled("script = { value = 5 }");
    EXPECT_FALSE(load("main", bytes));
    // The digest covers the exact bytes handed to the load; a dump differing in one byte would
    // have another digest and not match the entry.
    ChunkDigest::trust(ChunkDigest::sha256(bytes.data(), bytes.size()));
#if BATTLE_TRUSTED_BINARY_CHUNKS
    EXPECT_TRUE(load("main", bytes));
    EXPECT_EQ(eval("return main.value"), "5");
#else
    EXPECT_FALSE(load("main", bytes));
    EXPECT_NE(engine().lastError().find("binary chunk"), std::string::npos);
#endif
    // The list of digests outlives this test's engine, so it is emptied here for the tests that
    // follow. With the list empty the same bytes are refused again, even in a build that accepted
    // them above.
    ChunkDigest::clearTrusted();
    EXPECT_FALSE(load("other", bytes));
}

TEST_F(ScriptEngineTest, TheInitialisationFunctionRunsWithAContextWithoutState) {
    // The script's hdrOnTick___common_script__ doubles as its initialisation function: load calls
    // it once after the chunk has run. probe is called in both places, and the fields read below
    // come from the second call.
    ASSERT_TRUE(load("main", "probe() script = { hdrOnTick___common_script__ = function() probe() end }"));
    // Once at the top of the chunk (no context), once in the initialisation call.
    EXPECT_EQ(g_probe.calls, 2);
    EXPECT_TRUE(g_probe.hadContext);
    EXPECT_FALSE(g_probe.hadState);
    EXPECT_EQ(g_probe.handlerName, Engine::kCommonTick);
    // Once the load is over no context is current; one left behind would point at an object that
    // has ended.
    EXPECT_EQ(Engine::currentContext(L), nullptr);

    // A failing initialisation function still leaves the script stored.
    ASSERT_TRUE(load("bad", "script = { hdrOnTick___common_script__ = function() error('init') end }"));
    EXPECT_EQ(eval("return type(bad)"), "table");
    EXPECT_NE(engine().lastError().find("init"), std::string::npos);
}

TEST_F(ScriptEngineTest, ReinitializeClearsTheVariablesAndRunsTheInitialisationAgain) {
    // The initialisation function reads and writes through the global script, which is nil outside
    // a load. Both load and reinitialize therefore have to set that global for the length of the
    // call and clear it again afterwards.
    ASSERT_TRUE(load("main", R"(script = { runs = 0 }
        function script.hdrOnTick___common_script__() script.runs = script.runs + 1 end)"));
    // runs is 1 from the load. The two variable tables are planted by hand, so that their absence
    // after the reinitialisation shows they were dropped while the rest of the script table, runs
    // included, was kept.
    EXPECT_EQ(eval("main.globalvar = { 1 } main.localvar = { [7] = {} } return main.runs"), "1");
    engine().reinitialize("main", nullptr, &head);
    EXPECT_EQ(eval("return main.runs"), "2");
    EXPECT_EQ(eval("return main.globalvar"), "nil");
    EXPECT_EQ(eval("return main.localvar"), "nil");
    EXPECT_EQ(eval("return script"), "nil");
    // A name that was never loaded: nothing runs.
    engine().reinitialize("other", nullptr, &head);
    EXPECT_EQ(eval("return main.runs"), "2");
}

TEST_F(ScriptEngineTest, UnloadDropsTheTableAndTheName) {
    ASSERT_TRUE(load("main", "script = {}"));
    engine().unload("main");
    // The global and the entry in loadedNames have to go together; a name left in the list would
    // stand for a table that no longer exists.
    EXPECT_EQ(eval("return main"), "nil");
    EXPECT_TRUE(engine().loadedNames().empty());
}

TEST_F(ScriptEngineTest, HandlersRunWithTheirContextAndFailuresAreContained) {
    ASSERT_TRUE(load("main", R"(script = {}
        function script.hdrOnTick_a() probe() end
        function script.hdrOnTick_bad() error('bad handler') end)"));
    callHandler("main", "hdrOnTick_a");
    EXPECT_EQ(g_probe.calls, 1);
    EXPECT_TRUE(g_probe.hadState);
    EXPECT_EQ(g_probe.handlerName, "hdrOnTick_a");
    EXPECT_EQ(Engine::currentContext(L), nullptr);

    callHandler("main", "hdrOnTick_bad");
    // The engine puts the handler's name and a colon before Lua's message, so a report tells which
    // handler failed.
    EXPECT_NE(engine().lastError().find("hdrOnTick_bad: "), std::string::npos);
    EXPECT_NE(engine().lastError().find("bad handler"), std::string::npos);
    // Missing handler, missing table: silently nothing.
    const uint32_t errors = engine().errorCount();
    callHandler("main", "hdrOnTick_missing");
    callHandler("nothing", "hdrOnTick_a");
    EXPECT_EQ(engine().errorCount(), errors);
    EXPECT_EQ(g_probe.calls, 1);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(ScriptEngineTest, HandlerTablesAreReadRawSoTrapsDoNotRun) {
    // An ordinary field read of the missing handler would run __index, call probe and receive a
    // function to call. With a raw read the handler is simply absent. The count is never reset, so
    // it covers the reads made during the load as well.
    ASSERT_TRUE(load("main", R"(script = {}
        setmetatable(script, { __index = function() probe() return function() end end }))"));
    callHandler("main", "hdrOnTick_a");
    EXPECT_EQ(g_probe.calls, 0);
}

TEST_F(ScriptEngineTest, TheFrameFunctionResolvesASubroutineNameOnce) {
    // The first entry of globalvar is the frame function, given either as a function or as a name.
    // The name "tick" stands for subfunc_tick of the same script; the first call puts the function
    // in the entry's place, so later calls need no lookup by name.
    ASSERT_TRUE(load("main", R"(script = { globalvar = { "tick" } }
        function script.subfunc_tick(speed) main.speed = speed probe() end)"));
    ASSERT_TRUE(load("other", R"(script = {} function script.subfunc_far(speed) main.far = speed end)"));
    Context context = frameContext("main");
    engine().invokeFrameFunction(context, 0.5f);
    EXPECT_EQ(eval("return main.speed"), "0.5");
    EXPECT_EQ(eval("return type(main.globalvar[1])"), "function");
    EXPECT_EQ(g_probe.handlerName, Engine::kFrameFuncHandler);

    // A name with a slash picks another script: 'other/far' is subfunc_far in the table other. The
    // result reads "2.0" because the speed reaches Lua as a float, and Lua writes a whole float
    // with its decimal.
    EXPECT_EQ(eval("main.globalvar[1] = 'other/far'"), "nil");
    engine().invokeFrameFunction(context, 2.0f);
    EXPECT_EQ(eval("return main.far"), "2.0");
    // A name that resolves to nothing stays a name.
    EXPECT_EQ(eval("main.globalvar[1] = 'missing'"), "nil");
    engine().invokeFrameFunction(context, 1.0f);
    EXPECT_EQ(eval("return main.globalvar[1]"), "missing");
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(ScriptEngineTest, ClearLocalsDropsOnlyThatStatesEntry) {
    // Local variables are kept per state, under the state's id in localvar, so entries 3 and 4
    // belong to two different states.
    ASSERT_TRUE(load("main", "script = { localvar = { [3] = { a = 1 }, [4] = { b = 2 } } }"));
    CharacterMotHead::State state;
    state.scriptName = "main";
    state.id = 3;
    engine().clearLocals(state);
    EXPECT_EQ(eval("return main.localvar[3]"), "nil");
    EXPECT_EQ(eval("return main.localvar[4].b"), "2");
    // The id kKilledId marks a state whose locals are not to be touched: the call returns without
    // dropping anything, and entry 4 is still there.
    state.id = CharacterMotHead::kKilledId;
    state.scriptName = "main";
    engine().clearLocals(state);
    EXPECT_EQ(eval("return main.localvar[4].b"), "2");
}

TEST_F(ScriptEngineTest, NestedCallsKeepTheOuterContext) {
    ASSERT_TRUE(load("main", R"(script = {}
        function script.hdrOnTick_outer() inner() probe() end)"));
    // The nested call asks for a handler the script does not have. Even such an empty call must
    // put the outer context back, since probe runs right after it and reads the current context.
    lua_register(L, "inner", [](lua_State* state) -> int {
        Engine* owner = Engine::fromState(state);
        Context inner;
        inner.engine = owner;
        inner.handlerName = "hdrOnTick_none";
        inner.state = std::make_shared<CharacterMotHead::State>();
        inner.state->scriptName = "main";
        owner->invokeHandler(inner);
        return 0;
    });
    callHandler("main", "hdrOnTick_outer");
    EXPECT_EQ(g_probe.handlerName, "hdrOnTick_outer");
}

// A script whose data names header "a" gives the engine the keys of its handler names, and its calls
// take the keyed path; without headers they take the protected body. Either way a call reads the
// script table and its handler afresh: replacing either shows at the next call.
class ScriptCallPathTest : public ScriptEngineTest, public ::testing::WithParamInterface<bool> {
protected:
    bool loadMain(const std::string& text) {
        std::vector<datatool::MhdHeader> headers;
        // The parameter picks the path: true passes header "a" along with the text, false passes
        // none. The tests below then expect the same results from both.
        if (GetParam()) headers.push_back(motion_test::header("a"));
        return engine().load("main", scriptHandle(text, headers), nullptr, &head);
    }
};

TEST_P(ScriptCallPathTest, HandlersAreLookedUpAtEveryCall) {
    ASSERT_TRUE(loadMain(R"(script = {}
        function script.hdrOnTick_a() calls = (calls or 0) + 1 probe() end
        function script.hdrOnEnter_a() error('bad enter') end
        function script.hdrOnExit_a() error() end)"));
    callHandler("main", "hdrOnTick_a");
    EXPECT_EQ(g_probe.calls, 1);
    EXPECT_EQ(g_probe.handlerName, "hdrOnTick_a");
    EXPECT_EQ(eval("return calls"), "1");

    // calls goes from 1 to 10 when the handler is replaced and to 20 when the whole script table
    // is. A function or table remembered from an earlier call would leave an older number here.
    EXPECT_EQ(eval("main.hdrOnTick_a = function() calls = 10 end"), "nil");
    callHandler("main", "hdrOnTick_a");
    EXPECT_EQ(eval("return calls"), "10");
    EXPECT_EQ(eval("main = { hdrOnTick_a = function() calls = 20 end }"), "nil");
    callHandler("main", "hdrOnTick_a");
    EXPECT_EQ(eval("return calls"), "20");

    const uint32_t errors = engine().errorCount();
    callHandler("main", "hdrOnEnter_a");
    EXPECT_EQ(engine().errorCount(), errors);  // the new table has none
    EXPECT_EQ(eval("main.hdrOnEnter_a = function() error('bad enter') end "
                   "main.hdrOnExit_a = function() error() end"),
              "nil");
    callHandler("main", "hdrOnEnter_a");
    EXPECT_EQ(engine().errorCount(), errors + 1);
    // rfind with position 0 can match only at the very start, so this checks that the message
    // begins with the handler's name and does not merely contain it.
    EXPECT_EQ(engine().lastError().rfind("hdrOnEnter_a: ", 0), 0u) << engine().lastError();
    EXPECT_NE(engine().lastError().find("bad enter"), std::string::npos);
    // A nil error object is no error.
    callHandler("main", "hdrOnExit_a");
    EXPECT_EQ(engine().errorCount(), errors + 1);

    // A script global that is not a table is treated like a missing script: nothing runs, and
    // calls keeps its 20.
    EXPECT_EQ(eval("main = 5"), "nil");
    callHandler("main", "hdrOnTick_a");
    EXPECT_EQ(eval("return calls"), "20");
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_P(ScriptCallPathTest, TheFrameFunctionIsLookedUpAtEveryCall) {
    ASSERT_TRUE(loadMain(R"(script = { globalvar = { function(speed) main.speed = speed end } }
        function script.subfunc_named(speed) main.named = speed probe() end)"));
    Context context = frameContext("main");
    engine().invokeFrameFunction(context, 0.5f);
    EXPECT_EQ(eval("return main.speed"), "0.5");
    EXPECT_EQ(context.scriptRef, LUA_NOREF);

    // A name is resolved by the protected body, then called as the function it became.
    EXPECT_EQ(eval("main.globalvar[1] = 'named'"), "nil");
    engine().invokeFrameFunction(context, 2.0f);
    EXPECT_EQ(eval("return main.named"), "2.0");
    EXPECT_EQ(eval("return type(main.globalvar[1])"), "function");
    engine().invokeFrameFunction(context, 3.0f);
    EXPECT_EQ(eval("return main.named"), "3.0");
    // Only subfunc_named calls probe, once at speed 2 and once at speed 3. The second call shows
    // that the function stored in place of the name was used.
    EXPECT_EQ(g_probe.calls, 2);

    const uint32_t errors = engine().errorCount();
    EXPECT_EQ(eval("main.globalvar[1] = function() error('frame') end"), "nil");
    engine().invokeFrameFunction(context, 1.0f);
    EXPECT_EQ(engine().errorCount(), errors + 1);
    EXPECT_NE(engine().lastError().find("frame"), std::string::npos);
    // Three ways of having no frame function: an entry that is neither function nor name, a
    // globalvar that is no table, and no script at all. None may raise the error count beyond the
    // one real failure above.
    for (const char* entry : {"main.globalvar[1] = true", "main.globalvar = 1", "main = nil"}) {
        EXPECT_EQ(eval(entry), "nil");
        engine().invokeFrameFunction(context, 4.0f);
        EXPECT_EQ(engine().errorCount(), errors + 1) << entry;
    }
    EXPECT_EQ(g_probe.calls, 2);
    EXPECT_EQ(lua_gettop(L), 0);
}

// The engine remembers which key a name's address had; a name that changed in place at that address
// finds its own key.
TEST_F(ScriptEngineTest, ANameThatChangedInPlaceFindsItsOwnScriptAndHandler) {
    const std::vector<datatool::MhdHeader> headers = {motion_test::header("a"), motion_test::header("b")};
    // Both names have four letters, so assigning one to a string that holds the other can reuse
    // its buffer. Each handler writes its script and its letter to who, which tells the four
    // combinations apart.
    for (const char* name : {"main", "othr"}) {
        const std::string text = std::string("script = {} function script.hdrOnTick_a() who = '") + name +
                                 ".a' end function script.hdrOnTick_b() who = '" + name + ".b' end";
        ASSERT_TRUE(engine().load(name, scriptHandle(text, headers), nullptr, &head));
    }
    // A writable array rather than a literal, because the test later changes the name under the
    // view held by the context.
    char handler[] = "hdrOnTick_a";
    Context context = handlerContext("main", handler);
    const char* const scriptText = context.state->scriptName.c_str();
    engine().invokeHandler(context);
    EXPECT_EQ(eval("return who"), "main.a");

    context.state->scriptName = "othr";
    // The rest of the test means something only if the new name really sits at the old address, so
    // this is asserted and not taken for granted. From here on a lookup by address alone would
    // still answer "main.a".
    ASSERT_EQ(context.state->scriptName.c_str(), scriptText);
    engine().invokeHandler(context);
    EXPECT_EQ(eval("return who"), "othr.a");
    // "hdrOnTick_" takes up indexes 0 to 9, so index 10 is the last letter and the view now reads
    // "hdrOnTick_b" at the same address and length.
    handler[10] = 'b';
    engine().invokeHandler(context);
    EXPECT_EQ(eval("return who"), "othr.b");
    context.state->scriptName = "main";
    engine().invokeHandler(context);
    EXPECT_EQ(eval("return who"), "main.b");
}

INSTANTIATE_TEST_SUITE_P(KeyedOrProtected, ScriptCallPathTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Keyed" : "Protected";
                         });

// Handlers that call handlers of other scripts, deeper than the engine's script slots go: each
// script table is the running call's own at its depth, before and after the call below it.
std::vector<std::string> g_seen;
// Counts the nest calls of one run, which is how a nested call knows which script comes next.
int g_depth = 0;
// Two more than the slots, so the chain has calls both within them and beyond them.
constexpr int kNestedScripts = Engine::kScriptSlots + 2;

TEST_F(ScriptEngineTest, NestedHandlersEachSeeTheirOwnScriptTable) {
    g_seen.clear();
    g_depth = 0;
    for (int i = 1; i <= kNestedScripts; ++i) {
        const std::string name = "s" + std::to_string(i);
        // Every script but the last reports its name, calls the next one and reports again; the
        // last reports once and fails. The second report shows whether GetGlobal finds the
        // caller's own table again after the deeper call has returned.
        const std::string tail = i == kNestedScripts ? "error('deep')" : "nest() seen(GetGlobal('name'))";
        ASSERT_TRUE(load(name, "script = { globalvar = { name = '" + name +
                                   "' } } function script.hdrOnTick_n() seen(GetGlobal('name')) " + tail +
                                   " end"));
    }
    lua_register(L, "seen", [](lua_State* state) -> int {
        g_seen.emplace_back(lua_tostring(state, 1) ? lua_tostring(state, 1) : "?");
        return 0;
    });
    lua_register(L, "nest", [](lua_State* state) -> int {
        Engine* owner = Engine::fromState(state);
        Context inner;
        inner.engine = owner;
        inner.handlerName = "hdrOnTick_n";
        inner.state = std::make_shared<CharacterMotHead::State>();
        // Scripts are numbered from 1. The first nest call runs inside s1 and raises g_depth to 1,
        // giving "s2"; the next gives "s3", and so on down to the script that fails.
        inner.state->scriptName = "s" + std::to_string(++g_depth + 1);
        owner->invokeHandler(inner);
        EXPECT_EQ(inner.scriptRef, LUA_NOREF);
        return 0;
    });
    const uint32_t errors = engine().errorCount();
    callHandler("s1", "hdrOnTick_n");
    // With four scripts the order would be s1 s2 s3 s4 s3 s2 s1. The deepest name appears once
    // because its handler fails before a second report. If that error travelled up through the
    // nested calls, the way back would be missing.
    std::vector<std::string> expected;
    for (int i = 1; i <= kNestedScripts; ++i) expected.push_back("s" + std::to_string(i));
    for (int i = kNestedScripts - 1; i >= 1; --i) expected.push_back("s" + std::to_string(i));
    EXPECT_EQ(g_seen, expected);
    // The deepest error stays in its own call.
    EXPECT_EQ(engine().errorCount(), errors + 1);
    EXPECT_NE(engine().lastError().find("deep"), std::string::npos) << engine().lastError();
    EXPECT_EQ(lua_gettop(L), 0);
}

// Once a handler or the frame function has returned, nothing of the engine's keeps its script table.
TEST_F(ScriptEngineTest, ACallKeepsNoHoldOnItsScriptTable) {
    for (const bool frameFunction : {false, true}) {
        ASSERT_TRUE(load("main", R"(script = { globalvar = { function() end } }
            function script.hdrOnTick_a() end)"));
        // held has weak keys, so its entry does not keep the script table alive. Once the
        // collector has run, the entry is gone exactly when nothing else refers to the table.
        EXPECT_EQ(
            eval("held = setmetatable({}, { __mode = 'k' }) held[main] = true return next(held) ~= nil"),
            "true");
        if (frameFunction) {
            Context context = frameContext("main");
            engine().invokeFrameFunction(context, 1.0f);
        } else {
            callHandler("main", "hdrOnTick_a");
        }
        // Dropping the global removes the script's own reference. A reference kept by the engine
        // after the call, for instance in the registry, would let the table survive the full
        // collection below.
        eval("main = nil");
        lua_gc(L, LUA_GCCOLLECT, 0);
        EXPECT_EQ(eval("return next(held)"), "nil") << (frameFunction ? "frame function" : "handler");
    }
}

TEST_F(ScriptEngineTest, ARunawayScriptIsStoppedAndReported) {
    engine().setInstructionLimit(200'000);
    // The loops try different ways out. swallow catches each error with pcall and starts over, so
    // stopping it once is not enough; recurse uses tail calls, which never grow the stack, so no
    // stack limit would end it.
    ASSERT_TRUE(load("main", R"(script = {}
        function script.hdrOnTick_loop() while true do end end
        function script.hdrOnTick_swallow() while true do pcall(function() while true do end end) end end
        function script.hdrOnTick_recurse() local function f() return f() end return f() end
        function script.hdrOnTick_ok() main.ok = true end)"));
    for (const char* handler : {"hdrOnTick_loop", "hdrOnTick_swallow", "hdrOnTick_recurse"}) {
        const uint32_t errors = engine().errorCount();
        callHandler("main", handler);
        // However often the script caught the error inside, a runaway call is reported once.
        EXPECT_EQ(engine().errorCount(), errors + 1) << handler;
        EXPECT_NE(engine().lastError().find(Engine::kRunawayMessage), std::string::npos)
            << engine().lastError();
    }
    // The budget starts again with the next call.
    callHandler("main", "hdrOnTick_ok");
    EXPECT_EQ(eval("return main.ok"), "true");
    // A runaway chunk fails its load.
    EXPECT_FALSE(load("other", "while true do end"));
}

// A handler that ran out of its budget costs it once: afterwards it is absent, the others still run.
TEST_F(ScriptEngineTest, AHandlerThatRanOutOfItsBudgetIsNoLongerCalled) {
    // The counters live in a global of their own and go up before the endless loop starts, so they
    // record how often each function was entered, even when it never finished.
    ASSERT_TRUE(load("main", R"(script = { globalvar = { "spin" } }
        main_calls = { loop = 0, ok = 0, frame = 0 }
        function script.hdrOnTick_loop() main_calls.loop = main_calls.loop + 1 while true do end end
        function script.hdrOnTick_ok() main_calls.ok = main_calls.ok + 1 end
        function script.subfunc_spin(speed) main_calls.frame = main_calls.frame + 1 while true do end end)"));
    Context frame = frameContext("main");
    for (int step = 0; step < 3; ++step) {
        callHandler("main", "hdrOnTick_loop");
        callHandler("main", "hdrOnTick_ok");
        engine().invokeFrameFunction(frame, 1.0f);
    }
    EXPECT_EQ(eval("return main_calls.loop"), "1");
    EXPECT_EQ(eval("return main_calls.frame"), "1");
    EXPECT_EQ(eval("return main_calls.ok"), "3");
    // Two errors in three steps: one for the handler and one for the frame function, both in the
    // first step. Later steps skip the two without reporting them again.
    EXPECT_EQ(engine().errorCount(), 2u);
    EXPECT_TRUE(engine().isHandlerStopped("main", "hdrOnTick_loop"));
    // The frame function has no handler name of its own, so it is recorded under
    // kFrameFuncHandler, whatever subroutine its entry resolved to.
    EXPECT_TRUE(engine().isHandlerStopped("main", Engine::kFrameFuncHandler));
    EXPECT_FALSE(engine().isHandlerStopped("main", "hdrOnTick_ok"));
    // The same handler name of another script still runs.
    ASSERT_TRUE(load("other", R"(script = {} function script.hdrOnTick_loop() other_ran = true end)"));
    callHandler("other", "hdrOnTick_loop");
    EXPECT_EQ(eval("return other_ran"), "true");
}

// A frame function still absent after a handler ran out of its budget is no runaway of its own:
// registered later, it runs.
TEST_F(ScriptEngineTest, AnAbsentFrameFunctionAfterARunawayHandlerStillRunsOnceRegistered) {
    ASSERT_TRUE(load("main", R"(script = {}
        function script.hdrOnTick_loop() while true do end end
        function script.frame(speed) main.framed = speed end)"));
    Context frame = frameContext("main");
    callHandler("main", "hdrOnTick_loop");
    ASSERT_TRUE(engine().isHandlerStopped("main", "hdrOnTick_loop"));
    // Each entry leaves the frame function absent at a different point: no table, an empty table,
    // and a false in its place. A stopped mark set by any of them would keep the function
    // registered below from ever running.
    for (const char* absent : {"main.globalvar = nil", "main.globalvar = {}", "main.globalvar = { false }"}) {
        EXPECT_EQ(eval(absent), "nil");
        engine().invokeFrameFunction(frame, 1.0f);
        EXPECT_FALSE(engine().isHandlerStopped("main", Engine::kFrameFuncHandler)) << absent;
    }
    EXPECT_EQ(eval("main.globalvar = { main.frame }"), "nil");
    engine().invokeFrameFunction(frame, 2.0f);
    EXPECT_EQ(eval("return main.framed"), "2.0");
    EXPECT_EQ(lua_gettop(L), 0);
}

// Loading runs on a larger budget than a step: a chunk may do more work once than a handler may do
// every step.
TEST_F(ScriptEngineTest, LoadingMayRunLongerThanAStepCall) {
    // A numeric loop executes at least one instruction per round, so either loop below needs at
    // least four times the budget of a step. The chunk must get through that; the handler must be
    // stopped before it reaches ticked.
    const uint64_t steps = Engine::kDefaultInstructionLimit * 4;
    ASSERT_TRUE(load("main", "script = {} local n = 0 for i = 1, " + std::to_string(steps) +
                                 " do n = n + i end loaded = n > 0 "
                                 "function script.hdrOnTick_long() for i = 1, " + std::to_string(steps) +
                                 " do end ticked = true end"));
    EXPECT_EQ(eval("return loaded"), "true");
    callHandler("main", "hdrOnTick_long");
    EXPECT_EQ(eval("return ticked"), "nil");
    EXPECT_NE(engine().lastError().find(Engine::kRunawayMessage), std::string::npos) << engine().lastError();
}

TEST_F(ScriptEngineTest, ScriptsCannotInstallFinalizersOrDriveTheCollector) {
    // setmetatable takes the __gc field out of the table it is given, so the finalizer is gone
    // from mt itself and not just ignored.
    EXPECT_EQ(eval("local mt = { __gc = function() end } setmetatable({}, mt) return mt.__gc"), "nil");
    // The call is answered like a normal one, with 0, yet has no effect: the next line still finds
    // the collector running. Reading the memory count and setting ordinary metatables go on
    // working.
    EXPECT_EQ(eval("return collectgarbage('stop')"), "0");
    EXPECT_EQ(eval("return collectgarbage('isrunning')"), "true");
    EXPECT_EQ(eval("return type(collectgarbage('count'))"), "number");
    EXPECT_EQ(eval("return getmetatable(setmetatable({}, { x = 1 })).x"), "1");
}

TEST_F(ScriptEngineTest, LibraryFunctionsThatLoopInCTakeBoundedInput) {
    struct Case {
        std::string code;
        std::string result;
    };
    // The first two cases search the same 20000 characters: the pattern is refused, while the
    // plain search runs and finds the b at 20001. The last one shows that a small move still
    // copies correctly when the ranges overlap: 1, 2, 3 moved up by one leaves 2 at index 3.
    const std::vector<Case> cases = {
        {"return string.find(('a'):rep(20000), 'a*b')", "error: test:1: pattern subject too long"},
        {"return string.find(('a'):rep(20000) .. 'b', 'b', 1, true)", "20001"},
        {"return string.find(('a'):rep(5000) .. 'b', 'ab')", "5000"},
        {"return ('key=value'):match('(%w+)=(%w+)')", "key"},
        {"return (('a'):rep(100):gsub('a', 'b'))", std::string(100, 'b')},
        {"return ('[x]'):find('[]]')", "3"},
        // Work that stock Lua would do inside one C function, out of the budget's reach.
        {"return ('' ):rep(1e15, '') .. 'done'", "done"},
        {"return ('ab'):rep(3, ',')", "ab,ab,ab"},
        {"return table.move({}, 1, 1e15, 2)", "error: test:1: table.move of too many elements"},
        {"return table.move({}, -1e15, 1e15, 2)", "error: test:1: table.move of too many elements"},
        {"return table.move({ 1, 2, 3 }, 1, 3, 2)[3]", "2"},
    };
    for (const Case& c : cases) {
        // Only as many characters as expected are compared, so a case may give just the beginning
        // of an error message.
        EXPECT_EQ(eval(c.code).substr(0, c.result.size()), c.result) << c.code;
    }
}

// The pattern guard bounds the work of a match on its subject, not the form of the pattern.
TEST_F(ScriptEngineTest, OrdinaryPatternsRunAndCostlyOnesAreRefused) {
    struct Case {
        const char* code;
        const char* result;
    };
    // Some counts worked out: 800 times 'word ' is 4000 characters, and trimming the last space
    // leaves 3999; 'a b  c   ' has three runs of spaces, so 300 copies give 900 replacements.
    const Case ordinary[] = {
        {"return ('  x  '):match('^%s*(.-)%s*$')", "x"},
        {"return ('k = v'):match('^(%w+)%s*=%s*(%w+)$')", "k"},
        {"return select(2, ('k = v'):match('^(%w+)%s*=%s*(%w+)$'))", "v"},
        {"return ('x'):rep(10):match('(x*)(x*)(x*)')", "xxxxxxxxxx"},
        {"return #(('  ' .. ('word '):rep(800) .. '  '):match('^%s*(.-)%s*$'))", "3999"},
        {"local n = 0 for k, v in (('key=value\\n'):rep(300)):gmatch('(%w+)=(%w+)') do n = n + 1 end return n",
         "300"},
        {"local n = 0 for f in (('field,'):rep(600)):gmatch('[^,]+') do n = n + 1 end return n", "600"},
        {"return select(2, (('a b  c   '):rep(300)):gsub('%s+', ' '))", "900"},
        {"return (('hello world'):gsub('(%w+)', '<%1>'))", "<hello> <world>"},
        {"return ('f(a(b)c)d'):match('%b()')", "(a(b)c)"},
        {"return ('THE (quick) fox'):find('%f[%a]%a+', 5)", "6"},
        {"return (('a,b;c'):gsub('[,;]', ' '))", "a b c"},
    };
    for (const Case& c : ordinary) EXPECT_EQ(eval(c.code), c.result) << c.code;

    // The first three subjects contain no b, and neither does the last, so each pattern has to
    // fail. Before it does, the matcher would try every way of sharing the characters among the
    // repetitions, a number that multiplies with each one added.
    const char* costly[] = {
        "return string.rep('a', 4000):match(('a-'):rep(12) .. 'b')",
        "return string.rep('a', 4000):find(('a*'):rep(5) .. 'b')",
        "return (('a'):rep(3000)):match('(.-)(.-)(.-)b')",
        "return (('a'):rep(3000)):gsub('a?a?a?a?a?a?a?a?a?a?a?a?a?a?a?a?a?a?a?a?b', '')",
    };
    for (const char* code : costly) {
        // The fixed part of the message, "error: " and "test:1: " included, is 42 characters long;
        // what follows it is not compared.
        EXPECT_EQ(eval(code).substr(0, 42), "error: test:1: pattern too costly for its ") << code;
    }
}

// Anchored, two repetitions over a run of n: about n * n attempts against the budget of a million.
// Just under it the match runs (and finds nothing), just over it is refused; either side is within
// 1 % of the budget.
TEST_F(ScriptEngineTest, ThePatternBudgetDividesJustUnderFromJustOver) {
    struct Case {
        int run;
        bool refused;
    };
    // 996 * 996 is 992,016, just under a million, and 1003 * 1003 is 1,006,009, just over. The
    // subject has no b, so the matcher cannot stop early and has to try all the splits.
    for (const Case& c : {Case{996, false}, Case{1003, true}}) {
        const std::string code = "return string.rep('a', " + std::to_string(c.run) + "):match('^a*a*b')";
        const std::string result = eval(code.c_str());
        if (c.refused) {
            EXPECT_EQ(result.substr(0, 42), "error: test:1: pattern too costly for its ") << code;
        } else {
            EXPECT_EQ(result, "nil") << code;
        }
    }
}

TEST_F(ScriptEngineTest, TheMemoryLimitFailsTheCallNotTheFighter) {
    ASSERT_TRUE(load("main", R"(script = {}
        function script.hdrOnTick_big() local t = {} for i = 1, 1e9 do t[i] = ('x'):rep(1000) .. i end end
        function script.hdrOnTick_ok() main.ok = true end)"));
    // Set relative to the present use, so the handler gets 4 MiB of room whatever the engine
    // itself already takes.
    engine().setMemoryLimit(engine().memoryInUse() + (4u << 20));
    callHandler("main", "hdrOnTick_big");
    EXPECT_NE(engine().lastError().find("not enough memory"), std::string::npos) << engine().lastError();
    // The table built by the failed handler is unreachable by now, and a full collection gives its
    // memory back. Without this the next handler would start close to the limit.
    lua_gc(L, LUA_GCCOLLECT, 0);
    EXPECT_LE(engine().memoryInUse(), engine().memoryLimit());
    callHandler("main", "hdrOnTick_ok");
    EXPECT_EQ(eval("return main.ok"), "true");
}

// A body holding a C++ object raises only after the object has ended.
int g_destroyed = 0;
struct Tracked {
    ~Tracked() { ++g_destroyed; }
};
// The body never raises by itself: it writes the message into error and returns normally, so text
// and tracked end as usual. The wrapper raises afterwards. A Lua error raised in here could jump
// past both destructors.
int raisingBody(lua_State* L, Engine::ErrorText& error) {
    Tracked tracked;
    std::string text = "held ";
    text += lua_tostring(L, 1) ? lua_tostring(L, 1) : "";
    if (lua_toboolean(L, 2)) error.format("failed: %s", text.c_str());
    return 0;
}
// A C++ exception must not pass through Lua's own frames; the wrapper catches it and raises its
// text as a Lua error.
int throwingBody(lua_State*, Engine::ErrorText&) {
    throw std::runtime_error("thrown");
}

TEST_F(ScriptEngineTest, ErrorsFromCxxAreRaisedOutsideTheCxxScope) {
    // raising takes the body as a template argument, so each instantiation is a plain function
    // that fits lua_CFunction without further state.
    lua_register(L, "raiser", &Engine::raising<raisingBody>);
    lua_register(L, "thrower", &Engine::raising<throwingBody>);
    g_destroyed = 0;
    EXPECT_EQ(eval("raiser('x', false) return 1"), "1");
    EXPECT_EQ(eval("raiser('x', true)"), "error: failed: held x");
    // One for each call of raiser: the object has ended in the call that failed as well as in the
    // one that succeeded.
    EXPECT_EQ(g_destroyed, 2);
    EXPECT_EQ(eval("thrower()"), "error: thrown");
}

TEST_F(ScriptEngineTest, SubStateIdsRunFromOneAndWrap) {
    EXPECT_EQ(engine().nextSubStateId(), 1u);
    EXPECT_EQ(engine().nextSubStateId(), 2u);
    // Ids 1 and 2 are taken above, and the loop uses up 3 to kMaxSubStateId. The next one is 1
    // again, not 0.
    for (uint32_t i = 3; i <= CharacterMotHead::kMaxSubStateId; ++i) engine().nextSubStateId();
    EXPECT_EQ(engine().nextSubStateId(), 1u);
}

// ---- allocator -------------------------------------------------------------------------------------

class PoolAllocatorTest : public ::testing::Test {
protected:
    // Gives back the pool's chunks after each test, so a test need not return every small block.
    ~PoolAllocatorTest() override { Engine::releasePool(pool); }
    // This follows Lua's allocator convention: no block and an old size of 0 asks for memory, and
    // a new size of 0 frees. The old size must be passed truthfully, because the allocator is told
    // it rather than looking it up.
    void* alloc(std::size_t size) { return Engine::allocator_for_lua(&pool, nullptr, 0, size); }
    void free(void* block, std::size_t size) { Engine::allocator_for_lua(&pool, block, size, 0); }

    Engine::Pool pool;
};

TEST_F(PoolAllocatorTest, SmallBlocksComeFromTheChunkAndStayOnReallocation) {
    void* a = alloc(10);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(pool.newestChunk, nullptr);
    EXPECT_EQ(pool.newestChunkSize, 64u * 20000 + 16);
    // Any request up to 64 bytes gets a whole 64-byte block, so growing from 10 to 64 and
    // shrinking to 5 both leave the address unchanged.
    EXPECT_EQ(Engine::allocator_for_lua(&pool, a, 10, 64), a);
    EXPECT_EQ(Engine::allocator_for_lua(&pool, a, 64, 5), a);
    // Freed blocks are handed out again.
    free(a, 5);
    EXPECT_EQ(alloc(30), a);
    // Growing past 64 moves the bytes to a large block.
    std::memset(a, 0x5A, 30);
    void* grown = Engine::allocator_for_lua(&pool, a, 30, 100);
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, a);
    // Byte 29 is the last of the 30 in use, so this shows that the move copied the old contents to
    // their end.
    EXPECT_EQ(static_cast<uint8_t*>(grown)[29], 0x5A);
    free(grown, 100);
    // The count follows the sizes passed in, so it gets back to zero only if the move gave up the
    // 30 bytes of the old block as well as taking the 100 of the new one.
    EXPECT_EQ(pool.inUse.load(), 0u);
}

TEST_F(PoolAllocatorTest, BlocksUpToTheMediumSizeComeFromTheMediumPool) {
    // The medium pool is optional. A pool without one sends sizes above 64 straight to large
    // blocks, as the test of the large blocks below relies on.
    pool.medium = std::make_unique<Engine::Pool>();
    pool.medium->blockSize = Engine::kMediumBlockSize;
    pool.medium->blocksPerChunk = Engine::kMediumBlocksPerChunk;
    // A call record: above the small block, from the medium chunk.
    void* record = alloc(72);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(pool.medium->newestChunk, nullptr);
    EXPECT_EQ(pool.medium->newestChunkSize, Engine::kMediumBlockSize * Engine::kMediumBlocksPerChunk + 16);
    // The address must lie within the chunk of the medium pool; together with the small pool still
    // having no chunk, this shows which of the two served the request.
    const auto* start = pool.medium->newestChunk;
    EXPECT_GE(static_cast<uint8_t*>(record), start);
    EXPECT_LT(static_cast<uint8_t*>(record), start + pool.medium->newestChunkSize);
    EXPECT_EQ(pool.newestChunk, nullptr) << "no small chunk for it";
    // It stays up to the medium size, is handed out again once freed, and moves beyond it.
    EXPECT_EQ(Engine::allocator_for_lua(&pool, record, 72, Engine::kMediumBlockSize), record);
    free(record, Engine::kMediumBlockSize);
    EXPECT_EQ(alloc(100), record);
    std::memset(record, 0x3C, 100);
    void* large = Engine::allocator_for_lua(&pool, record, 100, Engine::kMediumBlockSize + 1);
    ASSERT_NE(large, nullptr);
    EXPECT_NE(large, record);
    EXPECT_EQ(static_cast<uint8_t*>(large)[99], 0x3C);
    uint32_t magic;
    // A large block has a 16-byte header in front of the address handed out, and its mark is the
    // first four bytes. memcpy reads it without assuming anything about the type stored there.
    std::memcpy(&magic, static_cast<uint8_t*>(large) - 16, 4);
    EXPECT_EQ(magic, Engine::kLargeMagic);
    free(large, Engine::kMediumBlockSize + 1);
    EXPECT_EQ(pool.inUse.load(), 0u);
}

TEST_F(PoolAllocatorTest, LargeBlocksCarryTheirCapacity) {
    // (100 + 79) rounded down to 64 is 128; minus the 16-byte header leaves 112.
    void* block = alloc(100);
    ASSERT_NE(block, nullptr);
    uint32_t magic;
    uint64_t capacity;
    std::memcpy(&magic, static_cast<uint8_t*>(block) - 16, 4);
    std::memcpy(&capacity, static_cast<uint8_t*>(block) - 8, 8);
    EXPECT_EQ(magic, Engine::kLargeMagic);
    EXPECT_EQ(capacity, 112u);
    EXPECT_EQ(Engine::allocator_for_lua(&pool, block, 100, 112), block);
    // One byte more than the capacity forces a move. By the same rule the new block has 113 + 79 =
    // 192 bytes, already a multiple of 64, of which 176 are usable.
    void* moved = Engine::allocator_for_lua(&pool, block, 112, 113);
    EXPECT_NE(moved, block);
    free(moved, 113);
}

TEST_F(PoolAllocatorTest, TheLimitRefusesGrowthButNotShrinking) {
    // Traced against the limit: 900 fits, 200 more would make 1100, and growing the block to 1200
    // is over as well. The refused growth leaves the block valid at 900 bytes, so it can still
    // shrink to 800 and be freed.
    pool.limit = 1000;
    void* block = alloc(900);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(alloc(200), nullptr);
    EXPECT_EQ(Engine::allocator_for_lua(&pool, block, 900, 1200), nullptr);
    EXPECT_EQ(Engine::allocator_for_lua(&pool, block, 900, 800), block);
    EXPECT_EQ(pool.inUse.load(), 800u);
    free(block, 800);
}

TEST_F(PoolAllocatorTest, BlocksOfThePreviousAllocatorGoBackToIt) {
    // Stands in for the allocator a Lua state had before the pool took over. Blocks made by it
    // carry no header of the pool and lie in none of its chunks, so the pool must recognise them
    // as foreign and hand them back here.
    struct Previous {
        int frees = 0;
        static void* alloc(void* user, void* pointer, std::size_t, std::size_t size) {
            if (size == 0) {
                ++static_cast<Previous*>(user)->frees;
                vesk::MemoryManager::freeAligned(pointer);
                return nullptr;
            }
            return vesk::MemoryManager::reallocAligned(pointer, size, 8);
        }
    } previous;
    void* old = Previous::alloc(&previous, nullptr, 0, 40);
    // Two foreign blocks of 40 bytes are given up through the pool below. It never counted them
    // when they were made, so their 80 bytes are entered by hand before they are subtracted.
    pool.inUse = 80;
    // Without a previous allocator such a block cannot move.
    EXPECT_EQ(Engine::allocator_for_lua(&pool, old, 40, 50), nullptr);
    pool.previousAlloc = &Previous::alloc;
    pool.previousUser = &previous;
    std::memset(old, 7, 40);
    // Moving a foreign block takes three steps: new memory from the pool, a copy of the 40 old
    // bytes, and the old block freed by the allocator it came from, which is the one free counted
    // below.
    void* moved = Engine::allocator_for_lua(&pool, old, 40, 50);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(previous.frees, 1);
    EXPECT_EQ(static_cast<uint8_t*>(moved)[39], 7);
    void* another = Previous::alloc(&previous, nullptr, 0, 40);
    free(another, 40);
    EXPECT_EQ(previous.frees, 2);
    free(moved, 50);
}

// ---- collection worker -----------------------------------------------------------------------------

void setEveryThreadAffinity(const cpu_set_t& cpus) {
    // Affinity is set per thread on Linux, so each thread id listed for the process has to be set
    // in turn. Threads started later are not visited here.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        const pid_t tid = static_cast<pid_t>(std::stol(task.path().filename().string()));
        sched_setaffinity(tid, sizeof cpus, &cpus);
    }
}

// Every thread of the process, the worker included, on one core.
void pinEveryThreadTo(int cpu) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    setEveryThreadAffinity(one);
}

TEST(GarbageWorker, OneWorkerServesEveryEngineAndEndsWithTheLast) {
    std::weak_ptr<Engine::GCer> seen;
    {
        CharacterMotHead first(4);
        CharacterMotHead second(4);
        std::shared_ptr<Engine::GCer> worker = Engine::GCer::getInstance();
        EXPECT_TRUE(worker->isRunning());
        seen = worker;
        // The test lets go of its own share, leaving the engines as the owners of the worker. The
        // weak pointer can then tell when the last of them has released it.
        worker.reset();
        // A full batch for each head, so both engines really have work handed to the worker before
        // they are waited for.
        for (uint32_t i = 0; i < Engine::kStepsPerHandOff; ++i) {
            first.requestGarbageStep();
            second.requestGarbageStep();
        }
        first.engine().waitForGarbageStep();
        second.engine().waitForGarbageStep();
        EXPECT_FALSE(first.engine().isBusy());
    }
    EXPECT_TRUE(seen.expired());
}

// Holds the worker on an item of its own, so that the engines' hand-offs stay queued.
class HeldWorker {
public:
    HeldWorker() : worker_(Engine::GCer::getInstance()), other_(luaL_newstate()) {
        // The gate has to be locked before the item is queued; otherwise the worker could finish
        // the item at once and would not be held.
        gate_.init();
        gate_.lock();
        worker_->enqueue(other_, &otherBusy_, &gate_);
        // An empty queue means the worker has taken the item and now stands at the gate. The wait
        // is bounded at 5000 naps of 100 microseconds, roughly half a second, so a worker that
        // never comes fails a test instead of hanging it.
        for (int i = 0; i < 5000 && worker_->queued() != 0; ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ~HeldWorker() {
        // The order matters: open the gate so the worker can go on, wait until it has finished
        // with the state, and close the state last. Closing it earlier would pull it from under
        // the worker.
        release();
        while (otherBusy_.load() != 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
        // The worker clears the flag before it lets go of the gate: wait for that too.
        gate_.lock();
        gate_.unlock();
        lua_close(other_);
    }
    void release() {
        // Tests may release early and the destructor releases again, so the flag makes sure the
        // gate is unlocked just once.
        if (held_) gate_.unlock();
        held_ = false;
    }
    Engine::GCer& worker() { return *worker_; }

private:
    std::shared_ptr<Engine::GCer> worker_;
    KV::Mutex gate_;
    lua_State* other_;
    // Starts at 1, marking the item as pending, since it is queued directly and no engine sets the
    // flag for it.
    std::atomic<int32_t> otherBusy_{1};
    bool held_ = true;
};

TEST(GarbageWorker, RequestsAreHandedOffInBatchesAndOnlyOneIsPending) {
    CharacterMotHead head(4);
    Engine& engine = head.engine();
    // Declared after the head, so it is destroyed first and the worker is free again by the time
    // the engine goes away.
    HeldWorker held;
    Engine::GCer& worker = held.worker();
    ASSERT_TRUE(worker.isRunning());
    ASSERT_EQ(worker.queued(), 0u) << "the worker took the holding item";

    // One request short of a batch: they are only counted. The next one completes the batch,
    // queues a single item and sets the count back to zero.
    for (uint32_t i = 1; i < Engine::kStepsPerHandOff; ++i) head.requestGarbageStep();
    EXPECT_FALSE(engine.isBusy());
    EXPECT_EQ(worker.queued(), 0u) << "fewer requests than a batch hand nothing off";
    head.requestGarbageStep();
    EXPECT_TRUE(engine.isBusy());
    EXPECT_EQ(worker.queued(), 1u);
    EXPECT_EQ(engine.pendingGarbageSteps(), 0u);
    // With an item already queued these two are only counted, to go into a later hand-off.
    head.requestGarbageStep();
    head.requestGarbageStep();
    EXPECT_EQ(worker.queued(), 1u) << "a hand-off already pending: nothing more is queued";
    EXPECT_EQ(engine.pendingGarbageSteps(), 2u);

    // The wait takes back the hand-off the worker never started.
    engine.waitForGarbageStep();
    EXPECT_FALSE(engine.isBusy());
    EXPECT_EQ(worker.queued(), 0u);
    held.release();
}

TEST(GarbageWorker, HandOffsWhileTheWorkerRunsDoNotWakeIt) {
    std::vector<std::unique_ptr<CharacterMotHead>> heads;
    for (int i = 0; i < 4; ++i) heads.push_back(std::make_unique<CharacterMotHead>(4));
    HeldWorker held;
    Engine::GCer& worker = held.worker();
    // Read once the worker is already busy with the held item, so any later rise would come from
    // the hand-offs below.
    const uint64_t wakeUps = worker.wakeUps();
    for (uint32_t i = 0; i < Engine::kStepsPerHandOff; ++i)
        for (auto& head : heads) head->requestGarbageStep();
    // Four heads with one full batch each make four items, one per engine.
    EXPECT_EQ(worker.queued(), heads.size());
    EXPECT_EQ(worker.wakeUps(), wakeUps) << "the worker is busy: no signal";
    held.release();
    // The worker takes every queued item before it waits again.
    for (auto& head : heads) {
        while (head->engine().isBusy()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    EXPECT_EQ(worker.wakeUps(), wakeUps);
}

// A script that leaves garbage on every call, stepped with a collection request after each.
void runAllocatingScript(CharacterMotHead& head, int calls, std::size_t& peak) {
    Engine& engine = head.engine();
    // Each call overwrites main.last, so the table and the 100-character string of the call before
    // become garbage. Live data stays about constant, and growth of the heap means that collection
    // is falling behind.
    ASSERT_TRUE(engine.load("main", scriptHandle(R"(script = {}
        function script.hdrOnTick_alloc() main.last = { 1, 2, 3, GetFrame(), ('x'):rep(100) } end)"),
                            nullptr, &head));
    for (int i = 0; i < calls; ++i) {
        Context context;
        context.motHead = &head;
        context.engine = &engine;
        context.state = head.getCurrentState();
        context.state->scriptName = "main";
        context.handlerName = "hdrOnTick_alloc";
        engine.invokeHandler(context);
        head.requestGarbageStep();
        // Measured after the request, so a step done on the main thread already counts. The peak
        // is passed by reference because a function using ASSERT_TRUE has to return void.
        peak = std::max(peak, engine.memoryInUse());
    }
}

TEST(GarbageWorker, AStarvedWorkerLeavesTheStepsToTheMainThread) {
    CharacterMotHead head(4);
    HeldWorker held;
    std::size_t peak = 0;
    runAllocatingScript(head, 4000, peak);
    EXPECT_TRUE(head.engine().isBusy()) << "the hand-off is still queued";
    // The held worker never takes the first hand-off, so requests pile up. At kStarvedSteps the
    // main thread does the collecting itself and the count falls back, which is also what keeps
    // the peak under 2 MiB here.
    EXPECT_LT(head.engine().pendingGarbageSteps(), Engine::kStarvedSteps) << "the main thread stepped";
    EXPECT_LT(peak, 2u << 20) << "peak " << peak;
    head.engine().waitForGarbageStep();
    EXPECT_FALSE(head.engine().isBusy());
}

// Run under ThreadSanitizer too: engines come and go while the worker steps their states, with the
// worker free on its own core and starved on the main thread's.
TEST(GarbageWorker, EnginesComeAndGoWhileTheWorkerStepsThem) {
    for (const bool starved : {false, true}) {
        SCOPED_TRACE(starved ? "worker on the main thread's core" : "worker free");
        cpu_set_t before;
        CPU_ZERO(&before);
        // The old affinity is remembered because pinning applies to the whole process and would
        // otherwise slow the tests that follow.
        ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
        // Taken before the pinning, which reaches only threads that already exist. Holding it also
        // keeps one worker thread alive across all rounds, though every round destroys all its
        // engines.
        const std::shared_ptr<Engine::GCer> worker = Engine::GCer::getInstance();
        if (starved) pinEveryThreadTo(sched_getcpu());
        for (int round = 0; round < 40; ++round) {
            std::vector<std::unique_ptr<CharacterMotHead>> heads;
            for (int i = 0; i < 3; ++i) heads.push_back(std::make_unique<CharacterMotHead>(4));
            std::size_t peak = 0;
            runAllocatingScript(*heads[round % 3], 50, peak);
            // Rounds 0, 1 and 2 ask for one, two and three batches and then it repeats, so the
            // engines are destroyed at varying points of the worker's progress.
            for (uint32_t i = 0; i < Engine::kStepsPerHandOff * (1 + round % 3); ++i)
                for (auto& head : heads) head->requestGarbageStep();
            // Destroyed in turn, some with their hand-off still queued or running.
        }
        if (starved) setEveryThreadAffinity(before);
    }
}

TEST(GarbageWorker, StepsKeepTheHeapOfAnAllocatingScriptBounded) {
    CharacterMotHead head(4);
    Engine& engine = head.engine();
    std::size_t peak = 0;
    runAllocatingScript(head, 10000, peak);
    engine.waitForGarbageStep();
    EXPECT_LT(peak, 2u << 20) << "peak " << peak;
}

TEST(ChunkDigest, Sha256OfKnownTexts) {
    const auto hex = [](const ChunkDigest::Digest& digest) {
        std::string out;
        // Two hex digits and the terminating zero.
        char buffer[3];
        for (uint8_t byte : digest) {
            std::snprintf(buffer, sizeof buffer, "%02x", byte);
            out += buffer;
        }
        return out;
    };
    EXPECT_EQ(hex(ChunkDigest::sha256("", 0)),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(hex(ChunkDigest::sha256("abc", 3)),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 characters: with the one padding byte and the eight-byte length that makes 65, one more
    // than a 64-byte block, so the padding spills into a second block. The two shorter texts fit
    // in one.
    const std::string longer = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    EXPECT_EQ(hex(ChunkDigest::sha256(longer.data(), longer.size())),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    const ChunkDigest::Digest digest = ChunkDigest::sha256("abc", 3);
    EXPECT_FALSE(ChunkDigest::isTrusted(digest));
    ChunkDigest::trust(digest);
    EXPECT_TRUE(ChunkDigest::isTrusted(digest));
    // Emptying the list is checked and also tidies up, since the entry would otherwise stay for
    // the rest of the process.
    ChunkDigest::clearTrusted();
    EXPECT_FALSE(ChunkDigest::isTrusted(digest));
}

}  // namespace
