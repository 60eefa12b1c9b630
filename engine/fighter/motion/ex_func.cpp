/*
 * Carries a script's `ExFunc` call to the fighter's handler and the handler's results back to Lua.
 * callExFunc wraps the running C function's stack in a view: the arguments lie at the bottom, and
 * the getters read them by index. The push methods stack results above them and count each one in
 * results_. When the handler returns, that count must equal the real growth of the stack, or the
 * call returns nothing. The pushes and the number-to-text conversion share room_, which tracks the
 * stack slots still known to be free.
 */
#include "fighter/motion/ex_func.h"

#include <cmath>

namespace {

// Handler code is C++ with live objects of its own, so nothing reached from it may raise a Lua
// error: the allocating operations run protected and a failure only drops the value.
int pushStringBody(lua_State* L) {
    // The text arrives as light userdata because wrapping a pointer allocates nothing; the copy
    // made by lua_pushstring can fail, so it happens inside the protected call.
    const char* text = static_cast<const char*>(lua_touserdata(L, 1));
    lua_pushstring(L, text);
    return 1;
}

int toStringBody(lua_State* L) {
    // Converts the value in its stack slot, so the text is what this function returns.
    lua_tolstring(L, 1, nullptr);
    return 1;
}

}  // namespace

BattleCore::CharacterInput* CharacterMotHead::ExFuncInfo::getInput() const {
    const CallContext* context = getCallContext();
    return context != nullptr ? context->input : nullptr;
}

bool CharacterMotHead::ScriptEngine::ExFuncInfoImpl::hasArgument(int index, const void* out) const {
    return out != nullptr && index >= 0 && index < argumentCount_;
}

// Numeric text counts too: "3" gives 3. A float beyond the 64-bit integers, such as 1e300, also
// ends in the 0 branch, since it is a number without an integer form.
bool CharacterMotHead::ScriptEngine::ExFuncInfoImpl::getInteger(int index, lua_Integer* out) const {
    if (!hasArgument(index, out)) return false;
    int isInteger = 0;
    const lua_Integer value = lua_tointegerx(L_, index + 1, &isInteger);
    if (isInteger != 0) {
        *out = value;
        return true;
    }
    // A number with a fraction converts to 0, as Lua's integer conversion gives it.
    if (lua_isnumber(L_, index + 1) == 0) return false;
    *out = 0;
    return true;
}

bool CharacterMotHead::ScriptEngine::ExFuncInfoImpl::getInt(int index, int* out) const {
    lua_Integer value = 0;
    // getInteger is handed the address of the local, so its own null check cannot see a null out;
    // it has to be tested here.
    if (out == nullptr || !getInteger(index, &value)) return false;
    *out = static_cast<int>(value);
    return true;
}

bool CharacterMotHead::ScriptEngine::ExFuncInfoImpl::getUInt(int index, unsigned* out) const {
    lua_Integer value = 0;
    // Negative values wrap in the cast: -1 from the script arrives as 4294967295.
    if (out == nullptr || !getInteger(index, &value)) return false;
    *out = static_cast<unsigned>(value);
    return true;
}

bool CharacterMotHead::ScriptEngine::ExFuncInfoImpl::getFloat(int index, float* out) const {
    if (!hasArgument(index, out) || lua_isnumber(L_, index + 1) == 0) {
        return false;
    }
    // A value that is not finite as a float is no float argument: it never reaches the fighter.
    const float value = static_cast<float>(lua_tonumberx(L_, index + 1, nullptr));
    if (!std::isfinite(value)) return false;
    *out = value;
    return true;
}

bool CharacterMotHead::ScriptEngine::ExFuncInfoImpl::getString(int index, const char** out) const {
    if (!hasArgument(index, out)) {
        return false;
    }
    const int slot = index + 1;
    const int type = lua_type(L_, slot);
    if (type == LUA_TSTRING) {
        *out = lua_tolstring(L_, slot, nullptr);
        return true;
    }
    if (type != LUA_TNUMBER || !reserve(2)) {
        return false;
    }
    // The number becomes its text in the argument's own slot, which keeps the text alive.
    lua_pushcfunction(L_, toStringBody);
    // Works on a copy of the argument, so a failed conversion leaves the original number in its
    // slot.
    lua_pushvalue(L_, slot);
    if (lua_pcall(L_, 1, 1, 0) != LUA_OK) {
        lua_pop(L_, 1);
        return false;
    }
    // Pops the text into the argument's slot, which brings the stack back to its earlier height;
    // callExFunc would otherwise count it as a stray value. Later getInt or getFloat calls on this
    // argument still succeed, as numeric text.
    lua_replace(L_, slot);
    *out = lua_tolstring(L_, slot, nullptr);
    return true;
}

bool CharacterMotHead::ScriptEngine::ExFuncInfoImpl::getBool(int index, bool* out) const {
    if (!hasArgument(index, out) || !lua_isboolean(L_, index + 1)) {
        return false;
    }
    *out = lua_toboolean(L_, index + 1) != 0;
    return true;
}

bool CharacterMotHead::ScriptEngine::ExFuncInfoImpl::reserve(int n) const {
    if (room_ >= n) return true;
    if (!lua_checkstack(L_, n)) return false;
    // Records only the n slots just confirmed, even if Lua has more; a low figure merely asks
    // lua_checkstack again sooner.
    room_ = n;
    return true;
}

void CharacterMotHead::ScriptEngine::ExFuncInfoImpl::pushInt(int value) {
    if (!reserve(1)) return;
    lua_pushinteger(L_, value);
    --room_;
    ++results_;
}

void CharacterMotHead::ScriptEngine::ExFuncInfoImpl::pushUInt(unsigned value) {
    if (!reserve(1)) return;
    lua_pushinteger(L_, static_cast<lua_Integer>(value));
    --room_;
    ++results_;
}

void CharacterMotHead::ScriptEngine::ExFuncInfoImpl::pushFloat(float value) {
    if (!reserve(1)) return;
    lua_pushnumber(L_, value);
    --room_;
    ++results_;
}

void CharacterMotHead::ScriptEngine::ExFuncInfoImpl::pushString(const char* text) {
    // The function and its argument need two slots at once, although a single result remains.
    if (!reserve(3)) return;
    if (text == nullptr) {
        lua_pushnil(L_);
        --room_;
        ++results_;
        return;
    }
    lua_pushcfunction(L_, pushStringBody);
    lua_pushlightuserdata(L_, const_cast<char*>(text));
    if (lua_pcall(L_, 1, 1, 0) != LUA_OK) {
        lua_pop(L_, 1);
        return;
    }
    --room_;
    ++results_;
}

void CharacterMotHead::ScriptEngine::ExFuncInfoImpl::pushBool(bool value) {
    if (!reserve(1)) return;
    lua_pushboolean(L_, value ? 1 : 0);
    --room_;
    ++results_;
}

namespace MotionScriptApi {

int callExFunc(lua_State* L, CharacterMotHead::CallContext* context) {
    if (context == nullptr || context->engine == nullptr) {
        return 0;
    }
    const CharacterMotHead::ExFuncHandler handler = context->engine->exFuncHandler();
    if (handler == nullptr) {
        return 0;
    }
    // Taken before the handler runs, so it is both the argument count and the height to return to.
    const int base = lua_gettop(L);
    CharacterMotHead::ScriptEngine::ExFuncInfoImpl info(L, context, context->state, base);
    handler(info, context->engine->exFuncContext());
    // Only what the handler pushed through the view counts; anything else it left is dropped.
    const int results = info.resultCount();
    const int pushed = lua_gettop(L) - base;
    // Lua takes results from the top of the stack, so a stray value would shift them. With two
    // values pushed through the view and one directly, 3 differs from 2 and all are dropped.
    if (pushed != results || results < 0) {
        lua_settop(L, base);
        return 0;
    }
    return results;
}

}  // namespace MotionScriptApi
