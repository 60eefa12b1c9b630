#pragma once
// The store's fixed texts: currency codes, hub events, view names, cues, dialog texts and formats.
// Broadcasters, listeners and views share these strings; nothing else spells them.
#include "platform/backend/title_contract.h"

namespace StoreNames {

// The currency codes as the backend sends them.
inline constexpr const char* PrimaryCurrencyCode = platform::backend::title_contract::currency::kPrimaryCode;
inline constexpr const char* SecondaryCurrencyCode =
    platform::backend::title_contract::currency::kSecondaryCode;
inline constexpr const char* RealMoneyCode = platform::backend::title_contract::fulfilment::kRealMoneyCode;

// Hub events. The rewards-granted and inventory-refresh events are the API service's own.
inline constexpr const char* kBackEvent = "BackNavigation.Back";
inline constexpr const char* kOwnedItemsFlagEvent = "Store.OwnedItemsVisible";
inline constexpr const char* kMenuSectionEvent = "MainMenu.Section";
inline constexpr int kStoreMenuSection = 1;

// Views and dialogs.
inline constexpr const char* kStoreView = "StoreView";
inline constexpr const char* kHomeView = "HomeView";
inline constexpr const char* kStatusPanel = "StatusPanel";
inline constexpr const char* kPurchaseDialog = "PurchaseConfirmDialog";
inline constexpr const char* kRewardDialog = "RewardDialog";

inline constexpr const char* kStoreMusicCue = "BGM_Store";

// The currency-shortage confirm.
inline constexpr const char* kShortageTitle = "Not enough currency";
inline constexpr const char* kShortageMessage = "You do not have enough currency. Buy more?";
inline constexpr const char* kShortageConfirm = "Buy";
inline constexpr const char* kShortageCancel = "Cancel";

// Item texts.
inline constexpr const char* kCountPrefix = "x";
inline constexpr const char* kFreePriceText = "Free";
inline constexpr const char* kCountFormat = "x{0}";

// Event offers.
inline constexpr const char* kOfferBuyLabel = "Buy";
inline constexpr const char* kOfferLabelledBuyLabel = "Get offer";
inline constexpr const char* kCountdownFormat = "{0}d {1}h {2}m {3}s";
inline constexpr const char* kRealMoneyOfferError = "Event offers cannot be bought with real money";

// The store identifier and the analytics context of virtual-currency purchases.
inline constexpr const char* kStoreId = "MainStore";
inline constexpr const char* kPurchaseContext = "store_purchase";

// The error line of a server purchase made without a backend.
inline constexpr const char* kNoBackend = "Store: no server connection is set up";
inline constexpr const char* kNoProducts = "Store: no real-money store is set up";

}  // namespace StoreNames
