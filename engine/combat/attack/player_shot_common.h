#pragma once
// What the three shot classes share: their time sources, the free-timing window that runs on a
// shot's own age, the fighters' skeleton points they start from, and the start of follow-up attacks.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/math_types.h"
#include "combat/attack/player_attack_object.h"
#include "fighter/motion/character_mot_head.h"
#include "presentation/anim/anim_math.h"

class Chronometer;
class PlayerAttackObjectManager;
class AttackOwner;
struct PlayerAttackData;
struct PlayerAttackHitData;

namespace shotcommon {

// Attack kinds of the shot generators.
inline constexpr uint8_t kKindBeam = 3;
inline constexpr uint8_t kKindArea = 4;
// Shape code of a capsule; its pitch carries an extra quarter turn.
inline constexpr uint32_t kShapeCapsule = 1;
inline constexpr float kCapsulePitch = 0.25f;
// Spawn part codes from this one on name the opponent's skeleton.
inline constexpr uint32_t kOpponentPartFirst = 9;
// Time bases of the hit record.
inline constexpr uint32_t kTimeBaseOwn = 0;
inline constexpr uint32_t kTimeBaseOpponent = 1;
inline constexpr uint32_t kTimeBaseGame = 3;
// A window end that never comes.
inline constexpr float kNeverEnds = 3.4028235e38f;
// Speeds in the records are per second.
inline constexpr float kFramesPerSecond = 60.0f;
// End-flag bits: which endings start a shot's follow-ups.
inline constexpr uint8_t kEndFloor = 0x02;
inline constexpr uint8_t kEndSpent = 0x04;
inline constexpr uint8_t kEndEndurance = 0x08;
inline constexpr uint8_t kEndLife = 0x10;
inline constexpr uint8_t kEndTrigger = 0x20;
inline constexpr uint8_t kEndHoming = 0x40;
// A follow-up slot that has not started an attack.
inline constexpr int32_t kNoFollowUp = -1;

// The fighter's player index, 0 or 1; without a fighter the manager's side, else 0.
int32_t sideOf(const AttackOwner* fighter, const PlayerAttackObjectManager* manager);

// The shot's own chronometer under the slot its time base selects; null without a chronometer
// manager.
std::shared_ptr<Chronometer> makeChronometer(uint32_t timeBase, int32_t side);
// Frames of this step on a shot's time source: its effective speed, normal time without one.
float stepFrames(const Chronometer* chronometer);

// The free-timing window: start and end frame on the shot's own age, never clipped to the motion
// state, and a negative end (or life) meaning no end.
void freeTimingWindow(const PlayerAttackHitData& hit, float startOffset, float* startFrame, float* endFrame);

// The inputs of the active-window test that runs on a shot's own age.
struct AgeWindow {
    bool ownerAlive;
    bool active;
    int32_t hitsLeft;
    float rehitTimer;
    float startFrame;
    float endFrame;
    float age;
    float previousAge;
};
bool isActiveOnAge(const AgeWindow& window);

// The skeleton a spawn part code names: the own fighter's below 9, the opponent's from 9 on (the
// own one when there is no opponent).
const AttackOwner* spawnFighter(const AttackOwner* fighter, uint32_t spawnPart);
// The bone matrix of the spawn part's joint; the fighter's body position without a skeleton.
kvAnimation::vgMatrix44 spawnBoneMatrix(const AttackOwner* fighter, uint32_t spawnPart);

// A follow-up name that can start an attack: present, not empty and not "dummy".
bool isFollowUpName(const char* name);
// Starts one follow-up attack in the owner state through the manager; its id, or the manager's
// failure id when it cannot start.
int32_t createFollowUp(PlayerAttackObjectManager* manager,
                       const std::shared_ptr<CharacterMotHead::State>& owner, const char* attackName,
                       const char* hitName, bool flag0);
// A created follow-up id that names an attack.
bool isValidAttackId(int32_t id);

// Either follow-up slot has started an attack.
bool followUpStarted(const std::array<int32_t, 2>& followUpIds);
// A started follow-up still runs in the manager.
bool anyFollowUpExists(const PlayerAttackObjectManager* manager, const std::array<int32_t, 2>& followUpIds);
// The shot's matrix of that index, matrix 0 for an index out of range; null without matrices.
const kvAnimation::vgMatrix44* shotMatrix(const PlayerAttackObject::ShotMatrices& matrices, int32_t index);

}  // namespace shotcommon
