#pragma once

// A currency pack: one amount of one virtual currency.

#include <cstdint>
#include <string>

#include "game/data/catalog_item_def.h"

class CurrencyItemDef : public CatalogItemDef {
public:
    using CatalogItemDef::Init;
    void Init(const std::string& itemId, const std::string* itemClass, const std::string& displayName,
              const std::vector<std::string>& tags, const std::string& customData, std::string currencyCode,
              std::int32_t amount) {
        CatalogItemDef::Init(itemId, itemClass, displayName, tags, customData);
        CurrencyCode = std::move(currencyCode);
        Amount = amount;
    }
    std::string ToString() const override {
        return CatalogItemDef::ToString() + " currency " + CurrencyCode + " " + std::to_string(Amount);
    }

    std::string CurrencyCode;
    std::int32_t Amount = 0;
};
