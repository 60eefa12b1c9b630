/*
 * Supplies 32-bit seeds from one source held for the whole process. setSource swaps that source,
 * setFixedSeed wraps a deterministic generator in one, and draw asks it or, when it is empty,
 * reads the device. A source or device that yields nothing makes draw answer the fallback seed.
 */
#include "versus/cpu_random_seed.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "base/sys/random_generator.h"

namespace CpuRandomSeed {
namespace {

Source& currentSource() {
    static Source source;
    return source;
}

}  // namespace

std::optional<uint32_t> readDevice(const char* path) {
    if (path == nullptr) return std::nullopt;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return std::nullopt;
    unsigned char bytes[4] = {};
    const size_t read = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    if (read != sizeof bytes) return std::nullopt;
    // Joined lowest byte first whatever the machine's own order: bytes 01 02 00 00 give 0x0201,
    // which is 513.
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

int32_t draw() {
    const Source& source = currentSource();
    const std::optional<uint32_t> value = source ? source() : readDevice(kDevicePath);
    return value ? static_cast<int32_t>(*value) : kFallbackSeed;
}

void setSource(Source source) {
    currentSource() = std::move(source);
}

void setFixedSeed(uint32_t seed) {
    // Shared ownership lets the generator outlive this call, and copies of the source advance one
    // sequence instead of each restarting it.
    auto sequence = std::make_shared<RandomGenerator>(static_cast<int32_t>(seed));
    setSource([sequence]() -> std::optional<uint32_t> { return sequence->nextWord(); });
}

}  // namespace CpuRandomSeed
