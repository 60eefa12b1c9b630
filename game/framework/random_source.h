#pragma once

// The random service: integers in a half-open range from one seeded generator, and a random element
// of a list. Reached through the service locator.

#include <cstdint>
#include <random>
#include <vector>

#include "game/framework/service_locator.h"

class RandomSource : public Service {
public:
    explicit RandomSource(std::uint32_t seed = 0) : generator_(seed) {}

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
    std::mt19937 generator_;
};
