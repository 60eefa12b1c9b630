// The formula language: any text parses or fails with a formula error, and any parse evaluates or
// fails the same way, without a crash, a hang or deep recursion; the number forms answer 0 on failure,
// so they never answer an infinite or undefined number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/data/formula_evaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const FormulaParameters parameters{{"level", std::int64_t{3}}, {"rate", 0.5}, {"flag", true}};
    try {
        const ParsedFormula parsed = ParsedFormula::Parse(text);
        try {
            parsed.Evaluate(&parameters, &FormulaEvaluator::HandleFunction);
        } catch (const FormulaError&) {
        }
    } catch (const FormulaError&) {
    }
    (void)FormulaEvaluator::EvaluateInt(text, &parameters);
    if (!std::isfinite(FormulaEvaluator::EvaluateDouble(text, nullptr))) std::abort();
    if (!std::isfinite(FormulaEvaluator::EvaluateFloat(text, &parameters))) std::abort();
    return 0;
}
