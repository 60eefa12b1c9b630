#pragma once
// The engine-wide random generators, shared by every layer that draws from them.
#include "base/sys/random_generator.h"

// Seeded with kStartupSeed at load, reseeded at each engine creation.
inline constinit RandomGenerator engineRandom{RandomGenerator::kStartupSeed};

// The battle flow's generator: re-seeded with side 0's record seed at every round start.
inline constinit RandomGenerator battleRandom{RandomGenerator::kStartupSeed};
