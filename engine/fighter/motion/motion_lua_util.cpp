/*
 * Looks up values in Lua tables by raw access, and turns arguments into names and numbers into
 * integers. A lookup leaves one value, nil when there is no table, so lookups can be chained
 * without a test between them.
 */
#include "fighter/motion/motion_lua_util.h"

#include <cmath>
#include <limits>

namespace MotionLua {

void rawGetGlobal(lua_State* L, std::string_view name) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    lua_pushlstring(L, name.data(), name.size());
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

void rawGetField(lua_State* L, int t, std::string_view name) {
    // Made absolute first, because the pushes below would shift a relative index such as -1.
    t = lua_absindex(L, t);
    if (!lua_istable(L, t)) {
        lua_pushnil(L);
        return;
    }
    lua_pushlstring(L, name.data(), name.size());
    lua_rawget(L, t);
}

void rawGetKey(lua_State* L, int t) {
    t = lua_absindex(L, t);
    if (!lua_istable(L, t)) {
        lua_pop(L, 1);
        lua_pushnil(L);
        return;
    }
    lua_rawget(L, t);
}

const char* nameArgument(lua_State* L, int index, std::size_t* length) {
    const int type = lua_type(L, index);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) {
        if (length != nullptr) *length = 0;
        return nullptr;
    }
    return lua_tolstring(L, index, length);
}

lua_Integer truncate(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // The largest 64-bit integer is no double and rounds up to 2^63, so equality must saturate as
    // well.
    constexpr double kLimit = 9223372036854775807.0;  // 2^63
    if (value >= kLimit) {
        return std::numeric_limits<lua_Integer>::max();
    }
    if (value <= -kLimit) {
        return std::numeric_limits<lua_Integer>::min();
    }
    return static_cast<lua_Integer>(std::trunc(value));
}

// "a/b/c" gives prefix "a" and name "b/c". Both are views into text, which must outlive them.
SplitName splitName(std::string_view text) {
    SplitName split;
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        split.name = text;
        return split;
    }
    split.prefix = text.substr(0, slash);
    split.name = text.substr(slash + 1);
    split.hasPrefix = true;
    return split;
}

}  // namespace MotionLua
