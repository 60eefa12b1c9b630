#pragma once
// The two fighters of a battle and one engine step of both: the order in which their slots run, and
// the rules that need both at once — the time stop of a special move, push-back, the wall hand-over,
// the distance limit, throw links, damage and card points, slow motion on mutually lethal attacks and
// close card uses, the hit stop and the camera's centre point.
#include <cstdint>

#include "base/math_types.h"

class BattleCameraManager;
class FighterPairHooks;
class PlayerAttackObject;
class PlayerCharacter;

class FighterPair {
public:
    static constexpr float kDefaultDistanceLimit = 64.0f;

    // The hit stop of one side: armed with the attack that hit a fighter, inactive again once its
    // speed entry is gone.
    struct HitStopSlot {
        uint8_t active = 0;
        // Written when the slot is armed; nothing reads them.
        int32_t armedValue = 0;
        // The game-speed entry tracked: 4 or 5 (the side's chronometer), 10 (the attack's own).
        int32_t key = 0;
        int32_t armedPhase = 0;
        int32_t armedCount = 0;
    };

    // Neither fighter nor the camera is owned; the camera may be null.
    FighterPair(PlayerCharacter* first, PlayerCharacter* second, int32_t localIndex,
                BattleCameraManager* camera);
    FighterPair(const FighterPair&) = delete;
    FighterPair& operator=(const FighterPair&) = delete;

    // One engine step; flag is 0 in battle (set: both fighters drop their received hits unclassified).
    void step(int flag);

    // The fighter operations the step calls beyond the per-frame slots; not owned. Null restores the
    // defaults.
    void setHooks(FighterPairHooks* hooks);
    FighterPairHooks& hooks() const { return *hooks_; }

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
    HitStopSlot hitStop[2];

private:
    // True when a fighter had the time stop.
    bool applyTimeStop();
    void moveHoldingAttacks();
    void placeHeldFighter();
    void applyPushBack(bool push);
    void handOverWalls();
    void limitDistance();
    void resolveHits(int flag, bool resolved[2]);
    void applyHitRecords(const bool resolved[2]);
    void finishPoses();
    void runThrowLinks();
    bool handOver(PlayerCharacter& holder, PlayerCharacter& victim);
    void applyDamage(PlayerCharacter& fighter, PlayerCharacter& opponent, bool resolved);
    void refreshTrackers();
    void checkSimultaneousActions();
    void applyHitStop();
    void armHitStop(int side, const PlayerAttackObject& attack);
    void refreshCentre();
    void applyHighlights();

    FighterPairHooks* hooks_;
};
