#pragma once

// Evaluates the text formulas of the master data with named parameters. A formula text is parsed once
// and kept; formula errors never reach the caller of the number forms: they are logged with the formula
// and answered with 0.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A formula value: none, a truth value, an integer or a real number.
using FormulaValue = std::variant<std::monostate, bool, std::int64_t, double>;
using FormulaParameters = std::map<std::string, FormulaValue, std::less<>>;

// A parse or evaluation failure; the message says what was wrong.
class FormulaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One parsed formula text. Evaluation keeps no state, so one parse serves every caller.
class ParsedFormula {
public:
    struct Node;
    // Answers a call of a function the language does not know: sets the result and returns true, or
    // returns false to leave the call without a result.
    using FunctionHook = std::function<bool(std::string_view name, const std::vector<FormulaValue>& arguments,
                                            FormulaValue& result)>;

    // Deeper nesting than this is refused as a formula error: formulas come with downloaded data.
    static constexpr int kMaxDepth = 128;

    // FormulaError on a malformed text.
    static ParsedFormula Parse(std::string_view text);

    // FormulaError on a missing parameter, an unknown function, a call left without a result, a wrong
    // operand type or an integer division by zero.
    FormulaValue Evaluate(const FormulaParameters* parameters, const FunctionHook& hook) const;

private:
    std::shared_ptr<const Node> root_;
};

class FormulaEvaluator {
public:
    // 1: evaluate directly on the caller's thread; any other value: every evaluation under one lock.
    static inline int threadingMode = 1;

    // The custom function names; each function answers under either name.
    static constexpr std::string_view kRandomName = "Random";
    static constexpr std::string_view kRandomShortName = "Rand";
    static constexpr std::string_view kToFloatName = "ToFloat";
    static constexpr std::string_view kToFloatShortName = "Float";

    // Formula texts kept at most; the cache starts again when full.
    static constexpr std::size_t kCacheLimit = 4096;

    FormulaEvaluator() = delete;

    // The formula's own result; FormulaError on failure.
    static FormulaValue Evaluate(std::string_view formula, const FormulaParameters* parameters);

    static float EvaluateFloat(std::string_view formula, const FormulaParameters* parameters);
    static double EvaluateDouble(std::string_view formula, const FormulaParameters* parameters);
    static std::int32_t EvaluateInt(std::string_view formula, const FormulaParameters* parameters);

    // The custom functions: random with none, one or two bounds, and to-float of exactly one argument.
    static bool HandleFunction(std::string_view name, const std::vector<FormulaValue>& arguments,
                               FormulaValue& result);

    // The kept parse of a text (parse errors are kept too and thrown again).
    static std::shared_ptr<const ParsedFormula> Cached(std::string_view formula);
    static void ClearCache();

    // A float between the bounds, both inclusive, whichever is larger.
    static float RandomRange(float first, float second);

    // The standard conversions; FormulaError when the value does not fit.
    static double ToDouble(const FormulaValue& value);
    static std::int32_t ToInt(const FormulaValue& value);

private:
    static FormulaValue EvaluateCore(std::string_view formula, const FormulaParameters* parameters);
};
