// The menu lists: one frame of 50 chest rows ticking (each searches the player's 100 store items for
// its tier, the match last), and the paged fighter list built for 200 fighters (page sizing, 200 views
// on an inactive list, filler marking).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_runtime_folder.h"
#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/boot/lists/list_item_views.h"
#include "game/boot/lists/paged_unit_list.h"
#include "game/data/chest_item_def.h"
#include "game/data/chest_item_model.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"
#include "game/data/timed_activity.h"
#include "game/framework/service_locator.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Empties the process-wide master data and puts back just rarity 0 and fighter 1, so nothing from
// an earlier benchmark carries over. The paged list benchmark looks the fighter up again under the
// same id 1.
void AddFighter() {
    MasterDataStore::ResetInstance();
    MasterDataStore::Instance().Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
    FighterRow row;
    row.id = 1;
    row.key = "fighter1";
    MasterDataStore::Instance().Fighters.Set(1, std::make_shared<FighterDefinition>(row));
}

// One iteration ticks all 50 rows once, so the reported time is that of a whole frame; divide by
// 50 for one row.
void BM_ChestRowsTickOneFrame(benchmark::State& state) {
    BenchRuntimeFolder folder("bench-menu-lists");
    AddFighter();
    // The locator is process-wide: it is emptied before the ApiService goes in, and again at the
    // end so that the service does not stay registered for the next benchmark.
    ServiceLocator::Clear();
    auto api = std::make_shared<ApiService>();
    api->UserData = std::make_unique<UserDataStore>();
    api->get_UserData()->StoreItems = std::make_shared<std::vector<StoreItem>>();
    for (int i = 0; i < 100; ++i) {
        auto definition = std::make_shared<CatalogItemDef>();
        definition->ItemId = "store_item_" + std::to_string(i);
        api->get_UserData()->StoreItems->emplace_back(definition, PriceTable({{ChestListItem::kPriceCurrency, 10}}));
    }
    ServiceLocator::Register(api);
    auto definition = std::make_shared<ChestItemDef>();
    definition->ItemId = "chest";
    // Ten hours from a start at the current wall clock, so the activities are still far from their
    // end while the benchmark runs.
    definition->DurationMinutes = 600;
    // Names the entry appended last (i = 99): a search from the front passes 99 other ids before
    // it matches.
    definition->Tiers = {{100000, "store_item_99"}};
    // Owns the item data, while the rows get Refs made from plain pointers to it. The unique_ptr
    // keeps each object at its address when the vector grows, and the declaration before rows lets
    // the data outlive the vector of rows.
    std::vector<std::unique_ptr<ChestItemData>> data;
    std::vector<Ref<ChestListItem>> rows;
    for (int i = 0; i < 50; ++i) {
        auto record = std::make_shared<TimedActivity>();
        record->Init("chest-" + std::to_string(i), platform::Time::wallClock(), {}, definition);
        data.push_back(std::make_unique<ChestItemData>(std::make_shared<ChestItemModel>(record)));
        const Ref<ChestListItem> row = GameObject::Create("Chest")->AddComponent<ChestListItem>();
        row->CountdownText = GameObject::Create("Countdown")->AddComponent<platform::Text>();
        row->PriceText = GameObject::Create("Price")->AddComponent<platform::Text>();
        row->ReadyMarker = GameObject::Create("Ready");
        row->SetData(Ref<platform::Object>(data.back().get()));
        rows.push_back(row);
    }
    for (auto _ : state) {
        for (const Ref<ChestListItem>& row : rows) row->OnTick();
        benchmark::DoNotOptimize(rows.back()->PriceText->text().data());
    }
    ServiceLocator::Clear();
}
BENCHMARK(BM_ChestRowsTickOneFrame)->Unit(benchmark::kMicrosecond);

void BM_PagedUnitListSetItems(benchmark::State& state) {
    BenchRuntimeFolder folder("bench-menu-lists");
    AddFighter();
    RegisterUiTypes(platform::TypeRegistry::instance());
    UnitDetailView::RegisterType(platform::TypeRegistry::instance());
    const Ref<GameObject> object = GameObject::Create("Units");
    // Made inactive before the list component is added, so the list is inactive from the start and
    // through every SetItems call.
    object->SetActive(false);
    const Ref<PagedUnitList> list = object->AddComponent<PagedUnitList>();
    const Ref<GameObject> viewport = GameObject::Create("Viewport");
    const Ref<platform::RectTransform> viewRect = viewport->AddComponent<platform::RectTransform>();
    viewRect->setSizeDelta({665.0f, 300.0f});
    const Ref<GameObject> content = GameObject::Create("Content");
    const Ref<platform::RectTransform> contentRect = content->AddComponent<platform::RectTransform>();
    contentRect->SetParent(viewRect.get(), false);
    const Ref<platform::GridLayoutGroup> grid = content->AddComponent<platform::GridLayoutGroup>();
    // In the 665 by 300 viewport, six whole cells fit across (6 * 100 + 5 * 10 = 650, a seventh
    // would need 760) and two down (210, a third would need 320).
    grid->cellSize = {100.0f, 100.0f};
    grid->spacing = {10.0f, 10.0f};
    grid->constraintCount = 2;
    list->ScrollView = viewport->AddComponent<platform::ScrollRect>();
    list->ScrollView->content = contentRect;
    list->ScrollView->viewport = viewRect;
    list->ContentParent = &content->transform();
    const Ref<GameObject> itemObject = GameObject::Create("Item");
    itemObject->SetActive(false);
    list->SetTemplate(itemObject->AddComponent<UnitDetailView>());
    // Called once the scroll view, content parent and template are in place, and before the first
    // SetItems.
    list->Setup();
    PagedUnitList::Units units;
    for (int i = 0; i < 200; ++i)
        units.push_back(std::make_shared<OwnedUnitModel>(MasterDataStore::Instance().Fighters.TryGet(1), 0));
    // Every call gets the same 200 models, built outside the timing. From the second iteration on,
    // SetItems starts on a list that an earlier call has already filled.
    for (auto _ : state) {
        list->SetItems(units);
        benchmark::DoNotOptimize(list->get_Count());
    }
}
BENCHMARK(BM_PagedUnitListSetItems)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
