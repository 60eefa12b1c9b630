#pragma once

// The masteries a computer opponent or a new fighter starts with (table MasteryPresets).

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master_data_row.h"

struct MasteryPresetRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    std::string textA;
    std::vector<std::string> masteryIds;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class MasteryPresetDefinition {
public:
    explicit MasteryPresetDefinition(const MasteryPresetRow& row)
        : Id(row.id), TextA(row.textA), MasteryIds(row.masteryIds) {}

    std::int32_t Id;
    std::string TextA;
    std::string Aux;
    // Mastery ids as decimal texts.
    std::vector<std::string> MasteryIds;
};

inline std::any MasteryPresetRow::ToDefinition() const {
    return std::make_shared<MasteryPresetDefinition>(*this);
}
