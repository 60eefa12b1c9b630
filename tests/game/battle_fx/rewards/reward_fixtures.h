/*
 * Builds the granted items and master data that the reveal tests feed to the plan, the spawner and
 * the whole scene. Each item builder fills a plain row or definition, wraps it in its model and
 * sets the string id by which tests recognise the item later. Rarities go into the shared
 * MasterDataStore, so a fixture resets that store before adding them. The functions are inline
 * because several test sources include this header.
 */
#pragma once
// Granted items for the reveal's tests: currencies (with any id and parent), cards and fighters of a
// rarity, summaries of each kind.
#include <memory>
#include <string>

#include "game/backend/reward_summary.h"
#include "game/data/card_definition.h"
#include "game/data/currency_item_model.h"
#include "game/data/fighter_definition.h"
#include "game/data/fighter_model_item.h"
#include "game/data/prefab_item_model.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"
#include "game/battle_fx/rewards/reward_types.h"
#include "game/battle_fx/sequencer/sequencer_types.h"
#include "game/ui/ui_types.h"
#include "platform/anim/anim_types.h"
#include "platform/audio/audio_types.h"
#include "platform/core/core_types.h"
#include "platform/core/type_registry.h"
#include "platform/render/render_types.h"

namespace reward_fixtures {

// Keys run from 0 to count - 1, so a count of 3 covers rarities 0, 1 and 2; the rows are all
// default ones.
inline void AddRarities(int count) {
    for (int r = 0; r < count; ++r) MasterDataStore::Instance().Rarities.Set(r, std::make_shared<RarityDefinition>(RarityRow{}));
}

// The types the reveal's prefabs and documents hold.
inline void RegisterRevealTypes() {
    platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    platform::RegisterCoreTypes(registry);
    platform::RegisterRenderTypes(registry);
    platform::RegisterAnimTypes(registry);
    platform::audio::RegisterAudioTypes(registry);
    RegisterUiTypes(registry);
    RegisterSequencerTypes(registry);
    RegisterRewardTypes(registry);
}

// The parent becomes the item's origin, which is how the plan links a follow-up to the item it
// came from. Left empty, the item is top level.
inline std::shared_ptr<CurrencyItemModel> Currency(const std::string& id, std::any parent = {}) {
    CurrencyItemDef definition;
    definition.ItemId = id;
    definition.DisplayName = "coins " + id;
    definition.Amount = 10;
    auto item = std::make_shared<CurrencyItemModel>(definition);
    item->SetOrigin(std::move(parent));
    return item;
}

// The row id is 1 for every card; cards differ by the string id set on the model. The starter flag
// is text in the row, hence "true" or "false".
inline platform::Ref<OwnedCardModel> Card(const std::string& id, int rarity, bool starter) {
    CardRow row;
    row.id = 1;
    row.name = "card " + id;
    row.rarity = rarity;
    row.cardType = "Attack";
    row.isStarterCard = starter ? "true" : "false";
    platform::Ref<OwnedCardModel> card = OwnedCardModel::New(std::make_shared<CardDefinition>(row));
    card->ItemId = id;
    return card;
}

inline std::shared_ptr<OwnedUnitModel> Fighter(const std::string& id, int rarity) {
    FighterRow row;
    row.id = 7;
    row.key = "fighter_" + id;
    row.rarity = rarity;
    auto unit = std::make_shared<OwnedUnitModel>(std::make_shared<FighterDefinition>(row), OwnedUnitModel::Own);
    unit->CatalogItemId = id;
    return unit;
}

inline std::shared_ptr<FighterModelItem> Bundle(const std::string& id) {
    auto item = std::make_shared<FighterModelItem>();
    item->ItemId = id;
    return item;
}

}  // namespace reward_fixtures
