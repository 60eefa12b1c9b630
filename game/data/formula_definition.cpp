/*
 * Builds formula definitions from table rows and evaluates them. The row's kind text picks the
 * concrete class, and the first value is the formula text that EvaluateWith evaluates with one
 * named integer.
 */
#include "game/data/formula_definition.h"

#include "game/data/formula_evaluator.h"

FormulaDefinition::FormulaDefinition(const std::vector<std::string>& values, std::int32_t id) : Id(id) {
    // Has to precede front(), which is undefined on an empty vector.
    if (values.empty()) throw MasterDataError("column 'values': a formula needs its text as the first value");
    Formula = values.front();
}

float FormulaDefinition::EvaluateWith(const char* parameterName, std::int32_t value) const {
    const FormulaParameters parameters{{parameterName, std::int64_t{value}}};
    return FormulaEvaluator::EvaluateFloat(Formula, &parameters);
}

std::any FormulaRow::ToDefinition() const {
    std::shared_ptr<FormulaDefinition> formula;
    if (kind == LevelFormula::kKindText) {
        formula = std::make_shared<LevelFormula>(values, id);
    } else if (kind == RarityFormula::kKindText) {
        formula = std::make_shared<RarityFormula>(values, id);
    } else {
        // An unknown kind gives an empty std::any instead of an exception, so test has_value()
        // before casting.
        return {};
    }
    // Returned through the base pointer, so for both kinds the std::any holds
    // std::shared_ptr<FormulaDefinition>, and a cast must name that type.
    return formula;
}
