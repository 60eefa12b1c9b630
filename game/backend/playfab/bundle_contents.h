#pragma once

// Fills a definition's entries from a bundle's or container's lists: currencies, then items, then one
// entry per distinct result table with the number of times it is listed, in order of first listing.

#include <map>
#include <string>
#include <vector>

class BundleItemDef;

class BundleContents {
public:
    static void Build(BundleItemDef& definition, const std::map<std::string, int>* currencyAmounts,
                      const std::vector<std::string>* itemIds,
                      const std::vector<std::string>* resultTableIds);
};
