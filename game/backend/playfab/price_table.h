#pragma once
// An offer's prices: currency code to price, as the store gives them, and the codes in the map's order.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class PriceTable {
public:
    explicit PriceTable(std::map<std::string, std::uint32_t> prices);

    // The price in the code as a signed 32-bit value (a price past its range saturates); 0 when the
    // offer has no price in it.
    std::int32_t GetPrice(const std::string& currencyCode) const;
    const std::vector<std::string>& get_CurrencyCodes() const { return codes_; }
    const std::map<std::string, std::uint32_t>& get_Prices() const { return prices_; }

private:
    std::map<std::string, std::uint32_t> prices_;
    std::vector<std::string> codes_;
};
