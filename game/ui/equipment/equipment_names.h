#pragma once
// The equipment cards' fixed formats, currency and master-data key.
namespace EquipmentNames {

inline constexpr const char* kNumberFormat = "{0}";
inline constexpr const char* kValueFormat = "+{0}";
inline constexpr const char* kAmountOfMaximumFormat = "{0}/{1}";
// The prices shown are in this currency.
inline constexpr const char* kPriceCurrency = "GD";
// The master-data parameter whose first value names the inventory item that caps the count.
inline constexpr const char* kMaxCountItemParameter = "EquipmentCountItem";
// The category the tutorial's equipment list shows.
inline constexpr int kListedCategory = 3;

}  // namespace EquipmentNames
