// The save store's write and load of 10,000 pairs (bytes per second over the file's size), the file's
// encode and decode alone, and a service lookup among 100 registered services (why getters cache).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/framework/file_save_data_store.h"
#include "game/framework/service_locator.h"
#include "platform/core/runtime.h"

namespace {

namespace fs = std::filesystem;

// Measures the save store from end to end and in parts, plus the service locator. This table of
// generated settings feeds all four save runs: i = 3 gives "setting.3" with a value built from 3 *
// 7919 = 23757, and the trailing Japanese text puts multi-byte characters into the file. The write
// and load runs each work in a temporary folder under a runtime of their own, while the encode and
// decode runs touch no disk. The product stays within an int up to about 271,000 pairs.
SaveDataTable Table(int pairs) {
    SaveDataTable table;
    for (int i = 0; i < pairs; ++i) {
        table.emplace("setting." + std::to_string(i), "value " + std::to_string(i * 7919) + " ケン");
    }
    return table;
}

// Owns a randomly named temporary directory and deletes it on destruction. Declare it before the
// runtime that uses it, so that the runtime is gone first.
struct Folder {
    Folder() : path(fs::temp_directory_path() / ("bench-save-" + std::to_string(std::random_device()()))) {
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

platform::RuntimeOptions Options(const fs::path& folder) {
    platform::RuntimeOptions options;
    options.dataDirectory = folder;
    return options;
}

// Flush to file on the worker, waited for: encode, write, fsync and rename.
void BM_SaveStoreWrite(benchmark::State& state) {
    Folder folder;
    platform::Runtime runtime(Options(folder.path));
    // WaitForWrites and path belong to the file-backed class, so this relies on Open returning
    // that kind of store here.
    auto& store = static_cast<FileSaveDataStore&>(SaveDataStore::Open(folder.path));
    const SaveDataTable table = Table(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        store.ReplaceAll(table);
        // The write happens on a worker; without this wait the loop would time only the hand-over,
        // and the file size read below might not be final.
        store.WaitForWrites();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(store.path())));
}
BENCHMARK(BM_SaveStoreWrite)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Open in a fresh runtime: read, decode, verify.
void BM_SaveStoreLoad(benchmark::State& state) {
    Folder folder;
    const std::string bytes = FileSaveDataStore::Encode(Table(static_cast<int>(state.range(0))));
    {
        // The enclosing block ends this runtime before the loop starts, so the file has been
        // written by a runtime that is no longer there when others open it.
        platform::Runtime runtime(Options(folder.path));
        SaveDataStore::Open(folder.path).ReplaceAll(Table(static_cast<int>(state.range(0))));
    }
    for (auto _ : state) {
        state.PauseTiming();
        // An optional lets the runtime be created and ended at chosen points inside the iteration,
        // both with the timer stopped.
        std::optional<platform::Runtime> runtime(std::in_place, Options(folder.path));
        state.ResumeTiming();
        // The single lookup makes the run use what was loaded; next to reading 10,000 pairs its
        // cost is negligible.
        benchmark::DoNotOptimize(SaveDataStore::Open(folder.path).Get("setting.1"));
        state.PauseTiming();
        // Ended in every iteration, so that the next Open has to read the file again instead of
        // meeting a store that is already loaded.
        runtime.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_SaveStoreLoad)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SaveFileEncode(benchmark::State& state) {
    const SaveDataTable table = Table(static_cast<int>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) size = FileSaveDataStore::Encode(table).size();
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_SaveFileEncode)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SaveFileDecode(benchmark::State& state) {
    const std::string bytes = FileSaveDataStore::Encode(Table(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(FileSaveDataStore::Decode(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_SaveFileDecode)->Arg(10000)->Unit(benchmark::kMillisecond);

// 100 services of distinct classes; the one asked for is registered last.
template <int N>
struct Numbered : Service {};

// The fold over the comma operator registers the classes strictly in order 0 to 99, and the vector
// keeps a reference to each service.
template <int... I>
void RegisterAll(std::integer_sequence<int, I...>, std::vector<std::shared_ptr<Service>>& keep) {
    (keep.push_back(ServiceLocator::Register(std::make_shared<Numbered<I>>())), ...);
}

void BM_ServiceLocatorGet(benchmark::State& state) {
    // Starts from an empty locator, so exactly the 100 numbered services are in it during the
    // lookups.
    ServiceLocator::Clear();
    std::vector<std::shared_ptr<Service>> keep;
    RegisterAll(std::make_integer_sequence<int, 100>(), keep);
    // Takes the address of the result, so only the lookup is timed and no service is copied.
    for (auto _ : state) benchmark::DoNotOptimize(&ServiceLocator::Get<Numbered<99>>());
    state.SetItemsProcessed(state.iterations());
    ServiceLocator::Clear();
}
BENCHMARK(BM_ServiceLocatorGet);

}  // namespace

BENCHMARK_MAIN();
