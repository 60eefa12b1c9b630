#pragma once
// The two fighters of a battle and the order in which one step advances them. This holds the
// switches the round flow sets and runs the time stop and the fighters' per-frame slots; push-back,
// the distance limit, wall hand-over, throws, hit checks and damage join the step later.
#include <cstdint>

#include "core/math_types.h"

class BattleCameraManager;
class PlayerCharacter;

class FighterPair {
public:
    static constexpr float kDefaultDistanceLimit = 64.0f;

    // Neither fighter nor the camera is owned.
    FighterPair(PlayerCharacter* first, PlayerCharacter* second, int32_t localIndex,
                BattleCameraManager* camera);
    FighterPair(const FighterPair&) = delete;
    FighterPair& operator=(const FighterPair&) = delete;

    // One engine step; flag is 0 in battle.
    void step(int flag);

    PlayerCharacter* first;
    PlayerCharacter* second;
    int32_t localIndex;
    BattleCameraManager* camera;
    BattleCore::Vector centre{0.0f, 0.0f, 0.0f, 1.0f};
    uint8_t distanceLimitOn = 1;
    float distanceLimit = kDefaultDistanceLimit;
    uint8_t pushEnabled = 1;
    // Sum of the battle time scale over the steps.
    float elapsed = 0.0f;
    // One fighter poses alone: the step leaves the chronometer layout and the active flags alone.
    uint8_t timeStopLocked = 0;
    float lastCardUseTime[2] = {-1.0f, -1.0f};

private:
    void applyTimeStop();
};
