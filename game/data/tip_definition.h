/*
 * Holds a tip as a table row, keyed by its id, and as the definition made from that row.
 */
#pragma once

// A text shown at random (table Tips).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"

struct TipRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    std::string textA;
    std::string text;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class TipDefinition {
public:
    // The row's note is not carried over.
    explicit TipDefinition(const TipRow& row) : Id(row.id), TextA(row.textA), Text(row.text) {}

    std::int32_t Id;
    std::string TextA;
    std::string Text;
};

inline std::any TipRow::ToDefinition() const {
    // The any holds a shared_ptr<TipDefinition>, so any_cast must name exactly that type.
    return std::make_shared<TipDefinition>(*this);
}
