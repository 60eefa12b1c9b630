#pragma once
// The fixed list of the catalog's ids, and its split into the catalog's five groups.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

class IdCatalogTable {
public:
    IdCatalogTable() = delete;
    static constexpr int kGroupCount = 5;

    static std::span<const int32_t> Ids();
    // Group of an id: 0 for 200-399, 1 for 400-599, 2 for 600-699, 3 for 100-199, 4 for any other.
    static int GroupOf(int32_t id);
    // The table's ids by group, in table order within each.
    static std::array<std::vector<int32_t>, kGroupCount> Groups();
};
