#pragma once
// The extension-function call: a script's `ExFunc(...)` reaches the fighter's handler through an
// ExFuncInfo, a view of the call's arguments and a sink for its results.
#include <cstdint>
#include <memory>

#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/script_engine.h"

namespace BattleCore {
class CharacterInput;
}

class CharacterMotHead::ExFuncInfo {
public:
    virtual ~ExFuncInfo() = default;

    virtual int argumentCount() const = 0;
    // Argument index (0 = first). False for a null out pointer, an index outside the arguments, or
    // an argument of the wrong type; the out value is then untouched.
    virtual bool getInt(int index, int* out) const = 0;
    virtual bool getUInt(int index, unsigned* out) const = 0;
    virtual bool getFloat(int index, float* out) const = 0;
    // The text stays valid until the call returns.
    virtual bool getString(int index, const char** out) const = 0;
    virtual bool getBool(int index, bool* out) const = 0;

    virtual void pushInt(int value) = 0;
    virtual void pushUInt(unsigned value) = 0;
    virtual void pushFloat(float value) = 0;
    virtual void pushString(const char* text) = 0;
    virtual void pushBool(bool value) = 0;

    virtual CallContext* getCallContext() const = 0;
    // The fighter's input source, from the call context.
    virtual BattleCore::CharacterInput* getInput() const;
    // The state the call works on; null in an initialisation call.
    virtual std::shared_ptr<State> getState() const = 0;
};

// The view over one `ExFunc` call on the Lua stack: argument i is stack index i + 1.
class CharacterMotHead::ScriptEngine::ExFuncInfoImpl : public CharacterMotHead::ExFuncInfo {
public:
    // The state is the context's, held by it for the call: the view copies it only when asked.
    // Made on entry to the C function, whose arguments are the whole stack (argumentCount of them).
    ExFuncInfoImpl(lua_State* L, CallContext* context, const std::shared_ptr<State>& state, int argumentCount)
        : L_(L), context_(context), state_(state), argumentCount_(argumentCount) {}

    int argumentCount() const override { return argumentCount_; }
    bool getInt(int index, int* out) const override;
    bool getUInt(int index, unsigned* out) const override;
    bool getFloat(int index, float* out) const override;
    bool getString(int index, const char** out) const override;
    bool getBool(int index, bool* out) const override;

    void pushInt(int value) override;
    void pushUInt(unsigned value) override;
    void pushFloat(float value) override;
    void pushString(const char* text) override;
    void pushBool(bool value) override;

    CallContext* getCallContext() const override { return context_; }
    std::shared_ptr<State> getState() const override { return state_; }

    int resultCount() const { return results_; }

private:
    bool hasArgument(int index, const void* out) const;
    // The argument as Lua converts it to an integer: a number or numeric text, 0 when it has a
    // fraction; false for anything else.
    bool getInteger(int index, lua_Integer* out) const;
    // Room for n more values on the stack; a result that does not fit is dropped.
    bool reserve(int n) const;

    lua_State* L_;
    CallContext* context_;
    const std::shared_ptr<State>& state_;
    int32_t results_ = 0;
    int argumentCount_;
    // Slots above the top that are known to be there: a C function is entered with LUA_MINSTACK of
    // them, so lua_checkstack is asked only once they are spent (it changes nothing before that).
    mutable int room_ = LUA_MINSTACK;
};

namespace MotionScriptApi {

// The body of `ExFunc`: calls the engine's handler with a view over the call's arguments and
// returns the number of results it pushed; 0 without handler or context.
int callExFunc(lua_State* L, CharacterMotHead::CallContext* context);

}  // namespace MotionScriptApi
