// The catalog and the inventory index: building 2,000 definitions into a catalog, building an index of
// 500 items and removing 50 of them, and the typed lookups.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/card_item.h"
#include "game/data/inventory_index.h"
#include "game/backend/inventory_item_factory.h"
#include "game/backend/playfab/catalog_item_factory.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/data/metadata_item_def.h"
#include "platform/backend/backend_records.h"

namespace {

using platform::backend::CatalogItem;
using platform::backend::CatalogItemContents;

// A catalog of the common kinds in turn: cards, fighters, bundles, chests.
std::vector<CatalogItem> Catalog(int count) {
    // The kind follows from i % 4, so 2,000 items hold 500 of each and every multiple of 4 is a
    // card. The functions below rely on this when they pick ids.
    std::vector<CatalogItem> items(count);
    for (int i = 0; i < count; ++i) {
        CatalogItem& item = items[i];
        item.ItemId = "item_" + std::to_string(i);
        item.DisplayName = "Item " + std::to_string(i);
        switch (i % 4) {
            case 0:
                item.ItemClass = "Card";
                // Each card names its own index as metadata, "8" for item_8, while all fighters
                // share "1".
                item.CustomData = R"({"metadataId":")" + std::to_string(i) + R"("})";
                break;
            case 1:
                item.ItemClass = "Fighter";
                item.CustomData = R"({"metadataId":"1"})";
                break;
            case 2:
                item.ItemClass = "Bundle";
                // Both items are cards of this catalog, and t1 appears twice, so the factory also
                // meets a repeated entry.
                item.Bundle = CatalogItemContents{{"item_0", "item_4"}, {"t1", "t2", "t1"}, {{"SC", 100}}};
                break;
            default:
                item.ItemClass = "Chest";
                item.CustomData =
                    R"({"duration":240,"tiers":[{"minutes":60,"reward":"s"},{"minutes":720,"reward":"l"}]})";
                item.Container = CatalogItemContents{{"item_0"}, {}, {}};
        }
    }
    return items;
}

void BM_CatalogCreateAndSetItems2000(benchmark::State& state) {
    const auto items = Catalog(2000);
    const CatalogItemFactory factory;
    for (auto _ : state) {
        // Built anew in each iteration because SetItems is given the list by move. The time
        // therefore covers creating the definitions as well as the catalog.
        IItemCatalog::Definitions definitions;
        definitions.reserve(items.size());
        for (const auto& item : items) definitions.push_back(factory.Create(item));
        ItemCatalog catalog;
        catalog.SetItems(std::move(definitions));
        benchmark::DoNotOptimize(catalog.get_Items().data());
    }
}
BENCHMARK(BM_CatalogCreateAndSetItems2000)->Unit(benchmark::kMillisecond);

// Keeps the catalog beside the items created from it, so both live equally long.
struct Cards {
    std::shared_ptr<ItemCatalog> catalog;
    std::vector<std::shared_ptr<InventoryItem>> items;
};

Cards MakeCards(int count) {
    Cards cards;
    const CatalogItemFactory definitions;
    IItemCatalog::Definitions list;
    // 200 definitions include 50 cards, item_0 to item_196 in steps of 4, which is just the range
    // the items below draw from.
    for (const auto& item : Catalog(200)) list.push_back(definitions.Create(item));
    cards.catalog = std::make_shared<ItemCatalog>(std::move(list));
    InventoryItemFactory factory;
    // The catalog is handed over before the first Create, so each item can be matched to its
    // definition.
    factory.SetContext(cards.catalog);
    for (int i = 0; i < count; ++i) {
        platform::backend::ItemInstance server;
        server.ItemInstanceId = "inst_" + std::to_string(i);
        // Times 4 lands on cards only: i = 51 gives item_4. With 500 items each of the 50 cards is
        // owned ten times.
        server.ItemId = "item_" + std::to_string((i % 50) * 4);
        server.ItemClass = "Card";
        cards.items.push_back(factory.Create(server));
    }
    return cards;
}

void BM_Index500ThenRemoveWhere50(benchmark::State& state) {
    const Cards cards = MakeCards(500);
    for (auto _ : state) {
        // The removal changes the index, so each iteration needs a new one, and its construction
        // is part of the figure.
        InventoryIndex index(cards.items);
        // The ids run from inst_0 to inst_499, so 50 of them end in 0. None is empty, which back()
        // requires.
        index.RemoveWhere([](const std::string& id) { return id.back() == '0'; });  // every tenth
        benchmark::DoNotOptimize(index.Count());
    }
}
BENCHMARK(BM_Index500ThenRemoveWhere50)->Unit(benchmark::kMicrosecond);

void BM_GetDefinition(benchmark::State& state) {
    const Cards cards = MakeCards(1);
    // 100 is a multiple of 4, so this is a card and the lookup finds a definition of the type it
    // asks for.
    const std::string id = "item_100";
    for (auto _ : state) benchmark::DoNotOptimize(cards.catalog->GetDefinition<CardItemDef>(id));
}
BENCHMARK(BM_GetDefinition);

void BM_GetItemsOfType(benchmark::State& state) {
    // Every item is a card, so the result has as many entries as the index, 10 or 500.
    const Cards cards = MakeCards(state.range(0));
    const InventoryIndex index(cards.items);
    for (auto _ : state) benchmark::DoNotOptimize(index.GetItemsOfType<CardItem>());
}
BENCHMARK(BM_GetItemsOfType)->Arg(10)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
