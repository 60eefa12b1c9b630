// The master data's formulas: a kept formula against one parsed on every call.
#include <benchmark/benchmark.h>

#include "game/data/formula_evaluator.h"

namespace {

constexpr const char* kFormula = "if(level >= 10, level * 12.5 + 100, level * 10 + Max(level, 3) * 2)";

void BM_EvaluateCachedFormula(benchmark::State& state) {
    FormulaParameters parameters{{"level", std::int64_t{0}}};
    std::int64_t level = 0;
    for (auto _ : state) {
        parameters.begin()->second = level++ % 20;
        benchmark::DoNotOptimize(FormulaEvaluator::EvaluateFloat(kFormula, &parameters));
    }
}
BENCHMARK(BM_EvaluateCachedFormula);

void BM_EvaluateUncachedFormula(benchmark::State& state) {
    FormulaParameters parameters{{"level", std::int64_t{0}}};
    std::int64_t level = 0;
    for (auto _ : state) {
        parameters.begin()->second = level++ % 20;
        const ParsedFormula parsed = ParsedFormula::Parse(kFormula);
        benchmark::DoNotOptimize(parsed.Evaluate(&parameters, &FormulaEvaluator::HandleFunction));
    }
}
BENCHMARK(BM_EvaluateUncachedFormula);

}  // namespace

BENCHMARK_MAIN();
