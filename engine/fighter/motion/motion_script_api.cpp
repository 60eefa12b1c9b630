// The motion-script API. Every function is a body run through ScriptEngine::raising: it reads the
// call context first and answers its default without one. Lua errors are raised only from frames
// without live C++ objects: bodies keep C++ objects out of the scopes in which they call Lua
// functions that may raise (allocation, calls into scripts), and report their own errors through
// the ErrorText.
#include "fighter/motion/motion_script_api.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

#include "base/character_input.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/ex_func.h"
#include "fighter/motion/motion_lua_util.h"
#include "fighter/motion/player_status.h"
#include "fighter/motion/script_engine.h"

namespace {

using Context = CharacterMotHead::CallContext;
using State = CharacterMotHead::State;
using Engine = CharacterMotHead::ScriptEngine;
using Error = Engine::ErrorText;

// Answered by the header-name functions when they are called without an id and there is no state.
constexpr const char* kNoName = "*NO NAME*";
// Each prefix is joined with a name to form the key of a script function: "hdrOnEnter_" and "walk"
// give "hdrOnEnter_walk".
constexpr const char* kSubfuncPrefix = "subfunc_";
constexpr const char* kEnterPrefix = "hdrOnEnter_";
constexpr const char* kTickPrefix = "hdrOnTick_";
constexpr const char* kExitPrefix = "hdrOnExit_";
constexpr const char* kGlobalVar = "globalvar";
constexpr const char* kLocalVar = "localvar";
constexpr const char* kBaseHeaderTable = "baseHdr_tbl";
constexpr const char* kMissingSubroutine = "存在しないサブルーチン名です : %s";
constexpr const char* kSetSpeedRateNoArgument = "SetSpeedRate : 引数がありません";
// GetHeaderNameFull keeps at most this many characters.
constexpr std::size_t kFullNameLength = 127;
// GetCurrentSpeed reports speeds below this as 0.
constexpr float kSpeedEpsilon = 0.001f;

Context* contextOf(lua_State* L) {
    return Engine::currentContext(L);
}

// The pointer is borrowed: the context's shared pointer owns the state, so it must not be kept
// past the call.
State* stateOf(lua_State* L) {
    Context* context = contextOf(L);
    return context != nullptr ? context->state.get() : nullptr;
}

// A state value for the script: what read makes of the call's state, or fallback without one.
template <class Read>
int pushStateNumber(lua_State* L, Read read, lua_Number fallback) {
    const State* state = stateOf(L);
    lua_pushnumber(L, state != nullptr ? static_cast<lua_Number>(read(*state)) : fallback);
    return 1;
}

template <class Read>
int pushStateInteger(lua_State* L, Read read, lua_Integer fallback) {
    const State* state = stateOf(L);
    lua_pushinteger(L, state != nullptr ? static_cast<lua_Integer>(read(*state)) : fallback);
    return 1;
}

int argumentCount(lua_State* L) {
    return lua_gettop(L);
}

// An explicit nil counts as absent, which lets a script skip an argument in the middle and still
// give the later ones.
bool hasArgument(lua_State* L, int index) {
    return !lua_isnoneornil(L, index);
}

// A value that is no number and cannot be converted to one reads as 0, as does a missing argument.
float numberArgument(lua_State* L, int index) {
    return static_cast<float>(lua_tonumberx(L, index, nullptr));
}

// A value without an exact integer, such as 1.5 or a table, reads as 0, and 2.0 reads as 2.
// Functions that take an id then see id 0, which several of them treat as the root.
lua_Integer integerArgument(lua_State* L, int index) {
    return lua_tointegerx(L, index, nullptr);
}

// A number argument, or the default when it is absent.
float numberArgumentOr(lua_State* L, int index, float fallback) {
    // Only an absent argument takes the default; one that is present but not numeric still reads
    // as 0.
    return hasArgument(L, index) ? numberArgument(L, index) : fallback;
}

// The first direct child with that id; null when there is none.
State* directChild(const State& state, lua_Integer id) {
    // Grandchildren are not searched. A child already marked to die is still found, so a caller
    // that minds has to test isAlive itself.
    for (const std::shared_ptr<State>& child : state.children) {
        if (child && child->id == id) {
            return child.get();
        }
    }
    return nullptr;
}

// The live state registered under id in the motion head's map; null when there is none.
State* liveState(const Context& context, lua_Integer id) {
    // The range is tested before the cast to 32 bits; otherwise id 4294967296 would wrap around to
    // 0 and name another state.
    if (context.motHead == nullptr || id < 0 || id > static_cast<lua_Integer>(UINT32_MAX)) {
        return nullptr;
    }
    // The map only observes; the tree owns the state past this scope.
    State* state = context.motHead->findState(static_cast<uint32_t>(id)).get();
    // A killed state that is still in the map is treated like one that does not exist.
    return state != nullptr && !state->isKilled() ? state : nullptr;
}

State* rootState(const Context& context) {
    return context.motHead != nullptr ? context.motHead->getCurrentState().get() : nullptr;
}

bool hasMotion(const State& state) {
    return state.lines[0].hasMotion() || state.lines[1].hasMotion();
}

// A state that still lives on: not marked to die.
bool isAlive(const State& state) {
    return !state.shiftRequest.isSuicide();
}

// Dying is a shift request under a reserved name. Nothing is removed here, so the state stays
// among its parent's children, and isAlive is what tells it apart.
void markToDie(State& state) {
    state.shiftRequest.set(CharacterMotHead::kSuicideName, false, false, 0.0f, 0.0f, -1.0f);
}

// Pushes the script table of the call: the one the context references, else the global of the
// state's script name, else the global `script`.
void pushScriptTable(lua_State* L, const Context& context) {
    // Leaves exactly one value on the stack, which may be something other than a table. Callers
    // either test it or go on with the raw getters, which turn a non-table into nil.
    if (context.scriptRef >= 0) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, context.scriptRef);
        return;
    }
    if (context.state) {
        MotionLua::rawGetGlobal(L, context.state->scriptName);
        return;
    }
    MotionLua::rawGetGlobal(L, Engine::kScriptGlobal);
}

// Pushes the key "globalvar" or "localvar", through the engine's reference when there is one.
void pushVariableKey(lua_State* L, const Context& context, bool global) {
    // The references live in the registry of the engine's own state.
    const bool ownState = context.engine != nullptr && context.engine->luaState() == L;
    // A reference is only a number and would fetch an unrelated value from another registry. A
    // coroutine has a different lua_State pointer, so it takes the string path below, which yields
    // an equal key.
    const int ref = ownState ? (global ? context.engine->globalvarRef() : context.engine->localvarRef()) : -1;
    if (ref >= 0) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        // A reference that no longer yields a string is dropped, so the key pushed is "globalvar"
        // or "localvar" either way.
        if (lua_type(L, -1) == LUA_TSTRING) return;
        lua_pop(L, 1);
    }
    lua_pushstring(L, global ? kGlobalVar : kLocalVar);
}

// Pushes t.globalvar or t.localvar of the table at index t; nil when t is not a table. With create,
// a value that is not a table is replaced by a new table (t must then be a table).
void pushVariableTable(lua_State* L, int t, const Context& context, bool global, bool create) {
    // The index is fixed before the key is pushed, because a caller may pass -1 for the table on
    // top.
    t = lua_absindex(L, t);
    pushVariableKey(L, context, global);
    MotionLua::rawGetKey(L, t);
    // Whatever was found stays on top here: the table, or a nil or other value when nothing may be
    // created or t is no table.
    if (!create || lua_istable(L, -1) || !lua_istable(L, t)) {
        return;
    }
    lua_pop(L, 1);
    lua_newtable(L);
    // The stack is now new table, key, copy of the table. The raw set pops the last two, so the
    // new table remains on top as the result.
    pushVariableKey(L, context, global);
    lua_pushvalue(L, -2);
    lua_rawset(L, t);
}

// A key that a table cannot hold (raw set would raise on it).
bool isUsableKey(lua_State* L, int index) {
    // False for nil and NaN, the two keys on which a raw set raises. The setters ask first and
    // ignore the call instead.
    if (lua_isnil(L, index)) return false;
    // Only a float can be NaN, so integers skip the test.
    if (lua_type(L, index) == LUA_TNUMBER && !lua_isinteger(L, index)) {
        return !std::isnan(lua_tonumber(L, index));
    }
    return true;
}

// Pushes the "subfunc_" function (or any value) named by text: the prefix's global table or, without
// a prefix, the script table.
void pushSubroutine(lua_State* L, const Context& context, std::string_view text) {
    // "Common/land" looks for subfunc_land in the global table Common, and "land" looks for it in
    // the call's script table. The split holds only views, so a Lua error raised by the pushes
    // below has no destructor to skip.
    const MotionLua::SplitName split = MotionLua::splitName(text);
    if (split.hasPrefix) {
        MotionLua::rawGetGlobal(L, split.prefix);
    } else {
        pushScriptTable(L, context);
    }
    lua_pushstring(L, kSubfuncPrefix);
    lua_pushlstring(L, split.name.data(), split.name.size());
    lua_concat(L, 2);
    // The name on top is replaced by the value found, or by nil when there is no table; removing
    // the table beneath leaves one value in all.
    MotionLua::rawGetKey(L, -2);
    lua_remove(L, -2);
}

// ---- frames ---------------------------------------------------------------------------------

int GetFrame(lua_State* L, Error&) {
    return pushStateNumber(L, [](const State& s) { return s.frame; }, 0.0f);
}

int GetFrameInt(lua_State* L, Error&) {
    return pushStateInteger(L, [](const State& s) { return MotionLua::truncate(s.frame); }, 0);
}

int GetFrameDec(lua_State* L, Error&) {
    return pushStateNumber(L, [](const State& s) { return s.frame - std::trunc(s.frame); }, 0.0f);
}

int GetAbsFrame(lua_State* L, Error&) {
    return pushStateInteger(L, [](const State& s) { return MotionLua::truncate(s.absoluteFrame); }, 0);
}

// ---- status -----------------------------------------------------------------------------------

int GetState(lua_State* L, Error&) {
    const Context* context = contextOf(L);
    const PlayerStatus* status = context != nullptr ? context->status : nullptr;
    const uint32_t id = static_cast<uint32_t>(integerArgument(L, 1));
    // Without a status the answer is the integer 0, whatever kind the id names.
    if (status == nullptr) {
        lua_pushinteger(L, 0);
        return 1;
    }
    // The kind bits of the id pick the getter and with it the Lua type of the answer: a boolean
    // for a bit, an integer or a float for the others.
    switch (id & PlayerStatus::kKindMask) {
        case PlayerStatus::kKindBit:
            lua_pushboolean(L, status->checkStatus(id) ? 1 : 0);
            break;
        case PlayerStatus::kKindInt:
            lua_pushinteger(L, status->getInt(id));
            break;
        case PlayerStatus::kKindInt2:
            lua_pushinteger(L, status->getInt2(id));
            break;
        case PlayerStatus::kKindFloat:
            lua_pushnumber(L, status->getFloat(id));
            break;
        default:
            lua_pushinteger(L, 0);  // no variable of that kind
            break;
    }
    return 1;
}

int SetState(lua_State* L, Error&) {
    Context* context = contextOf(L);
    PlayerStatus* status = context != nullptr ? context->status : nullptr;
    if (status == nullptr) {
        return 0;
    }
    const uint32_t id = static_cast<uint32_t>(integerArgument(L, 1));
    const uint32_t kind = id & PlayerStatus::kKindMask;
    const PlayerStatus::Decoded target = status->decodeStatusId(id);
    // Ids of the unused kinds name no variable: they are not written (they would decode to bit 0).
    if (kind <= PlayerStatus::kKindFloat) {
        // Each index is compared with the count of its slot before the write, so an id past the
        // end changes no variable.
        switch (target.slot) {
            case PlayerStatus::Slot::Bit:
                if (target.index < status->bitCount()) {
                    status->setBit(target.index, lua_toboolean(L, 2) != 0);
                }
                break;
            case PlayerStatus::Slot::Int:
                if (target.index < status->intCount()) {
                    // The id is rebuilt from the decoded index, so that the setter writes the
                    // variable whose index was just checked.
                    status->setInt(PlayerStatus::kKindInt | target.index,
                                   static_cast<int32_t>(integerArgument(L, 2)));
                }
                break;
            case PlayerStatus::Slot::Float:
                if (target.index < status->floatCount()) {
                    status->setFloat(PlayerStatus::kKindFloat | target.index, numberArgument(L, 2));
                }
                break;
        }
    }
    // Records the id just as the script gave it, also when the checks above let nothing be
    // written.
    if (context->state) {
        context->state->changedStatusIds.insert(id);
    }
    return 0;
}

// ---- variables --------------------------------------------------------------------------------

int GetGlobal(lua_State* L, Error&) {
    const Context* context = contextOf(L);
    if (context == nullptr || argumentCount(L) < 1) {
        lua_pushnil(L);
        return 1;
    }
    // Walks from the script table to globalvar to the key. A missing step gives nil and the walk
    // goes on, so no test is needed and reading does not create a table.
    pushScriptTable(L, *context);
    pushVariableTable(L, -1, *context, true, false);
    lua_pushvalue(L, 1);
    MotionLua::rawGetKey(L, -2);
    return 1;
}

int SetGlobal(lua_State* L, Error&) {
    const Context* context = contextOf(L);
    if (context == nullptr || argumentCount(L) < 2) {
        return 0;
    }
    // Cutting the stack to key and value fixes the indexes: the script table lands at 3 and
    // globalvar at 4.
    lua_settop(L, 2);
    pushScriptTable(L, *context);
    if (!lua_istable(L, 3) || !isUsableKey(L, 1)) {
        return 0;
    }
    pushVariableTable(L, 3, *context, true, true);
    lua_pushvalue(L, 1);
    // A nil value removes the key, as in any Lua assignment to a table field.
    lua_pushvalue(L, 2);
    lua_rawset(L, -3);
    return 0;
}

int SetGlobalReadOnly(lua_State*, Error&) {
    return 0;
}

// Local variables lie under the state's id, as localvar[id][key], so two states running the same
// script do not see each other's values. A killed state reads nil and, in SetLocal, writes
// nothing.
int GetLocal(lua_State* L, Error&) {
    const Context* context = contextOf(L);
    const State* state = context != nullptr ? context->state.get() : nullptr;
    if (state == nullptr || argumentCount(L) < 1 || state->isKilled()) {
        lua_pushnil(L);
        return 1;
    }
    const lua_Integer id = state->id;
    pushScriptTable(L, *context);
    pushVariableTable(L, -1, *context, false, false);
    lua_pushinteger(L, id);
    MotionLua::rawGetKey(L, -2);
    lua_pushvalue(L, 1);
    MotionLua::rawGetKey(L, -2);
    return 1;
}

int SetLocal(lua_State* L, Error&) {
    const Context* context = contextOf(L);
    const State* state = context != nullptr ? context->state.get() : nullptr;
    if (state == nullptr || argumentCount(L) < 2 || state->isKilled()) {
        return 0;
    }
    const lua_Integer id = state->id;
    lua_settop(L, 2);
    pushScriptTable(L, *context);
    if (!lua_istable(L, 3) || !isUsableKey(L, 1)) {
        return 0;
    }
    pushVariableTable(L, 3, *context, false, true);  // 4: localvar
    // The first write of a state finds no table under its id, so one is made and stored. The copy
    // is consumed by the store, which leaves the table on top for the write below.
    lua_rawgeti(L, 4, id);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_rawseti(L, 4, id);
    }
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 2);
    lua_rawset(L, -3);
    return 0;
}

// ---- position ---------------------------------------------------------------------------------

int GetPosition(lua_State* L, Error&) {
    const Context* context = contextOf(L);
    const float* position = context != nullptr ? context->position : nullptr;
    // Three numbers are returned in every case, zeros without a position, so a script can always
    // unpack x, y and z.
    for (int i = 0; i < 3; ++i) {
        lua_pushnumber(L, position != nullptr ? position[i] : 0.0f);
    }
    return 3;
}

int SetPosition(lua_State* L, Error&) {
    const Context* context = contextOf(L);
    float* position = context != nullptr ? context->position : nullptr;
    if (position != nullptr) {
        // A missing argument reads as 0: SetPosition(1, 2) also moves z to 0.
        for (int i = 0; i < 3; ++i) position[i] = numberArgument(L, i + 1);
    }
    return 0;
}

// ---- shifts -----------------------------------------------------------------------------------

// The arguments of a shift call after its name (and id).
struct ShiftArguments {
    bool keepMovement = true;
    float start = 0.0f;
    float at = 0.0f;
    float blend = -1.0f;
};

// keep (when a boolean), then start, at and blend; ShiftImmediate has no at.
ShiftArguments readShiftArguments(lua_State* L, int first, bool withAt) {
    // The boolean is optional and moves the rest along: Shift("walk", false, 3, 10, 5) and
    // Shift("walk", 3, 10, 5) both read start 3, at 10 and blend 5, but the second keeps the
    // movement. A blend of -1 stands for the header's default.
    ShiftArguments args;
    int next = first;
    if (lua_isboolean(L, first)) {
        args.keepMovement = lua_toboolean(L, first) != 0;
        ++next;
    }
    // Each read moves on by one place even when the argument is nil, so Shift("walk", nil, 10)
    // leaves start at 0 and sets at to 10.
    args.start = numberArgumentOr(L, next++, 0.0f);
    if (withAt) {
        args.at = numberArgumentOr(L, next++, 0.0f);
    }
    args.blend = numberArgumentOr(L, next, -1.0f);
    return args;
}

bool requestShiftOf(State& state, std::string_view name, const ShiftArguments& args) {
    return state.shiftRequest.set(name, args.keepMovement, false, args.start, args.at, args.blend);
}

// Only leaves a request on the calling state; the header does not change inside this call, and the
// script goes on running after it.
int Shift(lua_State* L, Error&) {
    State* state = stateOf(L);
    std::size_t length = 0;
    const char* name = MotionLua::nameArgument(L, 1, &length);
    if (state == nullptr || name == nullptr) {
        return 0;
    }
    const ShiftArguments args = readShiftArguments(L, 2, true);
    requestShiftOf(*state, std::string_view(name, length), args);
    return 0;
}

int RequestShift(lua_State* L, Error&) {
    Context* context = contextOf(L);
    if (context == nullptr || !context->state) {
        return 0;
    }
    const lua_Integer id = integerArgument(L, 1);
    std::size_t length = 0;
    const char* name = MotionLua::nameArgument(L, 2, &length);
    if (name == nullptr) {
        return 0;
    }
    const ShiftArguments args = readShiftArguments(L, 3, true);
    // The target is looked up in the motion head's map, not among the children, so a script can
    // shift any live state whose id it knows. An unknown id is ignored.
    if (State* target = liveState(*context, id)) {
        requestShiftOf(*target, std::string_view(name, length), args);
    }
    return 0;
}

int ShiftImmediate(lua_State* L, Error&) {
    State* state = stateOf(L);
    std::size_t length = 0;
    const char* name = MotionLua::nameArgument(L, 1, &length);
    if (state == nullptr || name == nullptr) {
        return 0;
    }
    const ShiftArguments args = readShiftArguments(L, 2, false);
    // The flag is set only when the request was accepted; otherwise a refused call would make an
    // earlier pending request immediate.
    if (requestShiftOf(*state, std::string_view(name, length), args)) {
        state->shiftRequest.immediate = 1;
    }
    return 0;
}

int CheckFrame(lua_State* L, Error&) {
    const State* state = stateOf(L);
    if (state == nullptr) {
        lua_pushboolean(L, 0);
        return 1;
    }
    const int count = argumentCount(L);
    bool result = false;
    if (count <= 1) {
        const float f = numberArgument(L, 1);
        // Open below and closed above, so a frame passed going forward is reported in one step
        // only. For f = 10, a step from 9.5 to 10.5 is true, and the next, from 10.5 on, is false.
        result = state->previousFrame < f && f <= state->frame;
    } else {
        // Compared as whole thousandths, which keeps float noise from deciding at the bounds.
        const lua_Integer a = MotionLua::truncate(numberArgument(L, 1) * 1000.0f);
        const lua_Integer b = MotionLua::truncate(numberArgument(L, 2) * 1000.0f);
        // Counts only with exactly three arguments. At frame 12.7, CheckFrame(10, 12) compares
        // 12000 with 10000 to 12000 and is true; with true as third argument it compares 12700 and
        // is false.
        const bool exact = count == 3 && lua_toboolean(L, 3) != 0;
        // The whole frame in thousandths, in double so that a huge frame saturates instead of
        // overflowing.
        const lua_Integer f =
            exact ? MotionLua::truncate(state->frame * 1000.0f)
                  : MotionLua::truncate(std::trunc(static_cast<double>(state->frame)) * 1000.0);
        // The bounds may come in either order, and both are included.
        result = std::min(a, b) <= f && f <= std::max(a, b);
    }
    lua_pushboolean(L, result ? 1 : 0);
    return 1;
}

int ChangeSpeed(lua_State* L, Error&) {
    State* state = stateOf(L);
    if (state == nullptr) {
        return 0;
    }
    const float speed = numberArgument(L, 1);
    const float frames = numberArgumentOr(L, 2, 0.0f);
    // No frames, zero or a negative count changes the speed at once. The target and step are set
    // as well, so a ramp still under way does not pull the speed off again.
    if (!(frames > 0.0f)) {
        state->speed = speed;
        state->targetSpeed = speed;
        state->speedStep = 0.0f;
    } else {
        state->targetSpeed = speed;
        // Going from speed 1 to 3 over 4 frames gives a step of 0.5. The step starts from the
        // speed of this moment, so a new call in the middle of a ramp bends it without a jump.
        state->speedStep = (speed - state->speed) / frames;
    }
    return 0;
}

int IsLastFrame(lua_State* L, Error&) {
    const State* state = stateOf(L);
    const float margin = numberArgumentOr(L, 1, 0.0f);
    // Looks one step ahead: with a max frame of 30 and speed 1 it is true from frame 29, and with
    // a margin of 2 from frame 27.
    const bool last = state != nullptr && state->frame + state->speed >= state->maxFrame - margin;
    lua_pushboolean(L, last ? 1 : 0);
    return 1;
}

// A request set for a later frame does not count: its atFrame must be 0 or below.
int IsShiftReserved(lua_State* L, Error&) {
    const State* state = stateOf(L);
    const bool reserved =
        state != nullptr && state->shiftRequest.hasName() && state->shiftRequest.atFrame <= 0.0f;
    lua_pushboolean(L, reserved ? 1 : 0);
    return 1;
}

// ---- subroutines and handlers -------------------------------------------------------------------

int Gosub(lua_State* L, Error& error) {
    const Context* context = contextOf(L);
    std::size_t length = 0;
    const char* name = MotionLua::nameArgument(L, 1, &length);
    if (context == nullptr || name == nullptr) {
        return 0;
    }
    // Taken before the lookup pushes anything, because it counts the name and the arguments to
    // pass on.
    const int top = lua_gettop(L);
    pushSubroutine(L, *context, std::string_view(name, length));
    if (!lua_isfunction(L, -1)) {
        // Records the message and returns normally; the name is still at index 1, so its text is
        // valid here.
        error.format(kMissingSubroutine, name);
        return 0;
    }
    // The function takes the name's slot; the other arguments follow it unchanged.
    lua_replace(L, 1);
    lua_settop(L, top);
    // Unprotected: an error in the subroutine goes on to the caller.
    lua_call(L, top - 1, LUA_MULTRET);
    // The call consumed the function and its arguments, so everything now on the stack is a result
    // and goes back to the script.
    return lua_gettop(L);
}

// Does the same lookup as Gosub but hands the value over without calling it; an unknown name gives
// nil where Gosub reports an error.
int GetGosubFunc(lua_State* L, Error&) {
    const Context* context = contextOf(L);
    std::size_t length = 0;
    const char* name = MotionLua::nameArgument(L, 1, &length);
    if (context == nullptr || name == nullptr) {
        lua_pushnil(L);
        return 1;
    }
    pushSubroutine(L, *context, std::string_view(name, length));
    return 1;
}

bool startsWith(std::string_view text, const char* prefix) {
    return text.starts_with(prefix);
}

// Lets an enter or exit handler run the same handler of its base header. If baseHdr_tbl maps
// "walkFast" to "walk", a call from hdrOnEnter_walkFast runs hdrOnEnter_walk. A header without a
// base runs the script's common handler. From other handlers the call does nothing.
int GosubBase(lua_State* L, Error&) {
    Context* context = contextOf(L);
    if (context == nullptr || context->headerName == nullptr || context->headerName[0] == '\0') {
        return 0;
    }
    const bool enter = startsWith(context->handlerName, kEnterPrefix);
    if (!enter && !startsWith(context->handlerName, kExitPrefix)) {
        return 0;
    }
    // The handler's own arguments are dropped, so that the values below get the fixed indexes 1 to
    // 4.
    lua_settop(L, 0);
    pushScriptTable(L, *context);                    // 1: script table
    MotionLua::rawGetField(L, 1, kBaseHeaderTable);  // 2: base table
    lua_pushstring(L, context->headerName);
    MotionLua::rawGetKey(L, 2);  // 3: base name
    // The type is tested first, because lua_tostring would turn a number into a string in its
    // slot.
    const char* base = lua_type(L, 3) == LUA_TSTRING ? lua_tostring(L, 3) : "";
    if (base[0] == '\0') {
        lua_pushstring(L, enter ? Engine::kCommonEnter : Engine::kCommonExit);
    } else {
        lua_pushstring(L, enter ? kEnterPrefix : kExitPrefix);
        lua_pushvalue(L, 3);
        lua_concat(L, 2);
    }
    MotionLua::rawGetKey(L, 1);  // 4: handler
    if (!lua_isfunction(L, 4)) {
        return 0;
    }
    // The base name stays at index 3 while the handler runs, so the context may point at it. The
    // call is protected only to put the header name back before the error goes on to the caller.
    const char* saved = context->headerName;
    // While the base handler runs, the context names the base header, so a GosubBase inside it
    // goes on to the base of the base.
    context->headerName = base;
    const int status = lua_pcall(L, 0, LUA_MULTRET, 0);
    context->headerName = saved;
    if (status != LUA_OK) {
        // Raises the error value that the protected call left on top.
        return lua_error(L);
    }
    // The script table, base table and base name still lie beneath the results: with two results
    // the top is 5, and 2 is returned.
    return lua_gettop(L) - 3;
}

// Calls the prefix table's handler for the header named by arg 1, protected.
int invokeHeaderHandler(lua_State* L, const char* handlerPrefix, const char* commonHandler) {
    Context* context = contextOf(L);
    std::size_t length = 0;
    const char* text = MotionLua::nameArgument(L, 1, &length);
    if (context == nullptr || !context->state || text == nullptr) {
        return 0;
    }
    const MotionLua::SplitName split = MotionLua::splitName(std::string_view(text, length));
    // Without a prefix the handler comes from the motion head's default script, not from the
    // script table of the calling state as in Gosub.
    if (split.hasPrefix) {
        MotionLua::rawGetGlobal(L, split.prefix);
    } else if (context->motHead != nullptr) {
        MotionLua::rawGetGlobal(L, context->motHead->defaultScriptName());
    } else {
        lua_pushnil(L);
    }
    // An empty header name, as in "Common/", selects the table's common handler. Ticks pass null
    // here and have no such fallback.
    if (split.name.empty() && commonHandler != nullptr) {
        lua_pushstring(L, commonHandler);
    } else {
        lua_pushstring(L, handlerPrefix);
        lua_pushlstring(L, split.name.data(), split.name.size());
        lua_concat(L, 2);
    }
    MotionLua::rawGetKey(L, -2);
    if (!lua_isfunction(L, -1)) {
        return 0;
    }
    // The engine's own protected call works on the engine's state, so a call from another one,
    // such as a coroutine, is protected directly and its error dropped.
    if (context->engine != nullptr && context->engine->luaState() == L) {
        context->engine->protectedCall(0, 0);
    } else if (lua_pcall(L, 0, 0, 0) != LUA_OK) {
        lua_pop(L, 1);
    }
    return 0;
}

int InvokeOnEnter(lua_State* L, Error&) {
    return invokeHeaderHandler(L, kEnterPrefix, Engine::kCommonEnter);
}

int InvokeOnTick(lua_State* L, Error&) {
    return invokeHeaderHandler(L, kTickPrefix, nullptr);
}

int InvokeOnExit(lua_State* L, Error&) {
    return invokeHeaderHandler(L, kExitPrefix, Engine::kCommonExit);
}

int RegisterFrameFunc(lua_State* L, Error&) {
    const Context* context = contextOf(L);
    if (context == nullptr) {
        return 0;
    }
    // Also turns a missing argument into nil, so calling without one clears the function like an
    // explicit nil.
    lua_settop(L, 1);
    const int type = lua_type(L, 1);
    if (type == LUA_TNUMBER) {
        // Converts the number to a string in place, so that the stored value is a name.
        lua_tolstring(L, 1, nullptr);  // a subroutine name
    } else if (type != LUA_TFUNCTION && type != LUA_TSTRING && type != LUA_TNIL) {
        return 0;
    }
    pushScriptTable(L, *context);
    if (!lua_istable(L, 2)) {
        return 0;
    }
    pushVariableTable(L, 2, *context, true, true);
    lua_pushvalue(L, 1);
    // The function or name is kept at globalvar[1], so a script table holds one at a time and a
    // later call replaces it.
    lua_rawseti(L, -2, 1);
    return 0;
}

// ---- sub-states -------------------------------------------------------------------------------

int GetLoopCount(lua_State* L, Error&) {
    return pushStateInteger(L, [](const State& s) { return s.loopCount; }, 0);
}

int CreateSub(lua_State* L, Error&) {
    Context* context = contextOf(L);
    std::size_t length = 0;
    const char* name = MotionLua::nameArgument(L, 1, &length);
    // The answer when no sub-state was made; IsExistSub gives false for it, so a script can pass
    // the result on untested.
    lua_Integer id = -1;
    if (context != nullptr && context->state && context->motHead != nullptr && name != nullptr) {
        // Only a truly missing argument means true. An explicit nil counts as false here, unlike
        // the optional arguments tested with hasArgument.
        const bool diesWithParent = lua_isnone(L, 2) || lua_toboolean(L, 2) != 0;
        const float start = numberArgumentOr(L, 3, 0.0f);
        const float at = numberArgumentOr(L, 4, 0.0f);
        std::shared_ptr<State> sub = context->motHead->createSubState(
            context->state, std::string_view(name, length), diesWithParent, start, at);
        if (sub) {
            // Entered in the map so that calls which look up ids there, such as RequestShift, can
            // find the new state.
            context->motHead->registerState(sub);
            id = sub->id;
        }
    }
    lua_pushinteger(L, id);
    return 1;
}

int Kill(lua_State* L, Error&) {
    State* state = stateOf(L);
    if (state == nullptr) {
        return 0;
    }
    if (!hasArgument(L, 1)) {
        markToDie(*state);
        return 0;
    }
    const lua_Integer id = integerArgument(L, 1);
    // Reaches the calling state and its direct children; any other id is ignored.
    State* target = state->id == id ? state : directChild(*state, id);
    if (target != nullptr) {
        markToDie(*target);
    }
    return 0;
}

int IsExistSub(lua_State* L, Error&) {
    const State* state = stateOf(L);
    bool exists = false;
    if (state != nullptr) {
        // Without an id, one child not marked to die is enough.
        if (!hasArgument(L, 1)) {
            exists =
                std::any_of(state->children.begin(), state->children.end(),
                            [](const std::shared_ptr<State>& child) { return child && isAlive(*child); });
        } else {
            const lua_Integer id = integerArgument(L, 1);
            // Id 0 is true whenever the call has a state, without looking any further, and -1 is
            // false.
            if (id == 0) {
                exists = true;
            } else if (id != -1) {
                const State* child = directChild(*state, id);
                exists = child != nullptr && isAlive(*child);
            }
        }
    }
    lua_pushboolean(L, exists ? 1 : 0);
    return 1;
}

bool qualifiesWithMotion(const State& state) {
    return isAlive(state) && hasMotion(state);
}

bool anyChildWithMotion(const State& state, bool deep, int depth) {
    for (const std::shared_ptr<State>& child : state.children) {
        if (!child) continue;
        if (qualifiesWithMotion(*child)) return true;
        // Goes down through children that do not qualify themselves, so a motion beneath a child
        // without one is still found. The depth test bounds the recursion.
        if (deep && depth < CharacterMotHead::kMaxStateDepth && anyChildWithMotion(*child, true, depth + 1)) {
            return true;
        }
    }
    return false;
}

int IsExistSubWithMotion(lua_State* L, Error&) {
    const Context* context = contextOf(L);
    const State* state = context != nullptr ? context->state.get() : nullptr;
    bool exists = false;
    if (state != nullptr) {
        // The argument has two meanings: a boolean chooses between direct children and the whole
        // subtree, and another value is an id. IsExistSubWithMotion(true) searches deep, and
        // IsExistSubWithMotion(3) asks about child 3.
        if (hasArgument(L, 1) && !lua_isboolean(L, 1)) {
            const lua_Integer id = integerArgument(L, 1);
            if (id == 0) {
                // For id 0 the root's own motion is tested, whichever state makes the call.
                const State* root = rootState(*context);
                exists = root != nullptr && qualifiesWithMotion(*root);
            } else if (id != -1) {
                for (const std::shared_ptr<State>& child : state->children) {
                    if (child && child->id == id && qualifiesWithMotion(*child)) {
                        exists = true;
                        break;
                    }
                }
            }
        } else {
            exists = anyChildWithMotion(*state, lua_toboolean(L, 1) != 0, 0);
        }
    }
    lua_pushboolean(L, exists ? 1 : 0);
    return 1;
}

// ---- state values -----------------------------------------------------------------------------

int GetMaxFrame(lua_State* L, Error&) {
    return pushStateNumber(L, [](const State& s) { return s.maxFrame; }, 0.0f);
}

int GetSpeed(lua_State* L, Error&) {
    return pushStateNumber(L, [](const State& s) { return s.speed; }, 0.0f);
}

// The state GetHeaderName and GetHeaderNameFull report on; null for no result. Sets noState when
// the call has no state at all.
const State* headerNameState(lua_State* L, bool& noState) {
    const Context* context = contextOf(L);
    const State* state = context != nullptr ? context->state.get() : nullptr;
    noState = false;
    if (!hasArgument(L, 1)) {
        // Tells two nulls apart: no state for a call without an id gives the placeholder name,
        // while an id that matches no live state gives no result.
        noState = state == nullptr;
        return state;
    }
    return context != nullptr ? liveState(*context, integerArgument(L, 1)) : nullptr;
}

// The state's header name, with its script name in front when full; kNoName without a state, nothing
// for a state without a header.
int pushHeaderName(lua_State* L, bool full) {
    bool noState = false;
    const State* state = headerNameState(L, noState);
    if (noState) {
        lua_pushstring(L, kNoName);
        return 1;
    }
    if (state == nullptr || state->headerName == nullptr) {
        return 0;
    }
    if (!full) {
        lua_pushstring(L, state->headerName);
        return 1;
    }
    // A plain array needs no destructor, so an error raised while the string is pushed leaves
    // nothing behind. "Ryoku" and "walk" would give "Ryoku/walk"; a longer text is cut to fit with
    // its terminating zero.
    char text[kFullNameLength + 1];
    std::snprintf(text, sizeof text, "%s/%s", state->scriptName.c_str(), state->headerName);
    lua_pushstring(L, text);
    return 1;
}

int GetHeaderName(lua_State* L, Error&) {
    return pushHeaderName(L, false);
}

int GetHeaderNameFull(lua_State* L, Error&) {
    return pushHeaderName(L, true);
}

int ExFunc(lua_State* L, Error&) {
    return MotionScriptApi::callExFunc(L, contextOf(L));
}

int SetWatchVar(lua_State*, Error&) {
    return 0;
}

// The state a rate function reads: the state for no id or a negative one, the root for 0, else
// the direct child (null when there is none).
State* rateTarget(const Context& context, State& state, lua_State* L, int index) {
    if (!hasArgument(L, index)) return &state;
    const lua_Integer id = integerArgument(L, index);
    if (id < 0) return &state;
    if (id == 0) return rootState(context);
    return directChild(state, id);
}

int SetBlendRate(lua_State* L, Error&) {
    const Context* context = contextOf(L);
    State* state = context != nullptr ? context->state.get() : nullptr;
    // The root is excluded: its blend rate cannot be set from a script.
    if (state == nullptr || argumentCount(L) < 1 || context->animation == nullptr ||
        state->id == CharacterMotHead::kRootId) {
        return 0;
    }
    // 1.5 becomes 1 and -0.2 becomes 0. NaN would pass through the clamp, but the finite-number
    // wrapper in the table refuses it before this body runs.
    const float rate = std::clamp(numberArgument(L, 1), 0.0f, 1.0f);
    State* target = state;
    if (hasArgument(L, 2)) {
        const lua_Integer id = integerArgument(L, 2);
        // Unlike in rateTarget, id 0 is looked up among the direct children and does not lead to
        // the root. A negative id keeps the calling state.
        if (id >= 0) target = directChild(*state, id);
    }
    if (target != nullptr) {
        target->blendRate = rate;
    }
    return 0;
}

int GetBlendRate(lua_State* L, Error&) {
    const Context* context = contextOf(L);
    State* state = context != nullptr ? context->state.get() : nullptr;
    const State* target = state != nullptr ? rateTarget(*context, *state, L, 1) : nullptr;
    lua_pushnumber(L, target != nullptr ? target->blendRate : 0.0f);
    return 1;
}

int GetMyID(lua_State* L, Error&) {
    return pushStateInteger(L, [](const State& s) { return s.id; }, -1);
}

// Line 0 or 1 of the argument; -1 for any other value.
int lineArgument(lua_State* L, int index) {
    const lua_Integer line = integerArgument(L, index);
    return line == 0 || line == 1 ? static_cast<int>(line) : -1;
}

int SetMotionBlendRate(lua_State* L, Error&) {
    const Context* context = contextOf(L);
    State* state = context != nullptr ? context->state.get() : nullptr;
    if (state == nullptr || context->animation == nullptr || argumentCount(L) < 2) {
        return 0;
    }
    const int line = lineArgument(L, 1);
    if (line >= 0 && state->lines[line].hasLayer()) {
        // Not clamped. pose multiplies it by the state's blend rate, so 0.5 at a rate of 0.5
        // queues 0.25, and the next setUp replaces it with the header's weight.
        state->lines[line].weight = numberArgument(L, 2);
    }
    return 0;
}

// ---- keys -------------------------------------------------------------------------------------

int pushKeys(lua_State* L, uint32_t (BattleCore::CharacterInput::*read)() const) {
    // Shared by the three key functions, each of which passes the getter to read; without an input
    // the answer is 0.
    const Context* context = contextOf(L);
    const BattleCore::CharacterInput* input = context != nullptr ? context->input : nullptr;
    // The key word as a non-negative integer.
    lua_pushinteger(L, input != nullptr ? static_cast<lua_Integer>((input->*read)()) : 0);
    return 1;
}

int GetKeyLevel(lua_State* L, Error&) {
    return pushKeys(L, &BattleCore::CharacterInput::getKeyLevel);
}

int GetKeyTrig(lua_State* L, Error&) {
    return pushKeys(L, &BattleCore::CharacterInput::getKeyTrigger);
}

int GetKeyOffTrig(lua_State* L, Error&) {
    return pushKeys(L, &BattleCore::CharacterInput::getKeyOffTrigger);
}

// ---- speeds -----------------------------------------------------------------------------------

int ChangeMotionSpeed(lua_State* L, Error&) {
    State* state = stateOf(L);
    if (state == nullptr) {
        return 0;
    }
    const int line = lineArgument(L, 1);
    if (line >= 0 && state->lines[line].hasMotion()) {
        CharacterMotHead::MotionLine& motion = state->lines[line];
        // Relative to the base speed, so repeated calls do not add up: with base 2, calling with
        // 0.5 twice gives 1 both times. The base stays as it was, because advance takes the
        // direction from it.
        motion.speed = numberArgument(L, 2) * motion.baseSpeed;
    }
    return 0;
}

int GetSpeedRate(lua_State* L, Error&) {
    const Context* context = contextOf(L);
    State* state = context != nullptr ? context->state.get() : nullptr;
    const State* target = state != nullptr ? rateTarget(*context, *state, L, 1) : nullptr;
    // 1 is the neutral factor, while GetBlendRate answers 0 when there is no target.
    lua_pushnumber(L, target != nullptr ? target->speedRate : 1.0f);
    return 1;
}

int SetSpeedRate(lua_State* L, Error& error) {
    const Context* context = contextOf(L);
    if (context == nullptr) {
        return 0;
    }
    const int count = argumentCount(L);
    if (count == 0) {
        error.format("%s", kSetSpeedRateNoArgument);
        return 0;
    }
    State* state = context->state.get();
    if (state == nullptr) {
        return 0;
    }
    // The first argument changes meaning with the count: SetSpeedRate(0.5) slows the calling
    // state, and SetSpeedRate(0, 0.5) slows the root.
    if (count == 1) {
        state->speedRate = numberArgument(L, 1);
        return 0;
    }
    State* target = rateTarget(*context, *state, L, 1);
    if (target != nullptr) {
        target->speedRate = numberArgument(L, 2);
    }
    return 0;
}

int GetCurrentSpeed(lua_State* L, Error&) {
    const State* state = stateOf(L);
    const float speed = state != nullptr ? state->currentSpeed : 0.0f;
    // Negative speeds also fall below the limit and read as 0.
    lua_pushnumber(L, speed < kSpeedEpsilon ? 0.0f : speed);
    return 1;
}

int GetShiftCount(lua_State* L, Error&) {
    const State* state = stateOf(L);
    if (state == nullptr) {
        return 0;
    }
    lua_pushinteger(L, state->shiftCount);
    return 1;
}

int SetInitShift(lua_State* L, Error&) {
    const Context* context = contextOf(L);
    std::size_t length = 0;
    const char* name = MotionLua::nameArgument(L, 1, &length);
    // Works only while the call has no state. Once a state is running its script, Shift is the way
    // to change the header.
    if (context == nullptr || context->state || name == nullptr) {
        return 0;
    }
    if (State* root = rootState(*context)) {
        root->shiftRequest.set(std::string_view(name, length), false, false, 0.0f, 0.0f, -1.0f);
    }
    return 0;
}

int StartScriptTimer(lua_State*, Error&) {
    return 0;
}

int EndScriptTimer(lua_State*, Error&) {
    return 0;
}

int dr_print(lua_State*, Error&) {
    return 0;
}

struct Function {
    const char* name;
    lua_CFunction function;
};

// A function whose numbers reach the fighter (positions, frames, speeds, rates, weights; ExFunc's
// floats are checked where its handler reads them, ExFuncInfo::getFloat): a number
// that is not finite as a float (NaN, an infinity, a double beyond the float range) is refused with
// a script error and the call does nothing, so it can never reach the root-motion mix.
template <int (*Body)(lua_State*, Error&)>
int withFiniteNumbers(lua_State* L, Error& error) {
    // Covers all arguments before the body starts, so a refused call has changed nothing.
    const int count = lua_gettop(L);
    for (int i = 1; i <= count; ++i) {
        const int type = lua_type(L, i);
        // Strings that Lua would convert are tested too, since numberArgument accepts them: "1e39"
        // is a valid double but lies beyond the float range.
        if (type != LUA_TNUMBER && !(type == LUA_TSTRING && lua_isnumber(L, i))) continue;
        if (!std::isfinite(static_cast<float>(lua_tonumberx(L, i, nullptr)))) {
            error.format("argument %d is not a finite number", i);
            return 0;
        }
    }
    return Body(L, error);
}

// The function's own name becomes the script name, so renaming a function here also renames it for
// scripts.
#define MOTION_API(name) \
    { #name, &Engine::raising < &name> }
// The number check runs inside raising and shares its ErrorText with the body. Use this form for a
// function whose numbers are stored in a state, position or status.
#define MOTION_API_FINITE(name) \
    { #name, &Engine::raising < &withFiniteNumbers < &name>> }

// The order is visible outside through functionName, which returns entries by index.
constexpr Function kFunctions[] = {
    MOTION_API(GetFrame),
    MOTION_API(GetFrameInt),
    MOTION_API(GetFrameDec),
    MOTION_API(GetAbsFrame),
    MOTION_API(GetState),
    MOTION_API_FINITE(SetState),
    MOTION_API(GetGlobal),
    MOTION_API(SetGlobal),
    MOTION_API(SetGlobalReadOnly),
    MOTION_API(GetLocal),
    MOTION_API(SetLocal),
    MOTION_API(GetPosition),
    MOTION_API_FINITE(SetPosition),
    MOTION_API_FINITE(Shift),
    MOTION_API_FINITE(RequestShift),
    MOTION_API_FINITE(ShiftImmediate),
    MOTION_API_FINITE(CheckFrame),
    MOTION_API_FINITE(ChangeSpeed),
    MOTION_API_FINITE(IsLastFrame),
    MOTION_API(IsShiftReserved),
    MOTION_API(Gosub),
    MOTION_API(GetGosubFunc),
    MOTION_API(GosubBase),
    MOTION_API(GetLoopCount),
    MOTION_API_FINITE(CreateSub),
    MOTION_API(Kill),
    MOTION_API(IsExistSub),
    MOTION_API(IsExistSubWithMotion),
    MOTION_API(GetMaxFrame),
    MOTION_API(GetSpeed),
    MOTION_API(GetHeaderName),
    MOTION_API(GetHeaderNameFull),
    MOTION_API(ExFunc),
    MOTION_API(SetWatchVar),
    MOTION_API_FINITE(SetBlendRate),
    MOTION_API(GetBlendRate),
    MOTION_API(GetMyID),
    MOTION_API_FINITE(SetMotionBlendRate),
    MOTION_API(GetKeyLevel),
    MOTION_API(GetKeyTrig),
    MOTION_API(GetKeyOffTrig),
    MOTION_API_FINITE(ChangeMotionSpeed),
    MOTION_API(GetSpeedRate),
    MOTION_API_FINITE(SetSpeedRate),
    MOTION_API(GetCurrentSpeed),
    MOTION_API(RegisterFrameFunc),
    MOTION_API(InvokeOnEnter),
    MOTION_API(InvokeOnTick),
    MOTION_API(InvokeOnExit),
    MOTION_API(GetShiftCount),
    MOTION_API(SetInitShift),
    MOTION_API(StartScriptTimer),
    MOTION_API(EndScriptTimer),
    MOTION_API(dr_print),
};

#undef MOTION_API
#undef MOTION_API_FINITE

// functionName checks its index against kFunctionCount only, so a mismatch with the table has to
// stop the build.
static_assert(std::size(kFunctions) == MotionScriptApi::kFunctionCount);

}  // namespace

namespace MotionScriptApi {

// Sets each function as a global of L, replacing a global of the same name, so scripts that
// override one must run afterwards.
void registerFunctions(lua_State* L) {
    for (const Function& function : kFunctions) {
        lua_pushcfunction(L, function.function);
        lua_setglobal(L, function.name);
    }
}

// Null for an index outside the table, including a negative one.
const char* functionName(int index) {
    return index >= 0 && index < kFunctionCount ? kFunctions[index].name : nullptr;
}

}  // namespace MotionScriptApi
