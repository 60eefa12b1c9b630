/*
 * Lists the currency codes once at construction and narrows prices to signed values on lookup.
 */
#include "game/backend/playfab/price_table.h"

#include <limits>

PriceTable::PriceTable(std::map<std::string, std::uint32_t> prices) : prices_(std::move(prices)) {
    codes_.reserve(prices_.size());
    for (const auto& [code, price] : prices_) codes_.push_back(code);
}

std::int32_t PriceTable::GetPrice(const std::string& currencyCode) const {
    const auto it = prices_.find(currencyCode);
    if (it == prices_.end()) return 0;
    // A plain cast would turn 3000000000 negative; capped, it comes back as 2147483647.
    constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(it->second > kMax ? kMax : it->second);
}
