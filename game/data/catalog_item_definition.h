#pragma once

// A catalog item definition of the store catalog; definition classes derive from it. The master data's
// catalog-item table fills the fields below the id (CatalogItemRow).

#include <cstdint>
#include <string>

class CatalogItemDefinition {
public:
    explicit CatalogItemDefinition(std::string itemId) : ItemId(std::move(itemId)) {}
    virtual ~CatalogItemDefinition() = default;

    // A number kept as text; reward classes parse it.
    const std::string& get_TypeCode() const { return TypeCode; }

    std::int32_t Aux = 0;
    std::string ItemId;
    std::string DisplayName;
    std::string TypeCode;
    std::string Extra;
    std::string IconName;
    std::int32_t Amount = 0;
    std::string Description;
    std::int32_t Count = 0;
    std::string MediaName;
};
