#pragma once

// The random service: the runtime's generator seeded once by the boot (Seed), read class-wide
// (Value, both Ranges), and a random element of a list. Reached through the service locator. An
// instance seeded at construction also keeps a stream of its own for Range and Pick, so callers that
// want a repeatable draw (a fighter's intro) do not disturb the shared one.

#include <cstdint>
#include <random>
#include <vector>

#include "game/framework/service_locator.h"

class RandomSource : public Service {
public:
    explicit RandomSource(std::uint32_t seed = 0) : generator_(seed) {}

    std::int32_t get_Seed() const { return seed_; }
    // Stores the seed and seeds the runtime's generator (and this instance's stream).
    void set_Seed(std::int32_t seed);

    // A float in [0, 1], both ends included, from the runtime's generator.
    static float Value();
    // A float in [minimum, maximum], both ends included, from the runtime's generator.
    static float Range(float minimum, float maximum);
    // An integer in [minimum, maximum) from the runtime's generator; minimum when the range is empty.
    static int RangeShared(int minimum, int maximum);

    // The registered random service; std::runtime_error when none is registered.
    static RandomSource& get_Instance() { return ServiceLocator::Get<RandomSource>(); }

    // minimum inclusive, maximum exclusive; minimum when the range is empty.
    int Range(int minimum, int maximum);

    // A random element; the type's default value (null) for an empty list.
    template <class T>
    T Pick(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(Range(0, static_cast<int>(list.size())))];
    }

private:
    std::int32_t seed_ = 0;
    std::mt19937 generator_;
};
