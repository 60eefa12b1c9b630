/*
 * Converts a table row with nine separate card columns into a definition that holds them as one
 * list. The row's id is its key, and ToDefinition copies the row's values, so the definition does
 * not depend on the row afterwards.
 */
#pragma once

// A preset deck of a computer opponent (table DeckPresets): nine card ids, zeros included.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master_data_row.h"

struct DeckPresetRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    std::string textA;
    std::int32_t aux = 0;
    std::int32_t card1 = 0;
    std::int32_t card2 = 0;
    std::int32_t card3 = 0;
    std::int32_t card4 = 0;
    std::int32_t card5 = 0;
    std::int32_t card6 = 0;
    std::int32_t card7 = 0;
    std::int32_t card8 = 0;
    std::int32_t card9 = 0;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class DeckPresetDefinition {
public:
    // Column order is kept, so CardIds[0] is card1 and CardIds[8] is card9. The row's note is not
    // carried over.
    explicit DeckPresetDefinition(const DeckPresetRow& row)
        : Id(row.id), TextA(row.textA), Aux(row.aux), CardIds{row.card1, row.card2, row.card3,
                                                              row.card4, row.card5, row.card6,
                                                              row.card7, row.card8, row.card9} {}

    std::int32_t Id;
    std::string TextA;
    std::int32_t Aux;
    std::vector<std::int32_t> CardIds;
};

inline std::any DeckPresetRow::ToDefinition() const {
    // A std::any_cast must name exactly std::shared_ptr<DeckPresetDefinition>.
    return std::make_shared<DeckPresetDefinition>(*this);
}
