#pragma once

// The catalog item that an entry of the master data names, shared by the entries that point at one.

#include <memory>
#include <string_view>

class CatalogItemDefinition;

class CatalogLookup {
public:
    CatalogLookup() = delete;

    static constexpr const char* kMissingItem = "Master data: no catalog item '{0}'";

    // The first item of CatalogItems in table order with that id; null and one error line when none.
    static std::shared_ptr<CatalogItemDefinition> Find(std::string_view itemId);
};
