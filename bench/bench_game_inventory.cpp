// The inventory and store services: UpdateItems over 500 items with a tenth of them changed, a tenth
// gone and a tenth new, beside ReplaceItems of the same list; GetStoreItems with a 2,000-item catalog
// and 200 offers (the id map is built on every call), from the call to its completion; and the whole
// backend set-up against the local backend, from Setup to its completion callback, with its requests.
#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/backend/playfab/backend_installer.h"
#include "game/backend/playfab/inventory_service.h"
#include "game/backend/playfab/store_service.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/backend/transport/playfab_request_manager.h"
#include "game/framework/memory_save_data_store.h"
#include "game/data/player_update_event.h"
#include "game/framework/service_locator.h"
#include "game/backend/playfab/inventory_update_relay.h"
#include "platform/backend/local_backend.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "tests/game/backend/catalog_fixture.h"
#include "tests/game/backend/fixed_account_service.h"

namespace {

namespace fs = std::filesystem;
using platform::backend::ItemInstance;

// Measures inventory updates, store offers and the whole backend start-up. The two inventory runs
// need no runtime: they pass prepared item lists straight to a service. The store run uses a local
// backend with canned answers and no delay, so one pump completes a call. The set-up run alone
// uses this host, which pairs a runtime on a manual clock with a temporary folder and ends the
// runtime before deleting the folder. The benchmarks that set the current backend or save store
// unset them before the objects are destroyed.
struct RuntimeHost {
    RuntimeHost()
        : folder(fs::temp_directory_path() / ("bench-inventory-" + std::to_string(std::random_device()()))) {
        platform::RuntimeOptions options;
        options.dataDirectory = folder;
        options.clock = std::make_shared<platform::ManualClock>();
        runtime = std::make_unique<platform::Runtime>(options);
    }
    ~RuntimeHost() {
        runtime.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    std::unique_ptr<platform::Runtime> runtime;
};

// The number becomes the instance id, 7 giving "i7", so two lists that use the same numbers speak
// of the same items and can be compared.
ItemInstance Item(int n, const char* itemId, const char* itemClass, int uses) {
    ItemInstance item;
    item.ItemInstanceId = "i" + std::to_string(n);
    item.ItemId = itemId;
    item.ItemClass = itemClass;
    item.RemainingUses = uses;
    return item;
}

// 500 stackable and plain items; the next list drops 50, changes 50 and adds 50.
std::vector<ItemInstance> BaseList() {
    std::vector<ItemInstance> items;
    for (int n = 0; n < 500; ++n) {
        items.push_back(n % 2 ? Item(n, "potion_health", "Consumable", 3) : Item(n, "card_jab", "Card", 1));
    }
    return items;
}
std::vector<ItemInstance> NextList() {
    std::vector<ItemInstance> items = BaseList();
    // Drops i0 to i49, so index 0 is now i50. An even number is removed, which keeps the potions
    // at the odd indexes.
    items.erase(items.begin(), items.begin() + 50);
    // Steps through the odd indexes 1 to 99, the potions i51 to i149, and lowers their uses from 3
    // to 1. The cards already have 1, so changing those would make no difference.
    for (int n = 0; n < 50; ++n) items[static_cast<std::size_t>(n) * 2 + 1].RemainingUses = 1;
    // The numbers go on from 500, so none of these ids occurs in the base list and the total is
    // back at 500 items.
    for (int n = 500; n < 550; ++n) items.push_back(Item(n, "eq.gloves", "Gear", 1));
    return items;
}

// The factory gets its catalog before the service is set up with it. Transport and account are
// passed by reference, so callers declare them ahead of the service and keep them until it is
// gone.
InventoryService MakeService(ICloudScriptTransport& transport, const IAccountService& account) {
    auto factory = std::make_shared<InventoryItemFactory>();
    factory->SetContext(FixtureCatalog());
    InventoryService service;
    service.Setup(factory, account, transport, nullptr);
    return service;
}

void BM_UpdateItems500(benchmark::State& state) {
    CloudScriptCaller caller;
    const FixedAccountService account("owner");
    InventoryService service = MakeService(caller, account);
    const auto base = BaseList();
    const auto next = NextList();
    // Fills the index first, so that the first timed update already works on differences and not
    // on an empty inventory.
    service.ReplaceItems("owner", base);
    // Each iteration patches the index forth and back: two updates of 150 differences each.
    for (auto _ : state) {
        service.UpdateItems("owner", next);
        // Undoes the update above: i500 to i549 go, i0 to i49 return and 50 potions go back to 3
        // uses. The next iteration then finds the same starting state.
        service.UpdateItems("owner", base);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    // Rate and invert together give time per update and not updates per time: 1,000 iterations in
    // 0.4 s are 2,000 updates, so 0.0002 s, or 200 microseconds, each.
    state.counters["per_update_us"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateItems500)->Unit(benchmark::kMicrosecond);

void BM_ReplaceItems500(benchmark::State& state) {
    CloudScriptCaller caller;
    const FixedAccountService account("owner");
    InventoryService service = MakeService(caller, account);
    const auto next = NextList();
    // Passes the same list every time, so each call replaces 500 items with equal ones; compare it
    // with the time per update above, not per iteration.
    for (auto _ : state) service.ReplaceItems("owner", next);
}
BENCHMARK(BM_ReplaceItems500)->Unit(benchmark::kMicrosecond);

void BM_GetStoreItems2000x200(benchmark::State& state) {
    platform::backend::LocalBackend backend;
    // With no delay, a pump of zero seconds is enough to deliver an answer, so no waiting enters
    // the figure.
    backend.SetCompletionDelay(0);
    platform::backend::BackendClient::SetCurrent(&backend);
    // The login gets no callbacks; the pump after it completes it before the store makes its first
    // request.
    backend.LoginWithCustomId({"T", "bench", true, false}, nullptr, nullptr);
    backend.Pump(0);
    PlayFabRequestManager::ResetStaticStateForTests();

    platform::backend::GetCatalogItemsResult catalog;
    platform::backend::GetStoreItemsResult offers;
    for (int n = 0; n < 2000; ++n) {
        platform::backend::CatalogItem item;
        item.ItemId = "item" + std::to_string(n);
        item.ItemClass = "Basic";
        item.DisplayName = item.ItemId;
        catalog.Catalog.push_back(std::move(item));
        // Every tenth item gets an offer, 200 in all: n = 40 gives item40 at 40 SC and 1 HC.
        if (n % 10 == 0) offers.Store.push_back({"item" + std::to_string(n), {{"SC", n}, {"HC", 1}}});
    }
    StoreService store;
    store.Configure(std::make_shared<CatalogItemFactory>(), "main", "shop");
    // The canned answer must be in place before the request it is meant for. The pump then
    // delivers the catalog, so the loop starts with the catalog call already finished.
    backend.AnswerNext(platform::backend::LocalBackend::kGetCatalogItems, catalog);
    store.GetCatalog(nullptr, nullptr, nullptr);
    backend.Pump(0);

    std::size_t received = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PlayFabRequestManager::ResetStaticStateForTests();
        // An answer serves only the next call, so it is set again in each iteration, off the
        // clock.
        backend.AnswerNext(platform::backend::LocalBackend::kGetStoreItems, offers);
        // Keeps the log from growing with the number of iterations.
        backend.ClearCallLog();
        state.ResumeTiming();
        store.GetStoreItems([&](const std::vector<StoreItem>& got) { received = got.size(); }, nullptr,
                            nullptr);
        // The completion runs inside this pump, so the timed part covers the request, the building
        // of the offers and the callback.
        backend.Pump(0);
    }
    if (received != 200) state.SkipWithError("not every offer arrived");
    // The backend is a local of this function, so the client has to let go of it before the
    // function returns.
    platform::backend::BackendClient::SetCurrent(nullptr);
    ServiceLocator::Clear();
    PlayFabRequestManager::ResetStaticStateForTests();
}
BENCHMARK(BM_GetStoreItems2000x200)->Unit(benchmark::kMicrosecond);

// From Setup to the completion callback: device login (account created), player info, store set-up,
// then the inventory service; every frame is run at once, so the figure is the client's and the local
// backend's work.
void BM_BackendSetup(benchmark::State& state) {
    // One runtime serves all iterations, while the backend, the boot object and the services are
    // made anew in each.
    RuntimeHost host;
    MemorySaveDataStore saveData;
    SaveDataStore::SetInstance(&saveData);
    // Declared outside the loop with the relay, because the config stores the addresses of both.
    PlayerUpdateEvent updates;
    InventoryUpdateRelay relay;
    std::size_t requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ServiceLocator::Clear();
        PlayFabRequestManager::ResetStaticStateForTests();
        platform::backend::LocalBackendOptions options;
        options.titleDataDirectory = std::string(BATTLE_SOURCE_DIR) + "/data/backend";
        // A new backend knows no players, so every iteration goes through account creation and not
        // just a login.
        auto backend = std::make_unique<platform::backend::LocalBackend>(options);
        platform::backend::BackendClient::SetCurrent(backend.get());
        BackendConfig config;
        config.set_TitleId("T");
        config.set_MetadataEnvironment("dev");
        config.set_InfoParameter("T");
        config.set_CatalogVersion("main");
        config.set_StoreVersion("shop");
        config.set_UpdateHandler(&updates);
        config.set_InventoryUpdateSource(&relay);
        const platform::Ref<platform::GameObject> boot = platform::GameObject::Create("Boot");
        const platform::Ref<BackendInstaller> installer = boot->AddComponent<BackendInstaller>();
        bool done = false;
        state.ResumeTiming();
        installer->Setup(&config, std::nullopt, [&](bool) { done = true; });
        // Stops at the callback or after 100 frames, 1.6 simulated seconds; the check below turns
        // a wait that ran out into an error.
        for (int frame = 0; frame < 100 && !done; ++frame) host.runtime->tick(0.016f);
        state.PauseTiming();
        if (!done) state.SkipWithError("the set-up did not complete");
        // Read here because the log goes away with the backend a few lines on.
        requests = backend->CallLog().size();
        // The installer is destroyed and a frame run while the backend is still current; only then
        // is the pointer cleared and the backend freed, so nothing in that frame can reach a
        // deleted one.
        platform::Object::Destroy(boot.get());
        host.runtime->tick(0.016f);
        platform::backend::BackendClient::SetCurrent(nullptr);
        backend.reset();
        state.ResumeTiming();
    }
    state.counters["requests"] = static_cast<double>(requests);
    ServiceLocator::Clear();
    // The save store is a local of this function and must not stay installed after it returns.
    SaveDataStore::SetInstance(nullptr);
    PlayFabRequestManager::ResetStaticStateForTests();
}
BENCHMARK(BM_BackendSetup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
