// Term tables at the game's size: 5,000 rows in 13 languages. A fresh load of the whole table; the
// start-up shape (a fresh one-language table, then twelve merged loads that each add a language and
// so grow every row); and a Get of the current language.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/framework/localization.h"
#include "game/framework/localization_languages.h"
#include "platform/core/runtime.h"

namespace {

constexpr int kRows = 5000;

std::string Table(const std::vector<int>& columns) {
    const auto languages = LocalizationLanguages::GetAll();
    std::string text = "KEY";
    for (const int c : columns) text += "," + languages[static_cast<std::size_t>(c)].Name;
    text += "\n";
    for (int row = 0; row < kRows; ++row) {
        text += "term_" + std::to_string(row);
        for (const int c : columns)
            text += ",\"text " + std::to_string(row) + ", language " + std::to_string(c) + "\"";
        text += "\n";
    }
    return text;
}

platform::Runtime& runtime() {
    static platform::Runtime instance;  // preferences in memory
    return instance;
}

void BM_FreshLoad13Languages(benchmark::State& state) {
    runtime();
    std::vector<int> all;
    for (int c = 0; c < 13; ++c) all.push_back(c);
    const std::string text = Table(all);
    for (auto _ : state) {
        Localization::Reset();
        benchmark::DoNotOptimize(Localization::LoadCsv(text, false));
    }
    state.SetLabel("ms per load");
}
BENCHMARK(BM_FreshLoad13Languages)->Unit(benchmark::kMillisecond);

void BM_FreshThenTwelveMerges(benchmark::State& state) {
    runtime();
    std::vector<std::string> tables;
    for (int c = 0; c < 13; ++c) tables.push_back(Table({c}));
    for (auto _ : state) {
        Localization::Reset();
        Localization::LoadCsv(tables[0], false);
        for (int c = 1; c < 13; ++c) Localization::LoadCsv(tables[static_cast<std::size_t>(c)], true);
    }
    state.SetLabel("time = all 13 loads; divide by 13 for one");
}
BENCHMARK(BM_FreshThenTwelveMerges)->Unit(benchmark::kMillisecond);

void BM_Get(benchmark::State& state) {
    runtime();
    std::vector<int> all;
    for (int c = 0; c < 13; ++c) all.push_back(c);
    Localization::Reset();
    Localization::LoadCsv(Table(all), false);
    Localization::set_Language(LocalizationLanguages::GetAll()[5].Name);
    std::vector<std::string> keys;
    for (int row = 0; row < kRows; row += 7) keys.push_back("term_" + std::to_string(row));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Localization::Get(keys[i]));
        if (++i == keys.size()) i = 0;
    }
}
BENCHMARK(BM_Get);

}  // namespace

BENCHMARK_MAIN();
