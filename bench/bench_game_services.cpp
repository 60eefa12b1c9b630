// Record packing: a 500,000-character record packed (ASCII, LZF, Base64) and unpacked, in MB/s of
// record text each way; then the whole packed record text with its digest, as uploaded and downloaded.
#include <benchmark/benchmark.h>

#include <string>

#include "game/battle/fighter_auto_service.h"
#include "game/services/text_bytes.h"

namespace {

// Whole samples are appended until the text holds at least n characters, then resize cuts it to
// exactly n. The sample for i = 8 is {"f":8,"k":[1,0,2]}, and the cut may fall inside a sample, so
// the result serves as plain text and not as JSON to parse. The same n gives the same text every
// time, which keeps runs comparable.
std::string Record(std::size_t n) {
    std::string text = "{\"samples\":[";
    for (int i = 0; text.size() < n; ++i)
        text += "{\"f\":" + std::to_string(i) + ",\"k\":[" + std::to_string(i % 7) + ",0," +
                std::to_string(i % 3) + "]},";
    text.resize(n);
    return text;
}

// The record is built once before the loop, so only the three conversions and the release of their
// buffers are timed.
void BM_PackRecord(benchmark::State& state) {
    const std::string record = Record(500000);
    for (auto _ : state) {
        std::string packed = TextBytes::ToBase64(TextBytes::Compress(TextBytes::GetBytes(record)));
        benchmark::DoNotOptimize(packed);
    }
    // The rate counts the characters of the record, not of the packed text, so packing and
    // unpacking figures can be compared directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(record.size()));
}
BENCHMARK(BM_PackRecord)->Unit(benchmark::kMillisecond);

void BM_UnpackRecord(benchmark::State& state) {
    const std::string record = Record(500000);
    // Packed once, outside the timing, with the same three steps that the loop undoes in reverse
    // order.
    const std::string packed = TextBytes::ToBase64(TextBytes::Compress(TextBytes::GetBytes(record)));
    for (auto _ : state) {
        std::string text = TextBytes::GetString(TextBytes::Decompress(TextBytes::FromBase64(packed)));
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(record.size()));
}
BENCHMARK(BM_UnpackRecord)->Unit(benchmark::kMillisecond);

// The record JSON is one member holding the sample text, so its text is the 500,000 characters.
nlohmann::ordered_json RecordJson() {
    nlohmann::ordered_json record = {{"Clips", ""}};
    const std::size_t frame = record.dump().size();
    record["Clips"] = Record(500000 - frame);
    return record;
}

void BM_PackRecordText(benchmark::State& state) {
    const nlohmann::ordered_json record = RecordJson();
    for (auto _ : state) {
        std::string packed = FighterAutoService::PackRecordText(record);
        benchmark::DoNotOptimize(packed);
    }
    // Dumping here happens after the timed loop has ended, so it adds nothing to the measured
    // time.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(record.dump().size()));
}
BENCHMARK(BM_PackRecordText)->Unit(benchmark::kMillisecond);

void BM_UnpackRecordText(benchmark::State& state) {
    const nlohmann::ordered_json record = RecordJson();
    // The input comes from PackRecordText itself, so a change to the packed format must be made in
    // both functions together.
    const std::string packed = FighterAutoService::PackRecordText(record);
    for (auto _ : state) {
        nlohmann::ordered_json json = FighterAutoService::UnpackRecordText(packed);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(record.dump().size()));
}
BENCHMARK(BM_UnpackRecordText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
