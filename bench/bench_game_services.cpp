// Record packing: a 500,000-character record packed (ASCII, LZF, Base64) and unpacked, in MB/s of
// record text each way.
#include <benchmark/benchmark.h>

#include <string>

#include "game/services/text_bytes.h"

namespace {

std::string Record(std::size_t n) {
    std::string text = "{\"samples\":[";
    for (int i = 0; text.size() < n; ++i)
        text += "{\"f\":" + std::to_string(i) + ",\"k\":[" + std::to_string(i % 7) + ",0," + std::to_string(i % 3) + "]},";
    text.resize(n);
    return text;
}

void BM_PackRecord(benchmark::State& state) {
    const std::string record = Record(500000);
    for (auto _ : state) {
        std::string packed = TextBytes::ToBase64(TextBytes::Compress(TextBytes::GetBytes(record)));
        benchmark::DoNotOptimize(packed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(record.size()));
}
BENCHMARK(BM_PackRecord)->Unit(benchmark::kMillisecond);

void BM_UnpackRecord(benchmark::State& state) {
    const std::string record = Record(500000);
    const std::string packed = TextBytes::ToBase64(TextBytes::Compress(TextBytes::GetBytes(record)));
    for (auto _ : state) {
        std::string text = TextBytes::GetString(TextBytes::Decompress(TextBytes::FromBase64(packed)));
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(record.size()));
}
BENCHMARK(BM_UnpackRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
