// The menu pages: the leaderboard page showing an answer of 100 entries whose best fighters name a
// known fighter, and the inbox page reloading 500 messages into its list (both lists built at once, as
// inactive lists do).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/fighter_definition.h"
#include "game/data/inbox_message_definition.h"
#include "game/data/inbox_message_model.h"
#include "game/data/master_data_store.h"
#include "game/data/rarity_definition.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/screens/menu/inbox_screen.h"
#include "game/screens/menu/leaderboard_screen.h"
#include "game/screens/menu/leaderboard_view.h"
#include "game/screens/menu/menu_page_types.h"
#include "game/services/inbox_service.h"
#include "game/ui/ui_types.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/text.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Gives a benchmark a new Runtime and empty shared state. Both callers hold the result in their
// first local, so it is destroyed after the Refs they declare later. Time stands on a ManualClock
// that no benchmark here advances.
std::unique_ptr<platform::Runtime> NewRuntime() {
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    auto runtime = std::make_unique<platform::Runtime>(std::move(options));
    RegisterUiTypes(platform::TypeRegistry::instance());
    RegisterMenuPageTypes(platform::TypeRegistry::instance());
    // These three are process-wide, and both benchmarks run in one process: without the resets the
    // second would start with the first one's definitions and services.
    MasterDataStore::ResetInstance();
    MessageHub::Cleanup();
    ServiceLocator::Clear();
    return runtime;
}

// An inactive holder: its lists fill at once.
Ref<GameObject> Holder() {
    // Both benchmarks put the list and its item template under this object, while the page that
    // carries the screen stays outside it.
    const Ref<GameObject> holder = GameObject::Create("Lists");
    holder->SetActive(false);
    return holder;
}

Ref<platform::Text> Child(const char* name, GameObject& parent) {
    const Ref<GameObject> object = GameObject::Create(name);
    object->transform().SetParent(&parent.transform());
    return object->AddComponent<platform::Text>();
}

void BM_LeaderboardShowResult(benchmark::State& state) {
    auto runtime = NewRuntime();
    MasterDataStore::Instance().Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
    FighterRow fighter;
    // The id must equal both the key given to Set and the metadataId in the entries' CustomData
    // below; otherwise the entries would not name a known fighter.
    fighter.id = 7;
    fighter.name = "Striker";
    MasterDataStore::Instance().Fighters.Set(7, std::make_shared<FighterDefinition>(fighter));
    const Ref<GameObject> holder = Holder();
    const Ref<GameObject> rowObject = GameObject::Create("Row");
    rowObject->transform().SetParent(&holder->transform());
    const Ref<LeaderboardRowView> row = rowObject->AddComponent<LeaderboardRowView>();
    row->RankText = Child("Rank", *rowObject);
    row->NameText = Child("Name", *rowObject);
    row->FighterText = Child("Fighter", *rowObject);
    row->ScoreText = Child("Score", *rowObject);
    const Ref<GameObject> page = GameObject::Create("Leaderboard");
    const Ref<LeaderboardView> view = page->AddComponent<LeaderboardView>();
    view->RowList = GameObject::Create("Rows")->AddComponent<LeaderboardRowList>();
    view->RowList->transform().SetParent(&holder->transform());
    view->RowList->ContentParent = &view->RowList->transform();
    view->RowList->SetTemplate(row);
    view->RowList->Setup();
    // No line hands the view to the screen: they share the page object, and the view is already
    // wired when the screen is added.
    const Ref<LeaderboardScreen> screen = page->AddComponent<LeaderboardScreen>();
    std::vector<LeaderboardEntryRecord> entries(100);
    for (int i = 0; i < 100; ++i) {
        entries[i].PlayFabId = "P-" + std::to_string(i);
        // Entry 20, for example, has position 20, score 9980 and an empty name, while entry 21 is
        // "Player 21" with 9979. Ten of the 100 entries are nameless, so that case is part of the
        // measured work.
        entries[i].Position = i;
        entries[i].StatValue = 10000 - i;
        entries[i].DisplayName = i % 10 == 0 ? "" : "Player " + std::to_string(i);
        // CustomData is JSON held as a string inside the map, so reaching the id takes a parse of
        // that string, and the id in it is text, not a number.
        entries[i].BestFighter = {{"ItemId", "fighter.striker"}, {"ItemClass", "Fighter"},
                                  {"CustomData", "{\"metadataId\":\"7\"}"}};
    }
    const std::optional<std::string> reset = "2027-01-01T00:00:00Z";
    for (auto _ : state) {
        screen->ShowResult(entries, 0, reset);
        benchmark::DoNotOptimize(view->RowList->get_Count());
    }
    // Reported beside the time so that a list that did not fill is noticed: one row per entry
    // makes 100.
    state.counters["rows"] = view->RowList->get_Count();
}
BENCHMARK(BM_LeaderboardShowResult)->Unit(benchmark::kMillisecond);

void BM_InboxReload(benchmark::State& state) {
    auto runtime = NewRuntime();
    InboxMessageRow row;
    // All 500 messages below name this one definition by its key.
    row.id = "note";
    row.kind = "Reward";
    row.textA = "Title";
    row.textB = "Body";
    MasterDataStore::Instance().InboxMessages.Set("note", std::make_shared<InboxMessageDefinition>(row));
    const Ref<InboxService> service = GameObject::Create("Inbox")->AddComponent<InboxService>();
    ServiceLocator::Register(service.get());
    for (int i = 0; i < 500; ++i) {
        // The third argument climbs by 1000 to 499000. The flag after it is true for 0, 3, 6 and
        // so on up to 498, which is 167 of the 500, so the inbox holds a mix of both.
        service->get_Messages().push_back(InboxMessageModel::Create("m" + std::to_string(i), "note", 1000 * i,
                                                                    i % 3 == 0, nullptr));
    }
    const Ref<GameObject> holder = Holder();
    const Ref<GameObject> itemObject = GameObject::Create("Item");
    itemObject->transform().SetParent(&holder->transform());
    const Ref<InboxItemView> item = itemObject->AddComponent<InboxItemView>();
    item->TitleText = Child("Title", *itemObject);
    item->SubtitleText = Child("Subtitle", *itemObject);
    item->DateText = Child("Date", *itemObject);
    const Ref<GameObject> page = GameObject::Create("InboxPage");
    const Ref<InboxScreen> screen = page->AddComponent<InboxScreen>();
    screen->List = GameObject::Create("List")->AddComponent<InboxListView>();
    screen->List->transform().SetParent(&holder->transform());
    screen->List->ContentParent = &screen->List->transform();
    screen->List->SetTemplate(item);
    int unread = 0;
    // An empty badge counts as zero, because std::stoi throws on text that does not start with a
    // number. Each call overwrites unread, so the counter below reports the last badge.
    screen->BadgeCallback = [&unread](const std::string& text) { unread = text.empty() ? 0 : std::stoi(text); };
    for (auto _ : state) {
        screen->Reload();
        benchmark::DoNotOptimize(screen->List->get_Count());
    }
    state.counters["rows"] = screen->List->get_Count();
    state.counters["unread"] = unread;
}
BENCHMARK(BM_InboxReload)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
