#pragma once

// One entry of what a bundle or container holds: an amount of a currency, one catalog item, or draws
// from a result table.

#include <cstdint>
#include <string>

class BundleEntry {
public:
    explicit BundleEntry(std::string id) : Id(std::move(id)) {}
    virtual ~BundleEntry() = default;

    std::string Id;
};

class BundleCurrencyEntry : public BundleEntry {
public:
    BundleCurrencyEntry(std::string code, std::int32_t amount)
        : BundleEntry(std::move(code)), Amount(amount) {}
    const std::string& CurrencyCode() const { return Id; }

    std::int32_t Amount;
};

class BundleItemEntry : public BundleEntry {
public:
    explicit BundleItemEntry(std::string itemId) : BundleEntry(std::move(itemId)) {}
    const std::string& ItemId() const { return Id; }
};

class BundleResultTableEntry : public BundleEntry {
public:
    BundleResultTableEntry(std::string tableId, std::int32_t count)
        : BundleEntry(std::move(tableId)), Count(count) {}
    const std::string& TableId() const { return Id; }

    std::int32_t Count;
};
