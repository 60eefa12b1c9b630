#pragma once
// The home screens' fixed texts: hub events and panel names. The back event and the store and home
// views are the ones the store page already uses.
#include "game/ui/store/store_names.h"

namespace HomeNames {

inline constexpr const char* kBackEvent = StoreNames::kBackEvent;
// Payload: a 32-bit value the header does not read.
inline constexpr const char* kHeaderEvent = "HomeHeader.Refresh";

inline constexpr const char* kPanel1 = StoreNames::kStoreView;
inline constexpr const char* kPanel2 = "CollectionView";
inline constexpr const char* kPanel3 = "InventoryView";
// Where the back action of the other screens returns.
inline constexpr const char* kPanel4 = StoreNames::kHomeView;
inline constexpr const char* kTabbedPanel = "BattleModeView";
inline constexpr const char* kAchievementsCompanion = "HeaderPanel";
inline constexpr int kPanel1HeaderState = 2;

}  // namespace HomeNames
