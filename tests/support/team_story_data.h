#pragma once
// The master data and catalog that the team, member-list and story tests, fuzz targets and benchmark
// share: fighter 1 ("hero", 300 hit points) as catalog item "fighter_a", cards of the given ids as
// "card_<id>", and the deck size.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/backend/playfab/item_catalog.h"
#include "game/data/metadata_item_def.h"
#include "game/data/card_deck.h"
#include "game/data/master_data_store.h"

namespace team_story_data {

inline constexpr const char* kFighterItem = "fighter_a";

template <class T>
std::shared_ptr<CatalogItemDef> Definition(const std::string& itemId, const std::string& metadataId) {
    auto definition = std::make_shared<T>();
    const std::string itemClass = "x";
    definition->Init(itemId, &itemClass, itemId, {}, nlohmann::json{{"metadataId", metadataId}}.dump());
    return definition;
}

inline void SetDeckSize(int size) {
    MasterDataStore::Instance().GameParameters.Set(
        CardDeck::kDeckSizeParameter,
        std::make_shared<MasterParam<float>>(CardDeck::kDeckSizeParameter,
                                             std::vector<float>{static_cast<float>(size)}));
}

// The master data's fighter and cards, and the catalog's definitions of their items.
inline IItemCatalog::Definitions Fill(const std::vector<int>& cardIds, int deckSize) {
    MasterDataStore& store = MasterDataStore::Instance();
    store.Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
    FighterRow fighter;
    fighter.id = 1;
    fighter.key = "hero";
    fighter.baseHp = 300;
    fighter.fighterClass = "Striker";
    store.Fighters.Set(1, std::make_shared<FighterDefinition>(fighter));
    IItemCatalog::Definitions definitions;
    definitions.push_back(Definition<UnitItemDef>(kFighterItem, "1"));
    for (const int id : cardIds) {
        CardRow card;
        card.id = id;
        card.fighterId = 1;
        card.cardType = "Attack";
        store.Cards.Set(id, std::make_shared<CardDefinition>(card));
        definitions.push_back(Definition<CardItemDef>("card_" + std::to_string(id), std::to_string(id)));
    }
    SetDeckSize(deckSize);
    return definitions;
}

}  // namespace team_story_data
