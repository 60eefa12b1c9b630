#pragma once
// One held input of an auto-play clip: the word, when it began (clip step and seconds), how long it
// was held, the card used while it was the latest sample, and the situation at its first step.
#include <cstdint>

#include "game/battle/auto_situation.h"

struct AutoSample {
    int32_t Input = 0;
    int32_t StartFrame = 0;
    int32_t Frames = 0;
    float StartTime = 0.0f;
    float Duration = 0.0f;
    int32_t CardId = -1;
    AutoSituation Situation;

    float EndTime() const { return StartTime + Duration; }
    int64_t LastFrame() const { return static_cast<int64_t>(StartFrame) + Frames - 1; }
};
