/*
 * Pairs a stage row with the definition copied from it; the row's id is its key, and its note is
 * not copied.
 */
#pragma once

// A battle stage (table Stages).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"

struct StageRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    std::string textA;
    std::string stageRef;
    std::string textB;

    MasterKey GetKey() const override { return id; }
    // The result holds a std::shared_ptr to StageDefinition, the exact type a std::any_cast has to
    // name.
    std::any ToDefinition() const override;
};

class StageDefinition {
public:
    explicit StageDefinition(const StageRow& row)
        : Id(row.id), TextA(row.textA), StageRef(row.stageRef), TextB(row.textB) {}

    std::int32_t Id;
    std::string TextA;
    std::string StageRef;
    std::string TextB;
};

inline std::any StageRow::ToDefinition() const {
    return std::make_shared<StageDefinition>(*this);
}
