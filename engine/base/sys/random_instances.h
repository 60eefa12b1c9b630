#pragma once
// The engine-wide random generators, shared by every layer that draws from them.
#include "base/sys/random_generator.h"

// Seeded with kStartupSeed at load, reseeded at each engine creation.
inline constinit RandomGenerator engineRandom{RandomGenerator::kStartupSeed};

// The players' record seeds, one draw per record, from the engine creation's seed. Not engineRandom:
// face blinks, camera shakes and voice picks draw from that for as many frames as a preview or a
// results screen happens to last, and must not change the next fight.
inline constinit RandomGenerator recordRandom{RandomGenerator::kStartupSeed};

// The battle flow's generator: re-seeded with side 0's record seed at every round start.
inline constinit RandomGenerator battleRandom{RandomGenerator::kStartupSeed};
