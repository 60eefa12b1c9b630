#pragma once
// Where the engine, the CPU opponent and the random input take their seeds: one 32-bit value from
// the system's random device, or a fixed seed when the device cannot be read. A host or a test that
// needs reproducible battles installs a source of its own, or a fixed seed.
#include <cstdint>
#include <functional>
#include <optional>

namespace CpuRandomSeed {

inline constexpr const char* kDevicePath = "/dev/urandom";
// The seed used when no value can be read.
inline constexpr int32_t kFallbackSeed = 20160421;

// Answers a seed, or nothing when it has none to give.
using Source = std::function<std::optional<uint32_t>()>;

// One value from the current source, or the fallback seed.
int32_t draw();
// Replaces the source; an empty source restores the system random device.
void setSource(Source source);
// Every later draw comes from one deterministic sequence started at the seed, so the same seed
// and the same order of draws give the same seeds. setSource({}) restores the device.
void setFixedSeed(uint32_t seed);
// Four bytes of the file, or nothing when it cannot be opened or is short.
std::optional<uint32_t> readDevice(const char* path);

}  // namespace CpuRandomSeed
