#pragma once
// The runtime's seeded uniform generator: one process-wide stream that a test or a replay fixes with
// InitState. Main thread only, like the components that draw from it.
#include <cstdint>

namespace platform {

class Random {
public:
    Random() = delete;

    static void InitState(uint32_t seed);
    // A float in [min, max], both ends included; the ends may come in either order.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float value();
    // An integer in [min, max); min when the range is empty.
    static int Range(int min, int max);

private:
    static uint32_t Next();
};

}  // namespace platform
