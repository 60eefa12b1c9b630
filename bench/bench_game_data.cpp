// The master data: its formulas (a kept formula against one parsed on every call) and the whole load of
// the sample tables scaled to 20,000 rows, read as downloaded tables (parse and fill of every table).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/data/formula_evaluator.h"
#include "game/data/language_file_loader.h"
#include "game/data/master_data_loader.h"
#include "game/data/master_data_store.h"
#include "game/data/stat_bonus_table.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace {

namespace fs = std::filesystem;
// Benchmarks two sides of the master data. The formula runs evaluate one expression over levels 0
// to 19 through three routes: the evaluator given the text, a parse in every iteration, and a
// prebuilt level formula. The load run multiplies the sample tables in memory, hands them to a
// loader through a cached text source and ticks the runtime until the loader is done. The last run
// rebuilds a stat bonus table from a fixed set of masteries and applies it. Inputs are built
// before the timed loops, and the load run resets the store between iterations.
const fs::path kResources = fs::path(BATTLE_SOURCE_DIR) / "data" / "resources";
constexpr std::size_t kScaledRows = 20000;

// Has a branch on either side of level 10, and the runs cycle through both: level 4 gives 4 * 10 +
// Max(4, 3) * 2 = 48, level 12 gives 12 * 12.5 + 100 = 250.
constexpr const char* kFormula = "if(level >= 10, level * 12.5 + 100, level * 10 + Max(level, 3) * 2)";

void BM_EvaluateCachedFormula(benchmark::State& state) {
    FormulaParameters parameters{{"level", std::int64_t{0}}};
    std::int64_t level = 0;
    for (auto _ : state) {
        // Writes through the iterator to the single entry, so changing the level costs no key
        // lookup and no new map node inside the timed loop.
        parameters.begin()->second = level++ % 20;
        benchmark::DoNotOptimize(FormulaEvaluator::EvaluateFloat(kFormula, &parameters));
    }
}
BENCHMARK(BM_EvaluateCachedFormula);

void BM_EvaluateUncachedFormula(benchmark::State& state) {
    FormulaParameters parameters{{"level", std::int64_t{0}}};
    std::int64_t level = 0;
    for (auto _ : state) {
        parameters.begin()->second = level++ % 20;
        // Parsing inside the loop is the point of this run; the expression and the levels match
        // the cached run, so the two figures can be compared directly.
        const ParsedFormula parsed = ParsedFormula::Parse(kFormula);
        benchmark::DoNotOptimize(parsed.Evaluate(&parameters, &FormulaEvaluator::HandleFunction));
    }
}
BENCHMARK(BM_EvaluateUncachedFormula);

void BM_EvaluateLevelFormula(benchmark::State& state) {
    // Built once outside the loop, so only Evaluate is timed, and no parameter map is needed: the
    // level goes in as a plain integer.
    const LevelFormula formula({kFormula}, 1);
    std::int32_t level = 0;
    for (auto _ : state) benchmark::DoNotOptimize(formula.Evaluate(level++ % 20));
}
BENCHMARK(BM_EvaluateLevelFormula);

class TextsByName final : public CachedTextSource {
public:
    // Returns a copy of the stored text, or nullopt for a name that has no table. The view is
    // turned into a string because the map's default comparison only looks up by its own key type.
    std::optional<std::string> LoadCachedText(std::string_view name) override {
        const auto it = texts.find(std::string(name));
        return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool HasCachedData() const override { return true; }
    std::map<std::string, std::string> texts;
};

// The key member of each table's rows.
const std::map<std::string, std::string> kKeyMembers{{"Achievements", "key"},
                                                     {"AssetBundleGroups", "name"},
                                                     {"CatalogItems", "itemId"},
                                                     {"Chapters", "id"},
                                                     {"FighterUnlocks", "catalogItemId"},
                                                     {"InboxMessages", "id"},
                                                     {"Levels", "level"},
                                                     {"Parameters", "key"},
                                                     {"Rarities", "rarity"},
                                                     {"StoryNodes", "nodeId"}};

// Each sample table with its rows repeated under new keys, about kScaledRows rows in all.
std::shared_ptr<TextsByName> ScaledTables(std::size_t& rows) {
    // The map orders the tables by name whatever order the directory is read in, and ordered_json
    // keeps each row's members in file order when it is dumped again.
    std::map<std::string, nlohmann::ordered_json> tables;
    std::size_t sampleRows = 0;
    for (const auto& entry : fs::directory_iterator(kResources / "MasterData")) {
        const std::string name = entry.path().filename().string();
        // Each table sits in a folder of its own name, as Levels/Levels.json. A folder without
        // such a file makes the parse throw.
        std::ifstream in(entry.path() / (name + ".json"));
        tables[name] = nlohmann::ordered_json::parse(in);
        sampleRows += tables[name].size();
    }
    // Rounds up so that the total passes kScaledRows: 300 sample rows give 20000 / 300 + 1 = 67
    // copies, 20,100 rows. Needs at least one sample row, since it divides by their number.
    const std::size_t copies = kScaledRows / sampleRows + 1;
    auto source = std::make_shared<TextsByName>();
    rows = 0;
    for (auto& [name, table] : tables) {
        const auto member = kKeyMembers.find(name);
        const std::string key = member == kKeyMembers.end() ? "id" : member->second;
        nlohmann::ordered_json scaled = nlohmann::ordered_json::array();
        for (std::size_t copy = 0; copy < copies; ++copy) {
            // Takes the row by value, so every copy starts from the untouched sample and the key
            // changes below do not pile up.
            for (nlohmann::ordered_json row : table) {
                auto& value = row[key];
                if (value.is_string()) {
                    // Every copy gets a suffix, the first one too: key "a" becomes "a.0", "a.1"
                    // and so on.
                    value = value.get<std::string>() + "." + std::to_string(copy);
                } else {
                    // Copy 0 keeps its number and copy 2 of key 7 becomes 200007. The keys stay
                    // distinct as long as the sample's own numbers span less than 100000.
                    value = value.get<std::int64_t>() + static_cast<std::int64_t>(copy) * 100000;
                }
                // The one deliberate warning of the samples would flood the log.
                if (row.contains("fighterClass")) row["fighterClass"] = "Striker";
                scaled.push_back(std::move(row));
            }
        }
        rows += scaled.size();
        source->texts[name] = scaled.dump();
    }
    return source;
}

void BM_LoadScaledMasterData(benchmark::State& state) {
    // Static because the library may call this function several times while it settles the
    // iteration count; the runtime is then created once and shared by those calls.
    static platform::Runtime runtime([] {
        platform::RuntimeOptions options;
        options.resourceRoot = kResources;
        return options;
    }());
    // A static initializer used as a once-only guard, so repeated calls do not register a second
    // language loader.
    static const bool registered = [] {
        ServiceLocator::Register(std::make_shared<LanguageFileLoader>());
        return true;
    }();
    (void)registered;
    std::size_t rows = 0;
    // Reading, copying and dumping the tables happens here, before the loop, and stays out of the
    // figure.
    const auto source = ScaledTables(rows);
    for (auto _ : state) {
        state.PauseTiming();
        // Each load starts from a reset store, so no iteration builds on the rows of the one
        // before.
        MasterDataStore::ResetInstance();
        auto host = platform::GameObject::Create("MasterData");
        auto loader = host->AddComponent<MasterDataLoader>();
        loader->set_Cache(source);
        state.ResumeTiming();
        loader->Load(DataLoader::kDownloadedMode);
        while (!loader->get_IsDone()) runtime.tick(1.0f / 60.0f);
        state.PauseTiming();
        // A load that ended on the built-in tables would time far fewer rows than the counter
        // reports, so the run is marked as failed.
        if (loader->get_IsLocal()) state.SkipWithError("the scaled tables fell back to the built-in ones");
        // The host is destroyed and one more frame run with the timer stopped, which keeps the
        // teardown out of the next measurement.
        platform::Object::Destroy(host.get());
        runtime.tick(1.0f / 60.0f);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows));
}
BENCHMARK(BM_LoadScaledMasterData)->Unit(benchmark::kMillisecond);

// A fighter holding 40 masteries over ten stats: the table rebuilt from them, then applied to the
// ten stats as the stat views do.
void BM_StatBonusRebuildAndApply(benchmark::State& state) {
    const char* kinds[] = {"Flat", "Add", "Multiplier"};
    StatBonusTable::MasteryList masteries;
    for (int id = 0; id < 40; ++id) {
        MasteryRow row;
        row.id = id;
        row.name = "m";
        row.nodeKind = "Stat";
        row.target = "Main";
        row.stat = "Power";
        // Kind and stat cycle at different lengths, so every stat meets all three kinds: stat 3
        // gets ids 3, 13, 23 and 33, which are Flat, Add, Multiplier and Flat.
        row.bonusKind = kinds[id % 3];
        row.value = 1.25f;
        auto definition = std::make_shared<MasteryDefinition>(row);
        // The row names the same stat for all 40, so the definition's stat is set directly to
        // spread them over the values 0 to 9 that Apply is given below.
        definition->Stat = static_cast<StatType>(id % 10);
        masteries.push_back(std::make_shared<OwnedMastery>(definition));
    }
    const std::vector<int> stats = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    StatBonusTable table;
    for (auto _ : state) {
        table.Rebuild(masteries);
        benchmark::DoNotOptimize(table.Apply(stats, 100.0f));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_StatBonusRebuildAndApply);

}  // namespace

BENCHMARK_MAIN();
