#pragma once
// The global functions that motion scripts call ("GetFrame", "ShiftMotion", "ExFunc", ...).
// Each function reaches the running motion head through the script engine's call context and answers
// its default when called without one (top-level chunk code, a finalizer on the collector thread).
struct lua_State;

namespace MotionScriptApi {

// Registers the 54 functions as globals of the state.
void registerFunctions(lua_State* L);

// Number of functions registerFunctions installs.
constexpr int kFunctionCount = 54;

// The global name of function index (registration order); null outside 0 to kFunctionCount - 1.
const char* functionName(int index);

}  // namespace MotionScriptApi
