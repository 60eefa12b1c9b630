#pragma once
// The inventory views' shared rules and handlers: store offers by item id, the speed-up offer of a
// chest, prices and balance in the premium currency, the go-to-store confirmation and the error box.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "game/backend/playfab/store_item.h"
#include "game/data/chest_item_model.h"
#include "game/screens/inventory/inventory_context.h"

class InventoryActions {
public:
    InventoryActions() = delete;

    static constexpr const char* kStorePanel = "StorePanel";
    static constexpr int kPremiumTab = 1;
    static constexpr const char* kNotEnoughTitle = "Not enough gems";
    static constexpr const char* kNotEnoughMessage = "You do not have enough gems. Go to the store?";
    static constexpr const char* kStoreLabel = "Store";
    static constexpr const char* kCancelLabel = "Cancel";
    static constexpr const char* kNoKeyMessage = "You have no key for this chest.";
    static constexpr const char* kNoOffer = "Inventory: no store offer for item ";

    // The first offer of the store whose definition's item id matches; none when none.
    static std::optional<StoreItem> FindOffer(const InventoryContext& context, const std::string& itemId);
    // The offer that pays the rest of the chest's wait: the item named by its tier at `now`.
    static std::optional<StoreItem> SpeedUpOffer(const InventoryContext& context, const ChestItemModel& chest,
                                                 std::chrono::system_clock::time_point now);
    // 0 without an offer.
    static float PremiumPrice(const std::optional<StoreItem>& offer);
    // 0 without a wallet or before the server sent the balance.
    static std::int32_t PremiumBalance(const InventoryContext& context);
    // Equal is enough; without an offer nothing can be paid.
    static bool IsEnough(const InventoryContext& context, const std::optional<StoreItem>& offer);

    // Two buttons; yes shows the store on its premium tab.
    static void ConfirmGoToStore();
    // The error box with the server's response body.
    static void ShowRequestError(const std::string& body);
    // The catalog entry's icon through the resource cache; empty when the master data lacks it.
    static std::string IconOf(const std::string& itemId);
    // The chest's item id whether or not it is held.
    static std::string ItemIdOf(const ChestItemModel& chest);
};
