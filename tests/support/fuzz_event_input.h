#pragma once
// How the engine-event fuzz targets read an input: the first byte picks one of `count` events, the next
// four are the value (kept near 0..2, the player indices, unless the first byte's top bit is set), the
// rest is the payload, copied so that reading past it is caught.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

struct FuzzEventInput {
    std::size_t event = 0;
    int32_t value = 0;
    std::vector<uint8_t> payload;

    // None for an input shorter than five bytes.
    static std::optional<FuzzEventInput> Read(const uint8_t* data, std::size_t size, std::size_t count) {
        if (size < 5 || count == 0) return std::nullopt;
        FuzzEventInput input;
        input.event = data[0] % count;
        std::memcpy(&input.value, data + 1, sizeof input.value);
        if ((data[0] & 0x80) == 0) input.value = static_cast<int32_t>(static_cast<uint32_t>(input.value) % 4) - 1;
        input.payload.assign(data + 5, data + size);
        return input;
    }
};

// The engine-event fuzz targets' world (a runtime and what they dispatch to), made on first use and
// ticked once. It is destroyed by an exit handler registered after that frame, so it goes before the
// engine library's own statics do.
template <class World>
World& FuzzWorld() {
    static World* made = [] {
        auto* built = new World;
        built->runtime.tick(1.0f / 60.0f);
        std::atexit([] { delete made; });
        return built;
    }();
    return *made;
}
