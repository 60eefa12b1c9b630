#pragma once

// The formulas of the master data: a formula text and its id, in two kinds that differ in the one
// parameter their evaluation binds. FormulaRow builds them from the formula table.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master_data_row.h"

class FormulaDefinition {
public:
    // The formula is the first value; MasterDataError when there is none.
    FormulaDefinition(const std::vector<std::string>& values, std::int32_t id);
    virtual ~FormulaDefinition() = default;

    // The formula's result for the value; 0 (and one error line) when it does not evaluate.
    virtual float Evaluate(std::int32_t value) const = 0;
    // The class name, by which the store's field of the kind is found.
    virtual const char* GetTypeName() const = 0;

    std::string Formula;
    std::int32_t Id = 0;

protected:
    float EvaluateWith(const char* parameterName, std::int32_t value) const;
};

// A formula kind: its kind text, the parameter it binds and its class name come from Kind.
template <class Kind>
class FormulaOf : public FormulaDefinition {
public:
    using FormulaDefinition::FormulaDefinition;
    float Evaluate(std::int32_t value) const override { return EvaluateWith(Kind::kParameterName, value); }
    const char* GetTypeName() const override { return Kind::kTypeName; }
};

// Binds the fighter level.
class LevelFormula final : public FormulaOf<LevelFormula> {
public:
    static constexpr const char* kKindText = "level";
    static constexpr const char* kParameterName = "level";
    static constexpr const char* kTypeName = "LevelFormula";
    using FormulaOf::FormulaOf;
};

// Binds the rarity grade.
class RarityFormula final : public FormulaOf<RarityFormula> {
public:
    static constexpr const char* kKindText = "rarity";
    static constexpr const char* kParameterName = "rarity";
    static constexpr const char* kTypeName = "RarityFormula";
    using FormulaOf::FormulaOf;
};

struct FormulaRow : IMasterDataRow {
    std::string kind;
    std::int32_t id = 0;
    std::vector<std::string> values;

    MasterKey GetKey() const override { return id; }
    // A std::shared_ptr<FormulaDefinition> of the row's kind; empty for no kind or an unknown one.
    std::any ToDefinition() const override;
};
