#pragma once
// The game's server calls as the screens make them. Each call goes to the handler that the backend
// set-up installs; without one it fails through its error callback.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/transport/reward_record.h"

class InventoryItem;
class OwnedUnitModel;
struct FighterDeckRecord;

class ApiService {
public:
    using UnitCallback = std::function<void(const std::shared_ptr<OwnedUnitModel>&)>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    using ActivateUnitItemHandler =
        std::function<void(const std::shared_ptr<OwnedUnitModel>&, UnitCallback, ErrorCallback)>;

    using GrantedCallback = std::function<void(const std::any& result)>;
    using DoneCallback = std::function<void()>;
    using ProcessGrantedItemsHandler = std::function<void(const std::vector<RewardRecord>&, GrantedCallback,
                                                          ErrorCallback, const std::string& context)>;
    using RefreshInventoryThenWalletHandler =
        std::function<void(const std::any& value, int kind, DoneCallback, ErrorCallback)>;

    using ItemHandler =
        std::function<void(const std::shared_ptr<InventoryItem>&, DoneCallback, ErrorCallback)>;
    using KeyHandler =
        std::function<void(const std::shared_ptr<InventoryItem>& chest,
                           const std::shared_ptr<InventoryItem>& key, DoneCallback, ErrorCallback)>;
    using InstanceHandler = std::function<void(const std::string& instanceId, DoneCallback, ErrorCallback)>;

    static constexpr const char* kNoHandler = "ApiService: no server connection is set up";

    static ApiService& Instance();

    // Asks the server to activate the unit's item; calls back on completion or error.
    void ActivateUnitItem(const std::shared_ptr<OwnedUnitModel>& unit, UnitCallback onDone,
                          ErrorCallback onError, int reserved1 = 0, int reserved2 = 0);
    // Sends the granted items on (the context names the occasion for the reports), then calls back with
    // the value the refresh takes.
    void ProcessGrantedItems(const std::vector<RewardRecord>& items, GrantedCallback onDone,
                             ErrorCallback onError, const std::string& context);
    // Refreshes the inventory, then the wallet; done runs when both are fresh. Kind 1 or 2.
    void RefreshInventoryThenWallet(const std::any& value, int kind, DoneCallback onDone,
                                    ErrorCallback onError);

    // Uses one of the item (a ready chest opens, a running one is paid for in the premium currency).
    void UseInventoryItem(const std::shared_ptr<InventoryItem>& item, DoneCallback onDone,
                          ErrorCallback onError);
    // Opens the chest with one use of the key.
    void OpenChestWithKey(const std::shared_ptr<InventoryItem>& chest,
                          const std::shared_ptr<InventoryItem>& key, DoneCallback onDone,
                          ErrorCallback onError);
    // Hands a chest that found no open slot back to the server.
    void ReleaseChest(const std::string& instanceId, DoneCallback onDone, ErrorCallback onError);

    void set_UseInventoryItemHandler(ItemHandler handler) { useInventoryItem_ = std::move(handler); }
    void set_OpenChestWithKeyHandler(KeyHandler handler) { openChestWithKey_ = std::move(handler); }
    void set_ReleaseChestHandler(InstanceHandler handler) { releaseChest_ = std::move(handler); }
    void set_ProcessGrantedItemsHandler(ProcessGrantedItemsHandler handler) {
        processGrantedItems_ = std::move(handler);
    }
    void set_RefreshInventoryThenWalletHandler(RefreshInventoryThenWalletHandler handler) {
        refreshInventoryThenWallet_ = std::move(handler);
    }
    void set_ActivateUnitItemHandler(ActivateUnitItemHandler handler) {
        activateUnitItem_ = std::move(handler);
    }

    // The deck step of a server fighter record: the deck's card texts read as card ids (a text that
    // is not a whole decimal id is skipped) and the deck built into the fighter.
    static void AddFighterDeck(OwnedUnitModel& fighter, const FighterDeckRecord& deck);

private:
    ActivateUnitItemHandler activateUnitItem_;
    ProcessGrantedItemsHandler processGrantedItems_;
    RefreshInventoryThenWalletHandler refreshInventoryThenWallet_;
    ItemHandler useInventoryItem_;
    KeyHandler openChestWithKey_;
    InstanceHandler releaseChest_;
};
