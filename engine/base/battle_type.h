#pragma once
// The engine-wide battle type (first value of host message 6): set by the battle sequencer, read
// by the fighters; -1 while no battle sequencer exists.
#include <cstdint>

inline int32_t battleType = -1;
