/*
 * Builds the player's fighters, equipment, chests and fighter items from inventory items, and
 * answers queries over them. A fighter takes its definition from the master data and its health,
 * boosts and progression from a state record found by instance id. An item without a definition is
 * left out, while a fighter without a state is still built. Computing a boost's end needs Catalog,
 * so it must be set before states with boosts are applied. ReadServerItem stands apart and turns
 * JSON text into a catalog definition.
 */
#include "game/backend/services/user_data_store.h"

#include <stdexcept>

#include "game/framework/debug_log.h"
#include "platform/backend/record_json.h"

#include "game/data/item_metadata_id.h"
#include "game/data/timed_item_def.h"
#include "game/data/master_data_store.h"
#include "platform/core/debug.h"

namespace {

// The item's definition in the table; a metadata id that is no number is skipped with one warning, so
// one bad item does not stop the items after it, as an unknown id is skipped silently.
template <class Table>
std::shared_ptr<typename Table::Value> DefinitionOf(const InventoryItem& item, const Table& table) {
    const auto lookup = ItemMetadataId::Find(item, table);
    if (lookup.status == ItemMetadataId::Status::NotANumber)
        platform::Debug::LogWarning(std::string(UserDataStore::kBadMetadataWarning) + lookup.text);
    return lookup.definition;
}

// Null covers three cases: no states given, a unit without an inventory item, and no entry for its
// instance id. The pointer leads into the caller's map and is valid only while that entry exists.
const FighterStateRecord* StateOf(const OwnedUnitModel& unit, const UserDataStore::States* states) {
    if (!states || !unit.Data) return nullptr;
    const auto it = states->find(unit.Data->InstanceId);
    return it == states->end() ? nullptr : &it->second;
}

}  // namespace

UserDataStore::UserDataStore() : SelectedFighterId(kSelectedFighterKey, -1) {
    IsLoaded.set_Value(false);
    const int stored = SelectedFighterId.get_Value();
    if (stored == 0) {
        const auto& fighters = MasterDataStore::Instance().Fighters;
        // Checked first because begin() of an empty table must not be dereferenced.
        if (fighters.empty()) throw std::runtime_error(kNoFighters);
        SelectedFighterId.set_Value(fighters.begin()->first);
    } else {
        SelectedFighterId.set_Value(stored);
    }
}

// Returns null for a missing item or an unknown definition. A null states means that no states
// were supplied, which differs from a map that lacks this fighter: only the second case is logged.
UserDataStore::Unit UserDataStore::BuildUnit(const std::shared_ptr<InventoryItem>& item,
                                             const States* states) const {
    if (!item) return nullptr;
    const auto definition = DefinitionOf(*item, MasterDataStore::Instance().Fighters);
    if (!definition) return nullptr;
    Unit unit = OwnedUnitModel::CreateOwned(definition, item);
    const FighterStateRecord* state = StateOf(*unit, states);
    ApplyHealth(*unit, state);
    ApplyBoosts(*unit, state);
    ApplyProgression(*unit, state, states != nullptr);
    return unit;
}

// All units are built before the old list is cleared, so an exception during the build leaves
// Units as it was. Items that give no unit are dropped: five items with one unknown definition
// make four units.
void UserDataStore::SetUnits(const Items& items, const States* states) {
    std::vector<Unit> built;
    built.reserve(items.size());
    for (const auto& item : items) {
        if (Unit unit = BuildUnit(item, states)) built.push_back(std::move(unit));
    }
    Units.Clear();
    for (const Unit& unit : built) Units.Add(unit);
}

UserDataStore::Unit UserDataStore::AddUnit(const std::shared_ptr<InventoryItem>& item, const States* states) {
    Unit unit = BuildUnit(item, states);
    // An item that gives no unit adds nothing, and the caller gets null.
    if (unit) Units.Add(unit);
    return unit;
}

void UserDataStore::ApplyHealth(OwnedUnitModel& unit, const FighterStateRecord* state) {
    // Without a state the unit keeps the health that CreateOwned gave it.
    if (!state) return;
    unit.set_Hp(state->health.hp);
    unit.set_IsKnockedOut(state->health.isKnockedOut);
    unit.set_HpTimestamp(state->health.timeStamp);
    unit.set_MaxHp(state->cachedInfo.maxHp);
    unit.set_RegenRate(state->cachedInfo.regenRate);
}

void UserDataStore::ApplyBoosts(OwnedUnitModel& unit, const FighterStateRecord* state) const {
    if (!state) return;
    for (const auto& [key, boost] : state->boosts) {
        // A unit has room for one boost, so with several entries the last one visited stays.
        unit.BoostId = key;
        unit.BoostEndTime = GetBoostExpiry(key, boost.timeStamp);
    }
}

// Turns the duration from minutes into milliseconds and adds it to the start. A boost of 90
// minutes that starts at 1000000 ends at 1000000 + 5400000 = 6400000.
std::int64_t UserDataStore::GetBoostExpiry(const std::string& key, std::int64_t timeStamp) const {
    if (!Catalog) throw std::logic_error(kNoCatalog);
    const auto definition = Catalog->GetDefinition<TimedItemDef>(key);
    // In 64 bits: a 32-bit product overflows for boosts longer than about 24 days.
    return timeStamp + static_cast<std::int64_t>(definition->DurationMinutes) * 60000;
}

void UserDataStore::ApplyProgression(OwnedUnitModel& unit, const FighterStateRecord* state,
                                     bool statesGiven) {
    // Any state, even one without progression, ends the method here. Level 1 and one skill point
    // are the start values for a fighter that has no state at all.
    if (state) {
        CopyProgression(*state, unit);
        return;
    }
    unit.set_Level(1);
    unit.set_SkillPoints(1);
    // New fighters are added before their states are asked for: only a reply that lacks one is odd.
    if (statesGiven) platform::Debug::LogWarning(std::string(kNoStateWarning) + unit.get_InstanceId());
}

// Also used by TeamService for its team copies, so a change here affects both.
void UserDataStore::CopyProgression(const FighterStateRecord& record, OwnedUnitModel& unit) {
    if (!record.progression) return;
    unit.set_Level(record.progression->level);
    unit.set_SkillPoints(record.progression->skillPoints);
}

// An item passes two lookups, from its id to the unlock and from the unlock to the fighter, and is
// skipped when either fails. Skipping uses continue, not return, because ResumeNotifications has
// to be reached after the loop.
void UserDataStore::SetFighterItems(const Items& items) {
    const MasterDataStore& master = MasterDataStore::Instance();
    FighterItems.SuspendNotifications();
    FighterItems.Clear();
    for (const auto& item : items) {
        if (!item) continue;
        const auto unlock = master.FighterUnlocks.TryGet(item->get_ItemId());
        if (!unlock) continue;
        const auto fighter = master.Fighters.TryGet(unlock->FighterId);
        if (!fighter) continue;
        FighterItems.Add(std::make_shared<FighterItemModel>(unlock, fighter, item));
    }
    FighterItems.ResumeNotifications();
}

void UserDataStore::SetEquipment(const Items& items) {
    Equipment.clear();
    for (const auto& item : items) {
        if (!item) continue;
        const auto definition = DefinitionOf(*item, MasterDataStore::Instance().Equipment);
        if (!definition) continue;
        // The model is created from the definition and gets its inventory item in a second step,
        // before it joins the list.
        auto model = std::make_shared<EquipmentItemModel>(definition);
        model->SetData(item);
        Equipment.push_back(std::move(model));
    }
}

void UserDataStore::SetChests(const Items& items) {
    const auto& table = MasterDataStore::Instance().CatalogItems;
    Chests.Clear();
    for (const auto& item : items) {
        // The only test is whether the catalog table knows the item id, so the caller decides
        // which items count as chests.
        if (item && table.ContainsKey(item->get_ItemId())) Chests.Add(std::make_shared<ChestItemModel>(item));
    }
}

// Null means the first unit. With no units at all, the stored id and the selection both stay as
// they are.
void UserDataStore::SelectUnit(Unit unit) {
    if (!unit) {
        if (Units.get_Count() == 0) return;
        unit = Units[0];
    }
    // Set before Selection, so the id already fits when the selected unit changes.
    SelectedFighterId.set_Value(unit->get_FighterId());
    Selection.set_Value(unit);
}

UserDataStore::Unit UserDataStore::FindUnitByInstanceId(const CardDeck& deck) const {
    for (const Unit& unit : Units) {
        // Compares the instance, not the kind of fighter, so two units of the same fighter are
        // told apart.
        if (unit && unit->Data && unit->Data->InstanceId == deck.get_FighterInstanceId()) return unit;
    }
    return nullptr;
}

UserDataStore::Unit UserDataStore::GetTopRatedUnit() const {
    Unit best;
    float bestRating = 0.0f;
    for (const Unit& unit : Units) {
        const auto rating = static_cast<float>(unit->GetPower());
        // The strict comparison keeps the earlier unit on a tie: powers 120, 300 and 300 give the
        // second unit. A power of zero or less never wins, so the result can be null even when
        // there are units.
        if (rating > bestRating) {
            bestRating = rating;
            best = unit;
        }
    }
    return best;
}

std::vector<UserDataStore::Unit> UserDataStore::GetFightableUnits() const {
    std::vector<Unit> fightable;
    for (const Unit& unit : Units) {
        // Linked fighters are left out because they already belong to a team, the state for which
        // TeamService::ValidateTeam refuses an entry.
        if (!unit->get_IsLinked() && unit->get_CanFight()) fightable.push_back(unit);
    }
    return fightable;
}

bool UserDataStore::IsCardOwnedByAnyUnit(std::int32_t cardId) const {
    for (const Unit& unit : Units) {
        for (const auto& card : unit->get_CardPool()) {
            if (card && card->get_CardId() == cardId) return true;
        }
    }
    return false;
}

// The first card record clears the deck state of all units and ends the method, so ten cards cost
// the same single pass as one. Without a card nothing changes.
void UserDataStore::OnItemsGranted(const std::vector<RewardRecord>& records) {
    for (const RewardRecord& record : records) {
        if (record.get_Kind() != ItemType::Card) continue;
        for (const Unit& unit : Units) unit->ClearDeckState();
        return;
    }
}

namespace {

// An intermediate form for the reader, which finds the fields through kJsonFields; ReadServerItem
// then builds the catalog definition from it.
struct ServerItemRecord {
    std::string ItemId;
    std::string ItemClass;
    std::string DisplayName;
    std::vector<std::string> Tags;
    std::string CustomData;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("ItemId", &ServerItemRecord::ItemId),
                        platform::backend::JsonField("ItemClass", &ServerItemRecord::ItemClass),
                        platform::backend::JsonField("DisplayName", &ServerItemRecord::DisplayName),
                        platform::backend::JsonField("Tags", &ServerItemRecord::Tags),
                        platform::backend::JsonField("CustomData", &ServerItemRecord::CustomData));
};

constexpr const char* kBadServerItem = "UserDataStore: not a server item: ";

}  // namespace

// Bad text is no exception for the caller: each refusal handled here logs one warning and returns
// null.
std::shared_ptr<CatalogItemDef> UserDataStore::ReadServerItem(std::string_view text) {
    using platform::backend::RecordJson;
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value and has to be tested for below.
    const RecordJson::Json json = RecordJson::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        DebugLog::LogWarning(std::string(kBadServerItem) + "no JSON object");
        return nullptr;
    }
    ServerItemRecord record;
    try {
        record = RecordJson::Read<ServerItemRecord>(json);
    } catch (const platform::backend::RecordJsonError& error) {
        DebugLog::LogWarning(std::string(kBadServerItem) + error.what());
        return nullptr;
    }
    // An item without an id could not be looked up later, so an empty id is refused even when the
    // other fields were read.
    if (record.ItemId.empty()) {
        DebugLog::LogWarning(std::string(kBadServerItem) + "no item id");
        return nullptr;
    }
    return std::make_shared<CatalogItemDef>(record.ItemId, &record.ItemClass, record.DisplayName, record.Tags,
                                            record.CustomData);
}
