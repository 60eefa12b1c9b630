#pragma once

// A named entry tied to a catalog item (table CatalogLinks).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_convert.h"
#include "game/data/master_data_row.h"
#include "game/data/master_enums.h"

class CatalogItemDefinition;

struct CatalogLinkRow : IMasterDataRow {
    std::string name;
    std::int32_t id = 0;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
    std::int32_t valueC = 0;
    std::int32_t valueD = 0;
    std::string kind;
    std::string catalogItemId;
    std::string extra;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class CatalogLinkDefinition {
public:
    explicit CatalogLinkDefinition(const CatalogLinkRow& row)
        : Name(row.name),
          ValueA(row.valueA),
          ValueB(row.valueB),
          ValueC(row.valueC),
          ValueD(row.valueD),
          Kind(MasterDataConvert::Guarded<CatalogLinkKind>(row.kind)),
          CatalogItemId(row.catalogItemId),
          Extra(row.extra) {}

    // The first catalog item with the entry's id; null and an error line when there is none.
    std::shared_ptr<CatalogItemDefinition> GetCatalogItem() const;

    std::string Name;
    std::int32_t ValueA;
    std::int32_t ValueB;
    std::int32_t ValueC;
    std::int32_t ValueD;
    CatalogLinkKind Kind;
    std::string CatalogItemId;
    std::string Extra;
};

inline std::any CatalogLinkRow::ToDefinition() const {
    return std::make_shared<CatalogLinkDefinition>(*this);
}
