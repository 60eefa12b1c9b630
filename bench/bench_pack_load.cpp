// Pack loading: prepare (descramble) + inflate + CRC of a 16 MiB scrambled, compressed pack, next
// to zlib's own uncompress + crc32 of the same streams. The engine's path should keep at least 0.95
// of the zlib-only rate: the descrambler's two generator draws per word are its only extra work,
// and BM_PackPrepareOnly gives that work alone.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/resource/pack_file.h"
#include "tools/datatool/pack_writer.h"

namespace {

constexpr size_t kPackSize = 16u << 20;
constexpr size_t kRecordSize = 1u << 20;

// Animation-like data: 32-byte keys of a frame number, a smoothly moving position, a quantised
// rotation and a few noisy flag bytes. Compresses to roughly half, as motion data does.
std::vector<uint8_t> motionRecord(uint32_t seed) {
    std::vector<uint8_t> bytes(kRecordSize);
    uint32_t noise = seed * 2654435761u + 1;
    for (size_t offset = 0, frame = 0; offset + 32 <= bytes.size(); offset += 32, ++frame) {
        const double t = static_cast<double>(frame) * 0.01 + seed;
        const float position[3] = {static_cast<float>(std::sin(t) * 100),
                                   static_cast<float>(std::cos(t * 0.7) * 50), static_cast<float>(t)};
        const int16_t rotation[4] = {static_cast<int16_t>(std::sin(t * 0.3) * 32767),
                                     static_cast<int16_t>(std::cos(t * 0.3) * 32767), 0, 16384};
        noise = noise * 1664525u + 1013904223u;
        const auto frameWord = static_cast<uint32_t>(frame);
        std::memcpy(&bytes[offset], &frameWord, 4);
        std::memcpy(&bytes[offset + 4], position, 12);
        std::memcpy(&bytes[offset + 16], rotation, 8);
        std::memcpy(&bytes[offset + 24], &noise, 4);
        bytes[offset + 28] = static_cast<uint8_t>(frame % 60);
    }
    return bytes;
}

struct Fixture {
    std::vector<uint8_t> image;  // as delivered: scrambled
    std::vector<std::vector<uint8_t>> streams;
    std::vector<uint32_t> sizes;
    std::vector<uint32_t> checksums;
    size_t payload = 0;
};

// Records are added until the pack reaches about 16 MiB.
const Fixture& fixture() {
    static const Fixture built = [] {
        Fixture f;
        datatool::PackOptions options;
        options.scrambled = true;
        datatool::PackWriter writer(options);
        for (size_t i = 0, estimate = 0; estimate < kPackSize; ++i) {
            const std::vector<uint8_t> data = motionRecord(static_cast<uint32_t>(i));
            std::vector<uint8_t> stream(compressBound(data.size()));
            uLongf streamSize = stream.size();
            compress2(stream.data(), &streamSize, data.data(), data.size(), options.compressionLevel);
            estimate += streamSize + 32;
            writer.add("MHD", "m" + std::to_string(i), data);
        }
        f.image = writer.build();

        std::vector<uint8_t> prepared = f.image;
        if (!vesk::preparePackImage(prepared.data(), prepared.size())) std::abort();
        vesk::PackRecordWalker walker(prepared.data(), prepared.size());
        vesk::PackRecord record;
        while (walker.next(record) == vesk::PackRecordWalker::Status::kRecord) {
            f.streams.emplace_back(record.stored.begin(), record.stored.end());
            f.sizes.push_back(record.unpackedSize);
            f.checksums.push_back(record.checksum);
            f.payload += record.unpackedSize;
        }
        return f;
    }();
    return built;
}

void reportRates(benchmark::State& state, const Fixture& f) {
    const double iterations = static_cast<double>(state.iterations());
    state.counters["MB/s"] = benchmark::Counter(iterations * f.payload / 1e6, benchmark::Counter::kIsRate);
    state.counters["pack_MB/s"] =
        benchmark::Counter(iterations * f.image.size() / 1e6, benchmark::Counter::kIsRate);
}

// The engine's path: descramble in place, then every record inflated and checked.
void loadWithEngine(benchmark::State& state, std::vector<uint8_t>& image) {
    if (!vesk::preparePackImage(image.data(), image.size())) state.SkipWithError("refused");
    vesk::PackRecordWalker walker(image.data(), image.size());
    vesk::PackRecord record;
    while (walker.next(record) == vesk::PackRecordWalker::Status::kRecord) {
        std::shared_ptr<uint8_t[]> bytes = vesk::unpackPackRecord(record);
        if (!bytes) state.SkipWithError("record failed");
        benchmark::DoNotOptimize(bytes.get());
    }
}

// zlib alone over the same streams, into one buffer.
void inflateWithZlib(benchmark::State& state, const Fixture& f, std::vector<uint8_t>& buffer) {
    for (size_t i = 0; i < f.streams.size(); ++i) {
        uLongf size = f.sizes[i];
        if (uncompress(buffer.data(), &size, f.streams[i].data(), f.streams[i].size()) != Z_OK ||
            crc32(0, buffer.data(), f.sizes[i]) != f.checksums[i]) {
            state.SkipWithError("record failed");
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}

void BM_PackLoadEngine(benchmark::State& state) {
    const Fixture& f = fixture();
    std::vector<uint8_t> image(f.image.size());
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(image.data(), f.image.data(), image.size());
        state.ResumeTiming();
        loadWithEngine(state, image);
    }
    reportRates(state, f);
}
BENCHMARK(BM_PackLoadEngine)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The engine's path and zlib's alone, in turn within each iteration, so that a change in the shared
// machine's load falls on both: ratio is zlib's time over the engine's, the engine's rate as a
// fraction of zlib's.
void BM_PackLoadInterleaved(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Fixture& f = fixture();
    std::vector<uint8_t> image(f.image.size());
    std::vector<uint8_t> buffer(kRecordSize);
    Clock::duration engine{}, zlib{};
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(image.data(), f.image.data(), image.size());
        state.ResumeTiming();
        const auto start = Clock::now();
        loadWithEngine(state, image);
        const auto middle = Clock::now();
        inflateWithZlib(state, f, buffer);
        engine += middle - start;
        zlib += Clock::now() - middle;
    }
    state.counters["ratio"] = engine.count() > 0 ? static_cast<double>(zlib.count()) / engine.count() : 0.0;
}
BENCHMARK(BM_PackLoadInterleaved)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The descramble and the structure checks alone: the engine's work beyond zlib's.
void BM_PackPrepareOnly(benchmark::State& state) {
    const Fixture& f = fixture();
    std::vector<uint8_t> image(f.image.size());
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(image.data(), f.image.data(), image.size());
        state.ResumeTiming();
        if (!vesk::preparePackImage(image.data(), image.size())) state.SkipWithError("refused");
        benchmark::DoNotOptimize(image.data());
    }
    state.counters["pack_MB/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * f.image.size() / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PackPrepareOnly)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_PackLoadZlibOnly(benchmark::State& state) {
    const Fixture& f = fixture();
    std::vector<uint8_t> buffer(kRecordSize);
    for (auto _ : state) inflateWithZlib(state, f, buffer);
    reportRates(state, f);
}
BENCHMARK(BM_PackLoadZlibOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Prints the console table, then the engine's rate as a fraction of zlib's. Under
// --benchmark_repetitions the rates are the mean of the repetitions: the other aggregates (median,
// standard deviation, coefficient of variation) are no rates.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto rate = run.counters.find("MB/s");
            if (rate == run.counters.end()) continue;
            Rate& rates = rates_[run.run_name.function_name];
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "mean") rates.mean = rate->second.value;
            } else {
                rates.sum += rate->second.value;
                ++rates.count;
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double engine = rateOf("BM_PackLoadEngine");
        const double zlib = rateOf("BM_PackLoadZlibOnly");
        if (engine > 0 && zlib > 0) {
            std::printf("pack load: engine %.0f MB/s, zlib only %.0f MB/s, ratio %.3f (target 0.95)\n",
                        engine, zlib, engine / zlib);
        }
    }

private:
    struct Rate {
        double mean = -1.0;
        double sum = 0.0;
        int count = 0;
    };
    double rateOf(const std::string& name) const {
        const auto found = rates_.find(name);
        if (found == rates_.end()) return 0.0;
        if (found->second.mean >= 0.0) return found->second.mean;
        return found->second.count > 0 ? found->second.sum / found->second.count : 0.0;
    }

    std::map<std::string, Rate> rates_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
