/*
 * Turns the granted records of one server answer into typed models for the reward screens. Fill
 * fetches the current user data, empties the lists and passes each record to Add, which looks up
 * the catalog definition and sorts the item by the definition's type. Before that, Add has
 * CreateModel build the item the record came out of, and that call repeats itself up the chain of
 * origins. The finished origin is attached to every model that is listed. Store must be set before
 * Add or CreateModel can resolve an item.
 */
#include "game/backend/reward_summary.h"

#include <charconv>
#include <system_error>

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/data/inventory_index.h"
#include "game/data/bundle_item_def.h"
#include "game/data/chest_item_def.h"
#include "game/data/currency_item_def.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/data/metadata_item_def.h"
#include "game/backend/playfab/plain_item_defs.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/catalog_item_model.h"
#include "game/data/chest_item_model.h"
#include "game/data/currency_item_model.h"
#include "game/data/equipment_item_model.h"
#include "game/data/fighter_item_model.h"
#include "game/data/fighter_model_item.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/prefab_item_model.h"

namespace {

// A metadata id that is no decimal number gives no model.
bool ParseMetadata(const std::string& text, int& value) {
    // The whole text must be consumed: "12" gives 12, while "12a" stops before the end and fails.
    // Empty text, a leading space or plus sign, and a number too large for int fail as well.
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && next == end;
}

// Null when the metadata id does not parse or when no card can be created for it. The item id is
// set here because Create gets only the metadata id.
platform::Ref<OwnedCardModel> CardModel(const CardItemDef& definition) {
    int id = 0;
    if (!ParseMetadata(definition.MetadataId, id)) return nullptr;
    platform::Ref<OwnedCardModel> card = OwnedCardModel::Create(id);
    if (card) card->ItemId = definition.get_ItemId();
    return card;
}

// Needs a master-data row as well as a readable id; without either the result is null and the
// caller decides what that means.
std::shared_ptr<EquipmentItemModel> EquipmentModel(const GearItemDef& definition) {
    int id = 0;
    if (!ParseMetadata(definition.MetadataId, id)) return nullptr;
    const auto row = MasterDataStore::Instance().Equipment.TryGet(id);
    if (!row) return nullptr;
    auto model = std::make_shared<EquipmentItemModel>(row);
    model->ItemId = definition.get_ItemId();
    return model;
}

// Falls back to one shared empty index while the store has none, so the models can be built before
// the inventory arrives. Otherwise the reference points into the index the store holds: use it at
// once and do not keep it.
const InventoryIndex& InventoryOf(const UserDataStore& store) {
    static const InventoryIndex empty;
    const std::shared_ptr<InventoryIndex>& index = store.Inventory.get_Value();
    return index ? *index : empty;
}

}  // namespace

// Missing user data does not fail here but at the first record, so a null or empty record list
// always yields an empty summary. Source, context, amounts and the chest id are not reset: a
// reused summary keeps them.
void RewardSummary::Fill(const std::vector<RewardRecord>* records) {
    Store = ApiService::Instance().get_UserData();
    Cards.clear();
    Fighters.clear();
    FighterItems.clear();
    Equipment.clear();
    Chests.clear();
    Currencies.clear();
    Bundles.clear();
    CatalogItems.clear();
    PrefabItems.clear();
    ItemIds.clear();
    if (!records) return;
    for (const RewardRecord& record : *records) Add(record);
}

void RewardSummary::Add(const RewardRecord& record) {
    if (!Store || !Store->Catalog) throw std::runtime_error(kNoUserData);
    const ItemCatalog& catalog = *Store->Catalog;
    // The definition and the origin are both resolved before a list is touched, so a throw from
    // either leaves nothing of this record behind.
    const std::shared_ptr<CatalogItemDef> definition = catalog.GetDefinition<CatalogItemDef>(record.ItemId);
    const std::any origin = CreateModel(record.get_Origin());

    // The kinds are tested one after another without else: a definition that matches several of
    // these types is listed under each. Currency entries are not summed, so two records of one
    // currency give two models.
    if (const auto* currency = dynamic_cast<const CurrencyItemDef*>(definition.get())) {
        auto model = std::make_shared<CurrencyItemModel>(*currency);
        model->SetOrigin(origin);
        Currencies.push_back(std::move(model));
    }
    if (dynamic_cast<const UnitItemDef*>(definition.get())) {
        // A fighter is not built but found among the player's units by its instance id, so the
        // unit has to be in the store already. If it is not, nothing is listed or reported and
        // only the item id is kept. The list shares the object with the player's data, which means
        // the origin is set on the owned unit itself.
        for (const std::shared_ptr<OwnedUnitModel>& unit : Store->Units) {
            if (!unit || !unit->get_InventoryInstance() ||
                unit->get_InventoryInstance()->InstanceId != record.ItemInstanceId)
                continue;
            unit->SetOrigin(origin);
            Fighters.push_back(unit);
            AnalyticsReports::ReportFighterAcquired(*unit, kDefaultLabel);
            break;
        }
    }
    if (dynamic_cast<const FighterItemDef*>(definition.get())) {
        if (auto model = FighterItemModel::Create(*definition)) {
            model->SetOrigin(origin);
            FighterItems.push_back(std::move(model));
        }
    }
    if (const auto* gear = dynamic_cast<const GearItemDef*>(definition.get())) {
        // Gear without a readable id or master-data row is left out of the list, not treated as an
        // error.
        if (auto model = EquipmentModel(*gear)) {
            model->SetOrigin(origin);
            Equipment.push_back(std::move(model));
        }
    }
    if (const auto* card = dynamic_cast<const CardItemDef*>(definition.get())) {
        if (platform::Ref<OwnedCardModel> model = CardModel(*card)) {
            model->SetOrigin(origin);
            Cards.push_back(model);
            // An origin outranks the starter flag: a starter card that came out of another item is
            // reported as "origin", and as "starter" only when it has none.
            const char* label = record.get_Origin()                                     ? kOriginLabel
                                : model->Definition && model->Definition->IsStarterCard ? kStarterLabel
                                                                                        : kDefaultLabel;
            AnalyticsReports::ReportCardAcquired(*model, label);
        }
    }
    if (dynamic_cast<const ChestItemDef*>(definition.get())) {
        if (auto model = ChestItemModel::FromCatalogItem(*definition, InventoryOf(*Store))) {
            model->SetOrigin(origin);
            Chests.push_back(std::move(model));
        }
    }
    if (dynamic_cast<const BundleItemDef*>(definition.get())) {
        const auto entry = MasterDataStore::Instance().CatalogItems.TryGet(record.ItemId);
        // Other bundles, and those without a master-data entry, appear only in ItemIds.
        if (entry && entry->get_TypeCode() == kBundleTypeCode) {
            auto model = FighterModelItem::Create(*definition);
            model->SetOrigin(origin);
            Bundles.push_back(std::move(model));
        }
    }
    if (dynamic_cast<const PrefabItemDef*>(definition.get())) {
        auto model = PrefabItemModel::Create(*definition);
        model->SetOrigin(origin);
        PrefabItems.push_back(std::move(model));
    }
    if (dynamic_cast<const CatalogEntryItemDef*>(definition.get())) {
        if (auto model = CatalogItemModel::Create(*definition, InventoryOf(*Store))) {
            model->SetOrigin(origin);
            CatalogItems.push_back(std::move(model));
        }
    }
    // Comes last, so an id is recorded only once its record has passed every step above.
    ItemIds.push_back(record.ItemId);
}

// Works from the item outwards. For a card from gear that itself came from a fighter, Add calls
// this with the gear; it builds the gear, then calls itself for the fighter, whose own origin is
// an empty any. The fighter is then set on the gear, and Add sets the gear on the card. The null
// at the end of the chain stops the recursion.
std::any RewardSummary::CreateModel(const RewardRecord* record) const {
    if (!record) return {};
    if (!Store || !Store->Catalog) throw std::runtime_error(kNoUserData);
    const ItemCatalog& catalog = *Store->Catalog;
    std::any model;
    // Points at the same object that the any keeps alive, so the origin can be set after the model
    // has been stored, without casting it back out.
    IHasOrigin* holder = nullptr;
    switch (record->get_Kind()) {
        case ItemType::Card: {
            platform::Ref<OwnedCardModel> card =
                CardModel(*catalog.GetDefinition<CardItemDef>(record->ItemId));
            if (card) holder = card.get();
            model = card;
            break;
        }
        case ItemType::Fighter: {
            // An origin is only shown, so its fighter is built from the catalog definition as a
            // preview, not looked up among the owned units as in Add.
            auto fighter = OwnedUnitModel::FromServerRecord(
                *catalog.GetDefinition<UnitItemDef>(record->ItemId), OwnedUnitModel::Preview);
            holder = fighter.get();
            model = fighter;
            break;
        }
        case ItemType::FighterShard: {
            auto item = FighterItemModel::Create(*catalog.GetDefinition<FighterItemDef>(record->ItemId));
            holder = item.get();
            model = item;
            break;
        }
        case ItemType::Gear: {
            auto equipment = EquipmentModel(*catalog.GetDefinition<GearItemDef>(record->ItemId));
            holder = equipment.get();
            model = equipment;
            break;
        }
        default:
            throw std::runtime_error(kUnsupportedKind + record->ItemClass);
    }
    // Stricter than Add: a card or gear whose model cannot be built is skipped there, but as an
    // origin it throws.
    if (!holder) throw std::runtime_error(kNoModel + record->ItemId);
    holder->SetOrigin(CreateModel(record->get_Origin()));
    return model;
}

// A summary holding only a consumable has an item id and still returns false; the amounts do not
// count either.
bool RewardSummary::HasAnyItem() const {
    return !Fighters.empty() || !Equipment.empty() || !Cards.empty() || !FighterItems.empty() ||
           !Chests.empty() || !PrefabItems.empty() || !Currencies.empty();
}
