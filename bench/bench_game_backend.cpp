// The backend call path on the local backend with its player file in a temporary directory: a typed
// cloud-script call through Send<T>, the gate and the backend until its callback runs (calls per
// second); an inventory read of 500 items; the cost per release of a 1,000-call drain; a key-value read
// of 100 keys and a wallet refresh of 8 balances, each from the call to its completion. The player
// file itself: an open (with its quick check) of a file of 10,000 items, a store purchase through the
// backend, and a purchase's writes under the rollback journal (how files were kept before) and under
// WAL with full syncs (how they are kept now), in ms.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/backend/playfab/user_data_key_value_service.h"
#include "game/backend/playfab/wallet_balance_source.h"
#include "game/backend/transport/api_message.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/backend/transport/playfab_request_manager.h"
#include "platform/backend/local_backend.h"
#include "platform/backend/sqlite_statement.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// The request benchmarks share Setup: they issue a call through PlayFabRequestManager or a class
// that uses it, then tick the runtime so the backend can answer. Their callbacks count or flag
// what arrived, and a check after most loops turns a lost answer into an error instead of a
// flattering figure. The file benchmarks at the end have no runtime; they use a temporary Folder
// with a PlayerDatabase, a LocalBackend pumped by hand, or a bare SQLite connection. Payload is
// the type the typed call's response is read into.
struct Payload {
    int v = 0;
};
// The JSON library finds this overload through Payload's namespace, so the two have to stay
// together. at() throws on a missing key, so an answer without v cannot pass as 0.
void from_json(const ordered_json& json, Payload& payload) {
    payload.v = json.at("v").get<int>();
}

// A runtime on a manual clock, the local backend on a temporary file with a player logged in, and the
// limits opened so the figures show the path, not the waiting.
struct Setup {
    Setup()
        : folder(fs::temp_directory_path() / ("bench-backend-" + std::to_string(std::random_device()()))) {
        platform::RuntimeOptions options;
        options.dataDirectory = folder;
        clock = std::make_shared<platform::ManualClock>();
        options.clock = clock;
        runtime = std::make_unique<platform::Runtime>(options);
        // The request manager keeps its limiters and deferred calls in statics. Resetting them
        // here and in the destructor keeps one benchmark's leftovers out of the next.
        PlayFabRequestManager::ResetStaticStateForTests();
        backend = std::make_unique<platform::backend::LocalBackend>(platform::backend::LocalBackendOptions{
            platform::backend::LocalBackend::DatabaseFileIn(folder), {}, 1, nullptr});
        // Only a bare pointer is handed over; Setup keeps the ownership, so the backend has to
        // live as long as calls can reach it.
        platform::backend::BackendClient::SetCurrent(backend.get());
        backend->LoginWithCustomId({"T", "bench", true, false}, nullptr, nullptr);
        // This tick lets the login complete. The benchmarks read PlayerId() straight after
        // construction, so it cannot be left for their first timed tick.
        runtime->tick(0.016f);
        for (RateLimiter* limiter :
             {&PlayFabRequestManager::GlobalLimiter(), &PlayFabRequestManager::QuickCallLimiter(),
              &PlayFabRequestManager::CloudScriptLimiter()}) {
            limiter->set_Limit(INT_MAX);
        }
    }
    ~Setup() {
        // The runtime goes first, so its objects are destroyed while the backend they may call
        // still exists.
        runtime.reset();
        backend.reset();
        PlayFabRequestManager::ResetStaticStateForTests();
        std::error_code ec;
        // The error_code overload reports a failure instead of throwing, and an exception leaving
        // a destructor would end the program.
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    std::shared_ptr<platform::ManualClock> clock;
    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<platform::backend::LocalBackend> backend;
};

void BM_TypedCloudScriptCall(benchmark::State& state) {
    Setup setup;
    // The answer carries a wallet update beside the response, so the measured path includes an
    // answer with both parts. For a = 1 and b = 2 the response is v = 3.
    setup.backend->Functions().Add("sum", [](platform::backend::CloudScriptContext&, const ordered_json& p) {
        return ordered_json{{"response", {{"v", p.at("a").get<int>() + p.at("b").get<int>()}}},
                            {"auxiliar", {{"walletUpdate", {{"SC", 5}}}}}};
    });
    CloudScriptCaller caller;
    int received = 0;
    for (auto _ : state) {
        caller.Send<Payload>(
            ApiMessage("sum", ordered_json{{"a", 1}, {"b", 2}}), [&](const Payload* p) { received += p->v; },
            nullptr, nullptr);
        setup.runtime->tick(0.016f);
    }
    // Every answer adds 1 + 2 = 3, so 1,000 iterations have to end at 3,000; a smaller sum means
    // that some callback was not reached by its single tick.
    if (received != 3 * static_cast<int>(state.iterations())) state.SkipWithError("a callback did not run");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypedCloudScriptCall);

void BM_InventoryRead500(benchmark::State& state) {
    Setup setup;
    const std::string player = setup.backend->PlayerId();
    // One transaction for all 500 rows, so the preparation pays for one commit and not for 500.
    setup.backend->Database().transaction([&] {
        for (int i = 0; i < 500; ++i) {
            platform::backend::ItemInstance item;
            // 40 item ids in turn, so each has 12 or 13 instances; the level runs from 0 to 8.
            item.ItemId = "card_" + std::to_string(i % 40);
            item.ItemClass = "Card";
            item.DisplayName = "Card";
            item.CustomData = std::map<std::string, std::string>{{"level", std::to_string(i % 9)}};
            setup.backend->Database().addItem(player, std::move(item));
        }
    });
    // Overwritten by each read, so the check after the loop speaks for the last one. The starting
    // 0 makes a callback that never ran fail that check.
    std::size_t items = 0;
    for (auto _ : state) {
        PlayFabRequestManager::InventoryRead(
            {}, [&](const platform::backend::GetUserInventoryResult& r) { items = r.Inventory.size(); },
            nullptr, nullptr);
        setup.runtime->tick(0.016f);
    }
    if (items != 500) state.SkipWithError("inventory did not read 500 items");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InventoryRead500);

// One frame per second of real time: each frame's drain releases one queued inventory read.
void BM_DrainRelease(benchmark::State& state) {
    constexpr int kCalls = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that it can be both built and torn down with the timer paused; every
        // drain starts with a new runtime, backend and player file.
        auto setup = std::make_unique<Setup>();
        platform::GameObject::Create("Manager")->AddComponent<PlayFabRequestManager>();
        for (RateLimiter* limiter :
             {&PlayFabRequestManager::GlobalLimiter(), &PlayFabRequestManager::QuickCallLimiter()}) {
            // Opened again now that the manager component exists, so the drain runs against
            // INT_MAX whatever limits its start-up leaves behind.
            limiter->set_Limit(INT_MAX);
        }
        for (int i = 0; i < kCalls; ++i) {
            PlayFabRequestManager::Defer(
                "bench", [] { PlayFabRequestManager::InventoryRead({}, nullptr, nullptr, nullptr); });
        }
        state.ResumeTiming();
        while (!PlayFabRequestManager::DeferredCalls().empty()) setup->runtime->tick(1.0f);
        // The loop stops as soon as the queue is empty, which can be before the last released read
        // is answered. One more frame brings that answer into the measured time.
        setup->runtime->tick(1.0f);
        state.PauseTiming();
        setup.reset();
        state.ResumeTiming();
    }
    // Counted in calls, not drains: one iteration stands for 1,000 items, which makes the rate one
    // of releases.
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_DrainRelease)->Unit(benchmark::kMillisecond);

void BM_GetValues100(benchmark::State& state) {
    Setup setup;
    const std::string player = setup.backend->PlayerId();
    std::vector<std::string> keys;
    setup.backend->Database().transaction([&] {
        for (int i = 0; i < 100; ++i) {
            // Starting at 1000 gives keys of equal length, key1000 to key1099. The same list is
            // used for the stored rows and for the reads.
            keys.push_back("key" + std::to_string(1000 + i));
            setup.backend->Database().setUserData(player, false, keys.back(), std::string(200, 'v'));
        }
    });
    UserDataKeyValueService service;
    int values = 0;
    for (auto _ : state) {
        // Captured by reference in the completion callback. The iteration does not end before the
        // flag is set, so the reference is still valid when the callback runs.
        bool done = false;
        service.GetValues(
            keys, [&](const std::string&, const std::optional<std::string>&) { ++values; }, nullptr, nullptr,
            [&] { done = true; });
        while (!done) setup.runtime->tick(0.016f);
    }
    // One callback per key is expected, so 10 iterations have to count 1,000.
    if (values != 100 * static_cast<int>(state.iterations())) state.SkipWithError("a value did not arrive");
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_GetValues100)->Unit(benchmark::kMillisecond);

void BM_WalletRefresh8(benchmark::State& state) {
    Setup setup;
    const std::string player = setup.backend->PlayerId();
    // Eight different codes, so the map the refresh delivers has to hold eight entries; the check
    // after the loop relies on that number.
    for (const char* code : {"SC", "HC", "EV", "AR", "TK", "GM", "PV", "CH"})
        setup.backend->Database().setBalance(player, code, 100);
    WalletBalanceSource source;
    std::size_t held = 0;
    for (auto _ : state) {
        bool done = false;
        source.Refresh(
            "",
            [&](const IWalletBalanceSource::BalanceMap& b) {
                held = b.size();
                done = true;
            },
            nullptr, nullptr);
        while (!done) setup.runtime->tick(0.016f);
    }
    if (held != 8) state.SkipWithError("the refresh did not read 8 balances");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WalletRefresh8)->Unit(benchmark::kMillisecond);

}  // namespace

// A temporary folder removed with the object.
struct Folder {
    Folder() : path(fs::temp_directory_path() / ("bench-db-" + std::to_string(std::random_device()()))) {
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

void BM_OpenWithQuickCheck10000Items(benchmark::State& state) {
    Folder folder;
    const fs::path file = folder.path / "players.sqlite3";
    {
        // The enclosing block closes this database before the loop, so the timed opens meet a
        // finished file that no other connection holds.
        platform::backend::PlayerDatabase db(file);
        const std::string player = db.createPlayer("bench");
        // All 10,000 items go in with one commit; a commit for each would make the preparation far
        // longer than the measurement.
        db.transaction([&] {
            for (int i = 0; i < 10000; ++i) {
                platform::backend::ItemInstance item;
                item.ItemId = "card_" + std::to_string(i % 40);
                item.ItemClass = "Card";
                item.DisplayName = "Card";
                item.RemainingUses = i % 7;
                item.CustomData = std::map<std::string, std::string>{{"level", std::to_string(i % 9)}};
                db.addItem(player, std::move(item));
            }
        });
    }
    for (auto _ : state) {
        // Constructed and destroyed inside the loop, so the figure covers the close as well as the
        // open with its check.
        platform::backend::PlayerDatabase db(file);
        benchmark::DoNotOptimize(db.movedAside());
    }
    state.counters["file_kB"] = static_cast<double>(fs::file_size(file)) / 1024.0;
}
BENCHMARK(BM_OpenWithQuickCheck10000Items)->Unit(benchmark::kMillisecond);

// A store purchase through the backend, answered: the balance read and set and the item stored, synced.
void BM_StorePurchase(benchmark::State& state) {
    Folder folder;
    platform::backend::LocalBackendOptions options;
    options.databaseFile = platform::backend::LocalBackend::DatabaseFileIn(folder.path);
    // Title data comes from the source tree, through a macro the build has to define. The player
    // file stays in the temporary folder.
    options.titleDataDirectory = fs::path(BATTLE_SOURCE_DIR) / "data" / "backend_world";
    platform::backend::LocalBackend backend(options);
    backend.LoginWithCustomId({"T", "bench", true, false}, nullptr, nullptr);
    // There is no runtime here to drive the backend, so the login is pumped by hand. It has to be
    // done before the next line asks for the player id.
    backend.Pump(INT_MAX);
    // At 40 a purchase, 2,147,483,647 lasts for 53,687,091 purchases, so the loop does not run
    // into an empty balance.
    backend.Database().setBalance(backend.PlayerId(), "SC", INT_MAX);
    int answered = 0;
    for (auto _ : state) {
        backend.PurchaseItem(
            {"potion_health", "SC", 40, "", "shop"},
            [&](const platform::backend::PurchaseItemResult&) { ++answered; }, nullptr);
        backend.Pump(INT_MAX);
    }
    // No error callback is passed, so a refused purchase shows only as a count that falls behind
    // the iterations.
    if (answered != static_cast<int>(state.iterations())) state.SkipWithError("a purchase was refused");
}
BENCHMARK(BM_StorePurchase)->Unit(benchmark::kMillisecond);

// The same writes as a purchase on a file of the player schema's shape; 0: the rollback journal with
// SQLite's default syncs, 1: WAL with full syncs.
void BM_PurchaseWrites(benchmark::State& state) {
    Folder folder;
    const fs::path file = folder.path / "players.sqlite3";
    { platform::backend::PlayerDatabase shaped(file); }
    // The PlayerDatabase above is opened and closed just to create the tables. The writes go
    // through this separate connection, whose journal and sync settings are chosen below.
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    // WAL mode is stored in the file and outlives the connection that set it, so the rollback case
    // has to ask for DELETE explicitly. The synchronous setting belongs to a connection and is
    // therefore made on this one.
    sqlite3_exec(db,
                 state.range(0) ? "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL"
                                : "PRAGMA journal_mode = DELETE",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "INSERT INTO balances VALUES ('P1', 'SC', 1000000000)", nullptr, nullptr, nullptr);
    long n = 0;
    for (auto _ : state) {
        // IMMEDIATE takes the write lock at the start, so the balance is read and updated under
        // one lock and the transaction need not upgrade from reader to writer halfway.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        {
            // The inner block ends the three statements before COMMIT. This read is stepped once
            // and not to its end, so it would otherwise still be open at the commit.
            platform::backend::SqliteStatement read(db, "SELECT amount FROM balances WHERE player_id = 'P1'");
            read.step();
            platform::backend::SqliteStatement write(
                db, "UPDATE balances SET amount = ?1 WHERE player_id = 'P1'");
            write.bind(1, read.integer(0) - 40).run();
            platform::backend::SqliteStatement item(
                db,
                "INSERT INTO items (instance_id, owner, item_id, item_class, display_name) VALUES (?1, 'P1',"
                " 'potion_health', 'Consumable', 'Health potion')");
            // A new id on each pass, I1, I2 and so on, keeps the inserts of repeated iterations
            // from colliding.
            item.bind(1, "I" + std::to_string(++n)).run();
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}
BENCHMARK(BM_PurchaseWrites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
