#pragma once
// Keeps one InventoryIndex per owner and fills it from the server: the player's own items come from the
// inventory read and the character list (each character becomes an item of the character class), any
// other owner's from a cloud-script function. Spends uses, opens containers and applies the inventory
// updates that replies carry. Registered as IInventoryService once the player is logged in.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/inventory_item_factory.h"
#include "game/data/i_account_service.h"
#include "game/backend/playfab/i_inventory_service.h"
#include "game/backend/transport/i_cloud_script_transport.h"
#include "platform/backend/backend_records.h"

class InventoryUpdateRelay;

class InventoryService : public IInventoryService {
public:
    static constexpr const char* kCharacterItemLogPrefix =
        "InventoryService: an inventory item of the character class is ignored: ";
    static constexpr const char* kNothingToConsume = "InventoryService: the item has no uses to spend";
    static constexpr const char* kConsumeOneDone = "consumed";
    static constexpr const char* kNoIndex = "InventoryService: no inventory of owner ";
    static constexpr const char* kDuplicateInstance =
        "InventoryService: a server list names an instance twice: ";
    static constexpr const char* kUpdateWithoutIndex =
        "InventoryService: an inventory update for an owner not fetched yet is ignored: ";
    static constexpr const char* kUpdateFailed =
        "InventoryService: an inventory update could not be applied: ";
    static constexpr const char* kBadResult = "InventoryService: the result is not readable: ";

    using Inventories = std::map<std::string, std::shared_ptr<InventoryIndex>, std::less<>>;

    // The account must be logged in; the factory, account and transport must outlive the service. The
    // update source may be null.
    void Setup(std::shared_ptr<const InventoryItemFactory> factory, const IAccountService& account,
               ICloudScriptTransport& transport, InventoryUpdateRelay* updateSource);

    void GetInventory(const std::string& ownerId, IndexCallback onSuccess, ApiErrorCallback onError,
                      RetryPolicy retry) override;
    void GetOwnInventory(IndexCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry) override;
    void ConsumeUses(const std::string& ownerId, const std::string& reason, std::int32_t value,
                     std::int32_t count, std::shared_ptr<StackableItem> item, ConsumeCallback onSuccess,
                     ApiErrorCallback onError, RetryPolicy retry) override;
    void UnlockContainer(const std::string& containerInstanceId, RewardsCallback onSuccess,
                         ApiErrorCallback onError, RetryPolicy retry) override;
    void ConsumeOne(const std::string& itemInstanceId, TextCallback onSuccess, ApiErrorCallback onError,
                    RetryPolicy retry) override;

    // UpdateItems when the owner has an index, else ReplaceItems.
    void ApplyItems(const std::string& ownerId, const std::vector<platform::backend::ItemInstance>& items);
    void ReplaceItems(const std::string& ownerId, const std::vector<platform::backend::ItemInstance>& items);
    // Patches the owner's index in place: items the list lacks go, listed items keep their objects.
    // std::out_of_range for an owner without an index, std::invalid_argument for an instance listed twice
    // (both before anything changes).
    void UpdateItems(const std::string& ownerId, const std::vector<platform::backend::ItemInstance>& items);
    // The text is a JSON list of item instances. An owner without an index is warned about and ignored
    // (its first fetch builds the index); a text that is no such list raises naming the fault.
    void UpdateFromJson(const std::string& ownerId, std::string_view json);

    const Inventories& get_Inventories() const { return inventories_; }
    // Null when the owner has none yet.
    InventoryIndex* Find(std::string_view ownerId) const;
    const std::string& get_OwnPlayerId() const { return ownPlayerId_; }
    bool get_UnlockBusy() const { return unlockBusy_; }

private:
    void ReadCharacters(std::vector<platform::backend::ItemInstance> kept, IndexCallback onSuccess,
                        ApiErrorCallback onError, RetryPolicy retry);
    InventoryIndex& IndexOf(const std::string& ownerId) const;

    std::shared_ptr<const InventoryItemFactory> factory_;
    Inventories inventories_;
    std::string ownPlayerId_;
    ICloudScriptTransport* transport_ = nullptr;
    bool unlockBusy_ = false;
};
