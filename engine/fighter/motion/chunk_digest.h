#pragma once
// SHA-256 digests of script chunks, and the set of digests whose precompiled chunks may be loaded.
// Precompiled Lua chunks are not verified by Lua and can crash it, so a build accepts them only with
// BATTLE_TRUSTED_BINARY_CHUNKS and only when their digest was registered here as trusted.
#include <array>
#include <cstddef>
#include <cstdint>

namespace ChunkDigest {

using Digest = std::array<uint8_t, 32>;

Digest sha256(const void* data, std::size_t size);

// Process-wide; safe from any thread.
void trust(const Digest& digest);
bool isTrusted(const Digest& digest);
void clearTrusted();

}  // namespace ChunkDigest
