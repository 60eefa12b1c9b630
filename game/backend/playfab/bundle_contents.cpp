/*
 * Turns the parts of a bundle into entries of its definition in a fixed order: currencies sorted
 * by code, then items, then result tables. A null part is skipped. An item listed twice gives two
 * entries, while a repeated table gives one entry with a count.
 */
#include "game/backend/playfab/bundle_contents.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/data/bundle_item_def.h"

void BundleContents::Build(BundleItemDef& definition, const std::map<std::string, int>* currencyAmounts,
                           const std::vector<std::string>* itemIds,
                           const std::vector<std::string>* resultTableIds) {
    if (currencyAmounts) {
        for (const auto& [code, amount] : *currencyAmounts)
            definition.AddEntry(std::make_shared<BundleCurrencyEntry>(code, amount));
    }
    if (itemIds) {
        for (const auto& itemId : *itemIds) definition.AddEntry(std::make_shared<BundleItemEntry>(itemId));
    }
    if (!resultTableIds || resultTableIds->empty()) return;
    std::vector<std::pair<std::string, int>> counts;  // first-listing order
    // Tables A, B, A become A with 2 and B with 1; the linear search keeps the first-listing
    // order, which a map would lose.
    for (const auto& tableId : *resultTableIds) {
        const auto it =
            std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == tableId; });
        if (it == counts.end()) {
            counts.emplace_back(tableId, 1);
        } else {
            ++it->second;
        }
    }
    for (const auto& [tableId, count] : counts)
        definition.AddEntry(std::make_shared<BundleResultTableEntry>(tableId, count));
}
