/*
 * Holds one script call in memory as an argument list and a result list. A handler reads arguments
 * by index through the typed getters, which answer false and leave the output alone on a wrong
 * type, a bad index or a null output; what it pushes is appended to the results in order. The
 * state can be reached directly and through the call context, the input only through the context.
 */
#pragma once
// An `ExFunc` call as the motion-script API's view reads it, for tests of the fighter's extension
// functions: typed arguments (the id first), the handler's pushes recorded in order.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/character_input.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/ex_func.h"

namespace fighter_test {

using Value = std::variant<int64_t, double, std::string, bool>;
using Values = std::vector<Value>;

class FakeCall : public CharacterMotHead::ExFuncInfo {
public:
    FakeCall(Values arguments, std::shared_ptr<CharacterMotHead::State> state = nullptr,
             BattleCore::CharacterInput* input = nullptr)
        : args(std::move(arguments)), state_(std::move(state)) {
        context_.input = input;
        context_.state = state_;
    }

    int argumentCount() const override { return static_cast<int>(args.size()); }
    // A whole number held as a double still reads as an integer (3.0 gives 3), while one with a
    // fraction succeeds with 0 (2.5 gives 0).
    bool getInt(int i, int* out) const override {
        const double* n = number(i);
        if (!n || !out) return false;
        *out = std::floor(*n) == *n ? static_cast<int>(*n) : 0;
        return true;
    }
    bool getUInt(int i, unsigned* out) const override {
        const double* n = number(i);
        if (!n || !out) return false;
        *out = static_cast<unsigned>(static_cast<int64_t>(*n));
        return true;
    }
    bool getFloat(int i, float* out) const override {
        const double* n = number(i);
        if (!n || !out) return false;
        *out = static_cast<float>(*n);
        return true;
    }
    // The pointer goes into the stored argument, so it holds only until args is changed or this
    // object is destroyed.
    bool getString(int i, const char** out) const override {
        if (!valid(i) || !out || !std::holds_alternative<std::string>(args[i])) return false;
        *out = std::get<std::string>(args[i]).c_str();
        return true;
    }
    bool getBool(int i, bool* out) const override {
        if (!valid(i) || !out || !std::holds_alternative<bool>(args[i])) return false;
        *out = std::get<bool>(args[i]);
        return true;
    }
    void pushInt(int v) override { results.emplace_back(int64_t{v}); }
    // Signed and unsigned pushes are both kept as int64_t, so a test compares either of them with
    // an int64_t value.
    void pushUInt(unsigned v) override { results.emplace_back(int64_t{v}); }
    void pushFloat(float v) override { results.emplace_back(double{v}); }
    void pushString(const char* v) override { results.emplace_back(std::string(v ? v : "")); }
    void pushBool(bool v) override { results.emplace_back(v); }
    CharacterMotHead::CallContext* getCallContext() const override { return &context_; }
    std::shared_ptr<CharacterMotHead::State> getState() const override { return state_; }

    Values args;
    Values results;

private:
    bool valid(int i) const { return i >= 0 && i < static_cast<int>(args.size()); }
    // An int64_t is widened into scratch_, which the next integer read overwrites, so the getters
    // copy the value at once. Strings and booleans are not numbers and give null.
    const double* number(int i) const {
        if (!valid(i)) return nullptr;
        if (const auto* n = std::get_if<int64_t>(&args[i])) {
            scratch_ = static_cast<double>(*n);
            return &scratch_;
        }
        return std::get_if<double>(&args[i]);
    }
    mutable double scratch_ = 0.0;
    mutable CharacterMotHead::CallContext context_;
    std::shared_ptr<CharacterMotHead::State> state_;
};

}  // namespace fighter_test
