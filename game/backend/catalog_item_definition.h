#pragma once

// A catalog item definition of the store catalog; definition classes derive from it.

#include <string>

class CatalogItemDefinition {
public:
    explicit CatalogItemDefinition(std::string itemId) : ItemId(std::move(itemId)) {}
    virtual ~CatalogItemDefinition() = default;

    std::string ItemId;
};
