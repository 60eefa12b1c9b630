#pragma once
// One player's battle statistics as the game manager collects them: the steps the player was
// stepped and the seconds they took.
#include <cstdint>

struct BattleStatisticsRecord {
    int32_t PlayerIndex = 0;
    float ElapsedSeconds = 0.0f;
    float StepCount = 0.0f;

    void Tick(float deltaSeconds) {
        StepCount += 1.0f;
        ElapsedSeconds += deltaSeconds;
    }
};
