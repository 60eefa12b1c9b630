/*
 * Turns a round length into a frame countdown that stops at zero.
 */
#include "battle/round_timer.h"

#include <algorithm>

// 99 seconds at 60 frames per second give 5940 frames.
RoundTimer::RoundTimer(int32_t seconds, float rate)
    : limitFrames(rate > 0.0f && seconds > 0 ? static_cast<float>(seconds) * rate : kUnlimited),
      framesPerSecond(rate > 0.0f ? rate : kDefaultRate) {
    remainingFrames = limitFrames;
}

void RoundTimer::tick(float frames) {
    if (paused || isUnlimited()) return;
    remainingFrames = std::max(remainingFrames - frames, 0.0f);
}

void RoundTimer::restart() {
    remainingFrames = limitFrames;
    paused = 1;
}
