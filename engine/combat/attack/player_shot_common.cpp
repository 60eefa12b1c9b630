/*
 * Holds the choices that the shot generator and its shots have to make alike, as free functions
 * without state of their own. A shot asks for its time source and start matrix when it is built,
 * for its window test while it runs, and for follow-up attacks when it ends. The results depend on
 * the arguments, the chronometer manager, the fighter and the attack manager passed in.
 */
#include "combat/attack/player_shot_common.h"

#include <cstring>

#include "base/chronometer.h"
#include "combat/attack/attack_hit_data.h"
#include "combat/attack/attack_owner.h"
#include "combat/attack/player_attack_object_manager.h"
#include "combat/attack/player_shot_math.h"

namespace shotcommon {

int32_t sideOf(const AttackOwner* fighter, const PlayerAttackObjectManager* manager) {
    if (fighter) return fighter->getAttackOwnerIndex() == 1 ? 1 : 0;
    return manager ? manager->getSide() : 0;
}

std::shared_ptr<Chronometer> makeChronometer(uint32_t timeBase, int32_t side) {
    ChronometerManager* chronometers = ChronometerManager::getInstance();
    if (!chronometers) return nullptr;
    switch (timeBase) {
        case kTimeBaseOwn:
            return chronometers->createShotChronometer(side);
        case kTimeBaseOpponent:
            // Sides are 0 and 1, so 1 - side is the other fighter: side 1 gives 0.
            return chronometers->createShotChronometer(1 - side);
        case kTimeBaseGame:
            return chronometers->createChronometer(ChronometerManager::kShotGameSlot);
        default:
            return chronometers->createChronometer(ChronometerManager::kShotSlot);
    }
}

float stepFrames(const Chronometer* chronometer) {
    return chronometer ? chronometer->getSpeed() : 1.0f;
}

void freeTimingWindow(const PlayerAttackHitData& hit, float startOffset, float* startFrame, float* endFrame) {
    *startFrame = hit.startFrame + startOffset;
    *endFrame = *startFrame + hit.activeFrames;
    // The length is tested as well as the end: a start of 10 with activeFrames -1 gives an end of
    // 9, which is not negative but still means no end.
    if (*endFrame < 0.0f || hit.activeFrames < 0.0f) *endFrame = kNeverEnds;
}

bool isActiveOnAge(const AgeWindow& w) {
    if (!w.ownerAlive || !w.active || w.hitsLeft < 1 || w.rehitTimer > 0.0f) return false;
    if (w.age < w.startFrame) return false;
    // The second test saves a short window that one step jumps over. With a window from 5 to 6 and
    // an age going from 4.5 to 6.5, the age is past the end, yet 4.5 lay before the start, so the
    // step counts as active.
    return w.age < w.endFrame || w.previousAge < w.startFrame;
}

const AttackOwner* spawnFighter(const AttackOwner* fighter, uint32_t spawnPart) {
    if (fighter && spawnPart >= kOpponentPartFirst && fighter->getAttackOpponent())
        return fighter->getAttackOpponent();
    return fighter;
}

kvAnimation::vgMatrix44 spawnBoneMatrix(const AttackOwner* fighter, uint32_t spawnPart) {
    const AttackOwner* skeleton = spawnFighter(fighter, spawnPart);
    if (!skeleton) return {};
    return skeleton->getPartMatrix(PlayerAttackHitDataFileHandle::getPartName(spawnPart));
}

bool isFollowUpName(const char* name) {
    return name && name[0] != '\0' && std::strcmp(name, "dummy") != 0;
}

int32_t createFollowUp(PlayerAttackObjectManager* manager,
                       const std::shared_ptr<CharacterMotHead::State>& owner, const char* attackName,
                       const char* hitName, bool flag0) {
    if (!manager || !owner) return PlayerAttackObjectManager::kNoAttack;
    return manager->createAttack(owner, attackName, hitName, flag0 ? 1.0f : 0.0f);
}

bool isValidAttackId(int32_t id) {
    return id != PlayerAttackObjectManager::kNoAttack && id != kNoFollowUp;
}

bool followUpStarted(const std::array<int32_t, 2>& followUpIds) {
    return followUpIds[0] != kNoFollowUp || followUpIds[1] != kNoFollowUp;
}

bool anyFollowUpExists(const PlayerAttackObjectManager* manager, const std::array<int32_t, 2>& followUpIds) {
    if (!manager) return false;
    for (int32_t id : followUpIds) {
        if (isValidAttackId(id) && manager->findObject(id)) return true;
    }
    return false;
}

const kvAnimation::vgMatrix44* shotMatrix(const PlayerAttackObject::ShotMatrices& matrices, int32_t index) {
    if (matrices.empty()) return nullptr;
    // The negative test comes first, as a negative index cast to size_t would turn into a huge
    // one. Index 0 exists here because the empty list has returned.
    if (index < 0 || static_cast<size_t>(index) >= matrices.size()) index = 0;
    return &matrices[static_cast<size_t>(index)];
}

}  // namespace shotcommon
