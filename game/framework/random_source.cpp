#include "game/framework/random_source.h"

int RandomSource::Range(int minimum, int maximum) {
    if (maximum <= minimum) return minimum;
    return std::uniform_int_distribution<int>(minimum, maximum - 1)(generator_);
}
