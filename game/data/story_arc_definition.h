/*
 * Copies a story arc row into a definition that can be shared and outlives the row. The id serves
 * as key.
 */
#pragma once

// A story arc (table StoryArcs).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"

struct StoryArcRow : IMasterDataRow {
    // Not copied into the definition.
    std::string note;
    std::int32_t id = 0;
    std::string textA;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
    std::int32_t valueC = 0;
    std::string textB;
    std::string iconName;

    MasterKey GetKey() const override { return id; }
    // Yields a std::shared_ptr to StoryArcDefinition inside the std::any; a cast to the plain
    // class fails.
    std::any ToDefinition() const override;
};

class StoryArcDefinition {
public:
    explicit StoryArcDefinition(const StoryArcRow& row)
        : Id(row.id),
          TextA(row.textA),
          ValueA(row.valueA),
          ValueB(row.valueB),
          ValueC(row.valueC),
          TextB(row.textB),
          IconName(row.iconName) {}

    std::int32_t Id;
    std::string TextA;
    std::int32_t ValueA;
    std::int32_t ValueB;
    std::int32_t ValueC;
    std::string TextB;
    std::string IconName;
};

// Placed after the class because make_shared needs the complete type.
inline std::any StoryArcRow::ToDefinition() const {
    return std::make_shared<StoryArcDefinition>(*this);
}
