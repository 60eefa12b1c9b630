/*
 * Pairs the table row of a bundle group with the definition object built from it.
 */
#pragma once

// A named group of asset bundles (table AssetBundleGroups, keyed by the group name).

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master_data_row.h"

struct AssetBundleGroupRow : IMasterDataRow {
    std::string name;
    std::int32_t aux = 0;
    std::vector<std::string> bundleNames;

    MasterKey GetKey() const override { return name; }
    std::any ToDefinition() const override;
};

// Carries no group name; that stays in the row, where it is the key.
class AssetBundleGroupDefinition {
public:
    explicit AssetBundleGroupDefinition(const AssetBundleGroupRow& row)
        : Aux(row.aux), BundleNames(row.bundleNames) {}

    std::int32_t Aux;
    std::vector<std::string> BundleNames;
};

inline std::any AssetBundleGroupRow::ToDefinition() const {
    // The any holds a shared_ptr to the non-const definition, so an any_cast must name exactly
    // that type.
    return std::make_shared<AssetBundleGroupDefinition>(*this);
}
