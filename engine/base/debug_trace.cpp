/*
 * Formats a trace as one line, colour in hex and then position, or discards its arguments without
 * BATTLECORE_DEBUG.
 */
#include "base/debug_trace.h"

#ifdef BATTLECORE_DEBUG
#include <cstdio>
#endif

namespace BattleCore {

void debugTrace(const char* text, uint32_t colour, int x, int y) {
#ifdef BATTLECORE_DEBUG
    // Null text prints as empty, since %s needs a valid pointer.
    std::fprintf(stderr, "[battle %08x @%d,%d] %s\n", colour, x, y, text ? text : "");
#else
    static_cast<void>(text);
    static_cast<void>(colour);
    static_cast<void>(x);
    static_cast<void>(y);
#endif
}

}  // namespace BattleCore
