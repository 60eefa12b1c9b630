// Every motion-script API function and every extension function, called from a fighter's running
// motion state in a live battle with hostile arguments: wrong types, NaN and infinities, huge and
// negative numbers, long strings, tables, functions and missing arguments. Never a crash, a hang or
// undefined behaviour; a call may fail as a Lua error. The calls run inside the fighter's next
// `ExFunc` call of its own script, so they see the state's call context.
// Input: records of [function byte][argument count byte][argument bytes...].
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_controller.h"
#include "battle/battle_sequencer.h"
#include "battle/engine.h"
#include "fighter/fighter_ex_func.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/motion_script_api.h"
#include "fighter/motion/script_engine.h"
#include "fighter/player_character.h"
#include "fuzz_bytes.h"
#include "live_battle.h"

namespace {

constexpr int kMaxCalls = 24;
constexpr int kMaxArguments = 6;

// Wraps the script's ExFunc once per Lua state: the next call runs the pending fuzz calls first.
constexpr const char* kHook = R"(
if not __fuzz_exfunc then
  __fuzz_exfunc = ExFunc
  ExFunc = function(...)
    local calls = __fuzz_calls
    if calls then
      __fuzz_calls = nil
      calls()
    end
    return __fuzz_exfunc(...)
  end
end
)";

const std::vector<uint32_t>& extensionIds() {
    static const std::vector<uint32_t> ids = [] {
        std::vector<uint32_t> found;
        for (uint32_t id = 0; id <= 0xFFFF; ++id)
            if (FighterExFunc::findHandler(id)) found.push_back(id);
        return found;
    }();
    return ids;
}

std::string luaString(const std::string& text) {
    std::string out = "\"";
    char escape[8];
    for (unsigned char c : text) {
        std::snprintf(escape, sizeof escape, "\\%03u", c);
        out += escape;
    }
    return out + "\"";
}

std::string argument(livefuzz::FuzzBytes& in) {
    static const char* const kFixed[] = {
        "nil",
        "true",
        "false",
        "0",
        "-1",
        "1",
        "2147483647",
        "-2147483648",
        "4294967296",
        "9.2e18",
        "-9.2e18",
        "1e308",
        "-1e308",
        "(0/0)",
        "(1/0)",
        "(-1/0)",
        "0.5",
        "-0.0",
        "\"\"",
        "string.rep(\"A\", 70000)",
        "\"6\"",
        "\"LT\"",
        "\"S1 SP G 46\"",
        "{}",
        "{1, 2, 3}",
        "function() end",
        "\"walk\"",
        "\"stand\"",
        "\"\\0\"",
        "math.maxinteger",
        "math.mininteger",
        "0x7FFF",
        "0xFFFF",
    };
    const uint8_t kind = in.u8();
    if (kind < std::size(kFixed) * 4) return kFixed[kind % std::size(kFixed)];
    switch (kind % 4) {
        case 0:
            return std::to_string(static_cast<int32_t>(in.u32()));
        case 1: {
            const uint32_t bits = in.u32();
            float value;
            static_assert(sizeof value == sizeof bits);
            std::memcpy(&value, &bits, sizeof value);
            if (std::isnan(value)) return "(0/0)";
            if (std::isinf(value)) return value > 0 ? "(1/0)" : "(-1/0)";
            char text[64];
            std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
            return text;
        }
        case 2: {
            std::string text;
            for (uint8_t n = in.u8() % 24; n > 0; --n) text += static_cast<char>(in.u8());
            return luaString(text);
        }
        default:
            return std::to_string(extensionIds().empty() ? 0
                                                         : extensionIds()[in.u8() % extensionIds().size()]);
    }
}

std::string callsFrom(livefuzz::FuzzBytes& in) {
    const int apiCount = MotionScriptApi::kFunctionCount;
    const int total = apiCount + static_cast<int>(extensionIds().size());
    std::string source = "__fuzz_calls = function()\n";
    for (int call = 0; call < kMaxCalls && !in.empty(); ++call) {
        const int pick = static_cast<int>(in.u8() | (in.u8() << 8)) % total;
        const int count = in.u8() % (kMaxArguments + 1);
        std::string arguments;
        if (pick >= apiCount) arguments = ", " + std::to_string(extensionIds()[pick - apiCount]);
        for (int i = 0; i < count; ++i) arguments += ", " + argument(in);
        const std::string function = pick < apiCount ? MotionScriptApi::functionName(pick) : "__fuzz_exfunc";
        source += "  pcall(" + function + arguments + ")\n";
    }
    return source + "end\n";
}

// The fighter's Lua state, quiet (no collection step running); null while it has no fighter.
CharacterMotHead::ScriptEngine* scriptEngine(int side) {
    BattleCore::Engine* engine = BattleCore::Engine::getInstance();
    const std::shared_ptr<BattleSequencer> sequencer =
        engine ? engine->state().battleSequencer.lock() : nullptr;
    if (!sequencer || !sequencer->controller()) return nullptr;
    PlayerCharacter* fighter = sequencer->controller()->fighter(side);
    if (!fighter || !fighter->motHead) return nullptr;
    CharacterMotHead::ScriptEngine& script = fighter->motHead->engine();
    if (!script.luaState()) return nullptr;
    script.waitForGarbageStep();
    return &script;
}

bool run(lua_State* L, const std::string& source) {
    if (luaL_loadbuffer(L, source.data(), source.size(), "=fuzz") != LUA_OK ||
        lua_pcall(L, 0, 0, 0) != LUA_OK) {
        lua_pop(L, 1);
        return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    livefuzz::LiveBattle& battle = livefuzz::LiveBattle::instance();
    if (!battle.ensureFighting() || size == 0) return 0;
    livefuzz::FuzzBytes in(data, size);
    const int side = in.u8() & 1;
    CharacterMotHead::ScriptEngine* script = scriptEngine(side);
    if (!script) return 0;
    lua_State* L = script->luaState();
    if (!run(L, kHook) || !run(L, callsFrom(in))) return 0;
    // The fighter's script calls ExFunc on its next tick; a few frames leave room for what the calls
    // started (shifts, attacks, events).
    for (int frame = 0; frame < 4; ++frame) battle.step();
    if ((script = scriptEngine(side))) {
        lua_pushnil(script->luaState());
        lua_setglobal(script->luaState(), "__fuzz_calls");
    }
    return 0;
}
