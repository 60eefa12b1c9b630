#pragma once
// Small Lua helpers of the motion-script API. Script tables are read and written with raw access
// only, so a script's metamethods never run outside a call the engine protects.
#include <cstddef>
#include <lua.hpp>
#include <string_view>

namespace MotionLua {

// Pushes the global of that name (raw access to the globals table).
void rawGetGlobal(lua_State* L, std::string_view name);
// Pushes t[name] for the value at index t; nil when that value is not a table.
void rawGetField(lua_State* L, int t, std::string_view name);
// Pushes t[key] for the value at index t and the key on top (which is popped); nil when that value
// is not a table.
void rawGetKey(lua_State* L, int t);

// The argument as a name: its text for a string or a number (a number becomes text in place);
// null for any other value.
const char* nameArgument(lua_State* L, int index, std::size_t* length);

// Lua's truncation toward zero into an integer; NaN gives 0 and values out of range saturate.
lua_Integer truncate(double value);

// A name of the form prefix/name, split at the first "/"; without a slash the prefix is empty.
struct SplitName {
    std::string_view prefix;
    std::string_view name;
    bool hasPrefix = false;
};
SplitName splitName(std::string_view text);

}  // namespace MotionLua
