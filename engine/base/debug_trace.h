#pragma once
// The engine's debug traces. They print nothing in the shipped configuration; a debug build
// (BATTLECORE_DEBUG) writes them to the standard error stream.
#include <cstdint>

namespace BattleCore {

inline constexpr uint32_t kTraceWhite = 0xffffffffu;

// A trace line; colour and position are hints for an on-screen display.
void debugTrace(const char* text, uint32_t colour = kTraceWhite, int x = 0, int y = 0);

}  // namespace BattleCore
