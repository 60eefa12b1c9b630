#pragma once

// A row of the parameter table: a numeric or a text tunable. The table is read twice, once into each
// parameter table, and each read keeps the rows of its own kind.

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/master_data_row.h"

struct ParameterRow : IMasterDataRow {
    static constexpr const char* kNumberKind = "float";
    static constexpr const char* kTextKind = "string";

    std::string key;
    std::int32_t group = 0;  // not used by the game
    std::string kind;
    std::vector<std::string> values;

    MasterKey GetKey() const override { return key; }
    // MasterParam<float> of the values that read as numbers (culture-invariant), MasterParam<std::string>
    // of the values as they are, or empty for another kind.
    std::any ToDefinition() const override;
};
