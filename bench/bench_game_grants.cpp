// Grants: the end of a won story battle against the local backend on the fixture world, from
// FinishBattle to its on-success (health sync, battle result, granted items, the inventory read and the
// balances read; every frame is run at once, so the figure is the client's and the local backend's
// work); and RewardSummary::Fill of 50 granted records whose origin chains are three records deep.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/playfab/backend_installer.h"
#include "game/backend/playfab/i_inventory_service.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/load_chain_services.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/transport/playfab_request_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/data/metadata_item_def.h"
#include "game/data/model_dialogs.h"
#include "game/data/owned_unit_model.h"
#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/framework/memory_save_data_store.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "platform/backend/local_backend.h"
#include "platform/core/game_object.h"
#include "platform/core/player_prefs.h"
#include "platform/core/runtime.h"
#include "tests/game/backend/world_fixture_data.h"

namespace {

namespace fs = std::filesystem;
// Times what follows a won battle. WorldHost builds a logged-in player on a local backend, and
// StoryBattle builds one finished match from that player's data. The battle run passes the match
// to the API service and ticks frames until a callback arrives, then puts the inventory back so
// that iterations stay equal. The reward run needs no backend: it registers a small catalog by
// hand and fills a summary from prepared records. Both rely on process-wide state, which they
// reset before use and clear afterwards.
constexpr float kFrame = 0.25f;
// One second more than an hour, so a single tick of this length carries the clock past an hourly
// limit.
constexpr float kThrottleHour = 3601.0f;

// The player of the fixture world logged in and its data loaded, as the boot leaves it.
struct WorldHost {
    // The order matters: the runtime comes first, then the static state is cleared, then the
    // backend is made current, and only then do the services start that talk to it. If the load
    // fails the object still exists, and loaded stays false.
    WorldHost()
        : folder(fs::temp_directory_path() / ("bench-grants-" + std::to_string(std::random_device()()))) {
        platform::RuntimeOptions options;
        options.dataDirectory = folder;
        // A manual clock follows the ticks and not the wall, so simulated hours cost no real time.
        options.clock = std::make_shared<platform::ManualClock>();
        runtime = std::make_unique<platform::Runtime>(options);
        // The library may call the benchmark several times in one process, so whatever an earlier
        // host left in these statics is dropped first.
        PlayFabRequestManager::ResetStaticStateForTests();
        MessageHub::Cleanup();
        ServiceLocator::Clear();
        platform::backend::LocalBackendOptions world;
        world.titleDataDirectory = std::string(BATTLE_SOURCE_DIR) + "/data/backend_world";
        world.liveRevision = 3;
        backend = std::make_unique<platform::backend::LocalBackend>(world);
        // Only a raw pointer is handed over, so the backend has to outlive every call made through
        // the client.
        platform::backend::BackendClient::SetCurrent(backend.get());
        MasterDataStore::ResetInstance();
        // Has to follow the reset, which would otherwise throw these rows away.
        AddWorldMasterData();
        // Dialogs are counted instead of shown. One that opens while the data loads means that the
        // load has stopped, and the wait below ends on it. The openers capture this object, so the
        // destructor takes them out again.
        ModelDialogs::SetOpeners([this](const std::string&, std::function<void()>) { ++dialogs; },
                                 [this] { ++dialogs; });
        platform::PlayerPrefs::DeleteKey(UserDataStore::kSelectedFighterKey);
        // A fixed login id, stored before the set-up starts, makes every host log in as the same
        // device.
        platform::PlayerPrefs::SetString(BackendInstaller::kLoginIdKey, "bench-device");
        SaveDataStore::SetInstance(&saveData);

        ServiceLocator::Register(products);
        bool installed = false;
        backendSetup.Start([&](bool done) { installed = done; });
        // Waits for both signals, because the services created next need the inventory service to
        // be registered already.
        RunUntil([&] { return installed && ServiceLocator::Find<IInventoryService>() != nullptr; });
        api = LoadChainServices::Register(*platform::GameObject::Create("Services"));
        api->Init(false);
        RunUntil([&] { return api->get_UserData()->IsLoaded.get_Value() || dialogs > 0; });
        loaded = api->get_UserData()->IsLoaded.get_Value();
    }
    // Takes things down in reverse: the services, then the runtime, then the backend they talk to.
    // The save store must be unset here, before the member it points to is destroyed, and the
    // folder goes last with an error code, so a failed delete cannot throw from a destructor.
    ~WorldHost() {
        api.reset();
        runtime.reset();
        backend.reset();
        ModelDialogs::SetOpeners(nullptr, nullptr);
        SaveDataStore::SetInstance(nullptr);
        MessageHub::Cleanup();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        PlayFabRequestManager::ResetStaticStateForTests();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // Checks the condition before each frame and returns the frames run: a condition that turns
    // true in the third frame gives 3, one already true gives 0. It gives up after 800 frames, 200
    // simulated seconds, without reporting it, so callers must look at their own flags afterwards.
    template <class Condition>
    int RunUntil(Condition condition) {
        int frames = 0;
        for (; frames < 800 && !condition(); ++frames) runtime->tick(kFrame);
        return frames;
    }

    fs::path folder;
    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<platform::backend::LocalBackend> backend;
    std::shared_ptr<RecordingProductRegistry> products = std::make_shared<RecordingProductRegistry>();
    MemorySaveDataStore saveData;
    WorldBackendSetup backendSetup;
    std::shared_ptr<ApiService> api;
    // Raised by both dialog openers; any value above zero ends the wait for the player's data.
    int dialogs = 0;
    bool loaded = false;
};

// A won story battle of the player's first fighter against a computer opponent.
struct StoryBattle {
    // Entry 0 is the player's first unit and entry 1 the opponent, so the winner index 0 set at
    // the end makes it a won battle. Needs loaded user data with at least one unit, and master
    // data that holds fighter 3.
    explicit StoryBattle(UserDataStore& data) {
        auto match = std::make_shared<BattlePlayerControllers>();
        match->set_MatchType(ApiService::kStoryMode);
        for (int i = 0; i < 2; ++i) {
            auto entry = std::make_shared<BattlePlayerEntry>();
            entry->set_StartHp(1000);
            match->Entries.push_back(entry);
        }
        match->Entries[0]->set_Unit(data.Units[0]);
        match->Entries[1]->set_Unit(std::make_shared<OwnedUnitModel>(
            MasterDataStore::Instance().Fighters.TryGet(3), OwnedUnitModel::Opponent));
        chapter->ChapterId = 104;
        node->NodeId = 7;
        // The node keeps only a raw pointer to its chapter, which is why this struct holds the
        // chapter for as long as the node.
        node->Chapter = chapter.get();
        match->set_StoryNode(node);
        result = std::make_shared<BattleResult>(match, BattleResult::Settings{11, 22, 33, 44, 55});
        result->set_Winner(0);
    }
    std::shared_ptr<StoryChapter> chapter = std::make_shared<StoryChapter>();
    std::shared_ptr<StoryNode> node = std::make_shared<StoryNode>();
    std::shared_ptr<BattleResult> result;
};

void BM_FinishStoryBattle(benchmark::State& state) {
    WorldHost host;
    if (!host.loaded) {
        state.SkipWithError("the player's data did not load");
        return;
    }
    const std::string player = host.backend->PlayerId();
    // The instance ids owned before the first battle; anything outside this set was granted by a
    // battle and is removed after each iteration.
    std::set<std::string> initial;
    for (const auto& item : host.backend->Database().items(player)) initial.insert(item.ItemInstanceId);
    std::size_t requests = 0;
    std::string calls;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new match for every iteration, built off the clock, so no result is handed in twice.
        const StoryBattle battle(*host.api->get_UserData());
        // Empties the log, so the request count and the call list describe one battle and not the
        // sum of all.
        host.backend->ClearCallLog();
        bool done = false;
        bool failed = false;
        state.ResumeTiming();
        host.api->FinishBattle(
            battle.result, [&] { done = true; },
            [&](const std::string& error) {
                failed = true;
                state.SetLabel(error);
            });
        // Ends on success, on error or at the frame limit. The flags live in this iteration, and
        // the callbacks write to them by reference.
        frames = host.RunUntil([&] { return done || failed; });
        state.PauseTiming();
        // Covers a reported error as well as a wait that ran out, since done is set by the success
        // callback alone.
        if (!done) {
            state.SkipWithError("the battle did not end in success");
            break;
        }
        requests = host.backend->CallLog().size();
        // Rebuilt each time, so the label shows the last battle's calls in order: the function
        // name where an entry has one, otherwise the operation.
        calls.clear();
        for (const auto& entry : host.backend->CallLog())
            calls += (calls.empty() ? "" : " ") + (entry.Function.empty() ? entry.Operation : entry.Function);
        // Each won fight grants a chest and a potion: take them back so every iteration reads the
        // same inventory.
        for (const auto& item : host.backend->Database().items(player))
            if (!initial.count(item.ItemInstanceId)) host.backend->Database().removeItem(item.ItemInstanceId);
        // An hour passes between battles, so the health sync's hourly throttle never defers one.
        host.runtime->tick(kThrottleHour);
        state.ResumeTiming();
    }
    state.counters["requests"] = static_cast<double>(requests);
    state.counters["frames"] = frames;
    // If the very first battle fails, the list is still empty and the label keeps the error
    // message.
    if (!calls.empty()) state.SetLabel(calls);
}
BENCHMARK(BM_FinishStoryBattle)->Unit(benchmark::kMillisecond);

// Builds an item definition whose metadata is a small JSON text: metadata "1" becomes
// {"metadataId":"1"}.
template <class T>
std::shared_ptr<T> Definition(const std::string& itemId, const std::string& metadata) {
    auto definition = std::make_shared<T>();
    definition->Init(itemId, nullptr, itemId, {}, R"({"metadataId":")" + metadata + R"("})");
    return definition;
}

// 50 gear records, each out of a chain of three: gear, out of gear, out of gear.
std::vector<RewardRecord> GrantedWithOrigins() {
    std::vector<RewardRecord> records;
    for (int n = 0; n < 50; ++n) {
        RewardRecord record("g" + std::to_string(n), n % 2 ? "eq.gloves" : "eq.vest", "Gear");
        // Walks down the chain as it grows. Each record owns its origin, so the pointer stays good
        // until the record itself is moved into the list, after the last step. For n = 3 the
        // record g3 is gloves, and its origins o3.0, o3.1 and o3.2 are vest, gloves and vest.
        RewardRecord* last = &record;
        for (int depth = 0; depth < 3; ++depth) {
            last->set_Origin(
                std::make_unique<RewardRecord>("o" + std::to_string(n) + "." + std::to_string(depth),
                                               depth % 2 ? "eq.gloves" : "eq.vest", "Gear"));
            last = last->Origin.get();
        }
        records.push_back(std::move(record));
    }
    return records;
}

void BM_RewardSummaryFill50Depth3(benchmark::State& state) {
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    const platform::Runtime runtime(options);
    ServiceLocator::Clear();
    MasterDataStore::ResetInstance();
    AddWorldMasterData();
    // Lives on the stack and is registered by reference, so the locator must be cleared before
    // this function returns.
    ApiService api;
    api.UserData = std::make_unique<UserDataStore>();
    // Holds exactly the two item ids that the records and their origins use.
    api.UserData->Catalog = std::make_shared<ItemCatalog>(IItemCatalog::Definitions{
        Definition<GearItemDef>("eq.gloves", "1"), Definition<GearItemDef>("eq.vest", "2")});
    ServiceLocator::Register(api);
    const std::vector<RewardRecord> records = GrantedWithOrigins();
    std::size_t listed = 0;
    for (auto _ : state) {
        // A new summary each time, so Fill always starts empty; creating and destroying it is part
        // of the figure.
        RewardSummary summary;
        summary.Fill(&records);
        listed = summary.Equipment.size();
        benchmark::DoNotOptimize(summary);
    }
    // The list must hold 50 entries for 50 records. A different count would mean records were left
    // out or listed more than once, and the time would not stand for the intended work.
    if (listed != records.size()) state.SkipWithError("not every record was listed");
    ServiceLocator::Clear();
    MasterDataStore::ResetInstance();
}
BENCHMARK(BM_RewardSummaryFill50Depth3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
