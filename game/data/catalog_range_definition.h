#pragma once

// A catalog item tied to an open numeric range (table CatalogRanges).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"

class CatalogItemDefinition;

struct CatalogRangeRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    std::int32_t aux = 0;
    std::int32_t lowerBound = 0;
    std::int32_t upperBound = 0;
    std::int32_t extra = 0;
    std::string catalogItemId;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class CatalogRangeDefinition {
public:
    explicit CatalogRangeDefinition(const CatalogRangeRow& row)
        : Aux(row.aux),
          LowerBound(row.lowerBound),
          UpperBound(row.upperBound),
          Extra(row.extra),
          CatalogItemId(row.catalogItemId) {}

    // Both bounds are excluded.
    bool Matches(std::int32_t n) const { return LowerBound < n && n < UpperBound; }
    // The first catalog item with the entry's id; null and an error line when there is none.
    std::shared_ptr<CatalogItemDefinition> GetCatalogItem() const;

    std::int32_t Aux;
    std::int32_t LowerBound;
    std::int32_t UpperBound;
    std::int32_t Extra;
    std::string CatalogItemId;
};

inline std::any CatalogRangeRow::ToDefinition() const {
    return std::make_shared<CatalogRangeDefinition>(*this);
}
