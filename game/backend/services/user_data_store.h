#pragma once

// The client's copy of the player's data: inventory, fighters, fighter items, equipment, chests, the
// catalog and store offers, and the persisted selection. It never calls the server; the API service fills
// it and the screens listen to its observable members.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/inventory_index.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/backend/playfab/store_item.h"
#include "game/data/fighter_state_record.h"
#include "game/data/reward_record.h"
#include "game/data/achievement_progress.h"
#include "game/data/card_deck.h"
#include "game/data/chest_item_model.h"
#include "game/data/equipment_item_model.h"
#include "game/data/fighter_item_model.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/observable_list.h"
#include "game/framework/observable_value.h"
#include "game/framework/prefs_value.h"

class UserDataStore {
public:
    using Unit = std::shared_ptr<OwnedUnitModel>;
    using Items = std::vector<std::shared_ptr<InventoryItem>>;
    using States = std::map<std::string, FighterStateRecord>;

    static constexpr const char* kSelectedFighterKey = "SelectedFighterId";
    static constexpr const char* kNoStateWarning = "UserDataStore: no fighter state for instance ";
    static constexpr const char* kBadMetadataWarning = "UserDataStore: item metadata id is not a number: ";
    static constexpr const char* kNoFighters = "UserDataStore: the master data holds no fighter";
    static constexpr const char* kNoCatalog = "UserDataStore: a boost arrived before the catalog";

    // std::runtime_error when a stored selection of 0 meets an empty fighter table.
    UserDataStore();
    UserDataStore(const UserDataStore&) = delete;
    UserDataStore& operator=(const UserDataStore&) = delete;

    ObservableValue<bool>& get_IsLoaded() { return IsLoaded; }
    ObservableValue<Unit>& get_Selection() { return Selection; }
    ObservableValue<std::shared_ptr<InventoryIndex>>& get_Inventory() { return Inventory; }

    // Builds every model first: a malformed state record (a boost without a timed definition) throws
    // before Units changes.
    void SetUnits(const Items& items, const States* states);
    // Null when the item names no fighter of the master data or its metadata id is no number.
    Unit AddUnit(const std::shared_ptr<InventoryItem>& item, const States* states);
    void SetFighterItems(const Items& items);
    void SetEquipment(const Items& items);
    void SetChests(const Items& items);
    void SelectUnit(Unit unit);
    Unit FindUnitByInstanceId(const CardDeck& deck) const;
    Unit GetTopRatedUnit() const;
    std::vector<Unit> GetFightableUnits() const;
    bool IsCardOwnedByAnyUnit(std::int32_t cardId) const;
    void OnItemsGranted(const std::vector<RewardRecord>& records);

    // Start time plus the boost definition's duration, in milliseconds; std::out_of_range for a key the
    // catalog holds no timed definition for, std::logic_error before the catalog is set.
    std::int64_t GetBoostExpiry(const std::string& key, std::int64_t timeStamp) const;
    // A boost item used on the fighter: its id and its end, the time stamp plus the item's duration
    // (std::out_of_range for an item the catalog holds no timed definition for).
    void ApplyBoosts(OwnedUnitModel& unit, const std::string& itemId, std::int64_t timeStamp) const {
        const std::int64_t end = GetBoostExpiry(itemId, timeStamp);
        unit.BoostId = itemId;
        unit.BoostEndTime = end;
    }
    // Level and skill points of the record; nothing without a progression.
    static void CopyProgression(const FighterStateRecord& record, OwnedUnitModel& unit);
    // A server item object (ItemId, ItemClass, DisplayName, CustomData) as another player's data sends
    // it; null for text that is no such object, with one warning naming the fault.
    static std::shared_ptr<CatalogItemDef> ReadServerItem(std::string_view text);

private:
    Unit BuildUnit(const std::shared_ptr<InventoryItem>& item, const States* states) const;
    static void ApplyHealth(OwnedUnitModel& unit, const FighterStateRecord* state);
    void ApplyBoosts(OwnedUnitModel& unit, const FighterStateRecord* state) const;
    // Level 1 and 1 skill point without a record; a warning when the states given lack the fighter.
    static void ApplyProgression(OwnedUnitModel& unit, const FighterStateRecord* state, bool statesGiven);

public:
    ObservableValue<bool> IsLoaded;
    ObservableValue<Unit> Selection;
    ObservableValue<std::shared_ptr<InventoryIndex>> Inventory;
    ObservableList<std::shared_ptr<ChestItemModel>> Chests;
    ObservableList<Unit> Units;
    ObservableList<std::shared_ptr<FighterItemModel>> FighterItems;
    std::vector<std::shared_ptr<EquipmentItemModel>> Equipment;
    std::shared_ptr<ItemCatalog> Catalog;
    std::shared_ptr<std::vector<StoreItem>> StoreItems;
    std::vector<std::shared_ptr<AchievementProgress>> Achievements;
    PrefsValue<int> SelectedFighterId;
};
