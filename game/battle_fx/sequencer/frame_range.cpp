/*
 * Formats a range as text, so 3 and 8 give "[3, 8]".
 */
#include "game/battle_fx/sequencer/frame_range.h"

std::string FrameRange::ToString() const {
    return "[" + std::to_string(start) + ", " + std::to_string(end) + "]";
}
