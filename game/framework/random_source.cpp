/*
 * The int Range draws from this instance's own stream; Value, the float Range and RangeShared
 * forward to the runtime's generator.
 */
#include "game/framework/random_source.h"

#include "platform/core/random.h"

int RandomSource::Range(int minimum, int maximum) {
    if (maximum <= minimum) return minimum;
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(minimum, maximum - 1)(generator_);
}

void RandomSource::set_Seed(std::int32_t seed) {
    seed_ = seed;
    platform::Random::InitState(static_cast<std::uint32_t>(seed));
    generator_.seed(static_cast<std::uint32_t>(seed));
}

float RandomSource::Value() {
    return platform::Random::value();
}

float RandomSource::Range(float minimum, float maximum) {
    return platform::Random::Range(minimum, maximum);
}

int RandomSource::RangeShared(int minimum, int maximum) {
    return platform::Random::Range(minimum, maximum);
}
