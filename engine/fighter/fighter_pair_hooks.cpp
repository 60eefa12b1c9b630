/*
 * Forwards the two-fighter step's questions and orders to the fighter itself, so that a derived
 * class can replace one answer and keep the others. The frame advantage is worked out here
 * instead: it reads the motion through motionOf, so a replaced motion counts there too, and leaves
 * its results in the fighter. The raw pointers handed out are borrowed from the fighter.
 */
#include "fighter/fighter_pair_hooks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/player_status.h"
#include "fighter/player_character.h"

// Converting an out-of-range float to an integer is undefined, hence the limits; NaN goes first
// because clamp would let it through. 3.9 gives 3, -3.9 gives -3.
int32_t toFrameCount(float frames) {
    if (std::isnan(frames)) return 0;
    // The largest float below 2^31; both ends convert exactly.
    constexpr float kHighest = 2147483520.0f;
    constexpr float kLowest = -2147483648.0f;
    return static_cast<int32_t>(std::clamp(frames, kLowest, kHighest));
}

FighterPairHooks& FighterPairHooks::defaults() {
    static FighterPairHooks hooks;
    return hooks;
}

CharacterMotHead* FighterPairHooks::motionOf(PlayerCharacter& fighter) {
    return fighter.motHead.get();
}

const PlayerAttackObject* FighterPairHooks::hitAttackOf(const PlayerCharacter& fighter) {
    return fighter.currentAttack.get();
}

const PlayerAttackObject* FighterPairHooks::reactionAttackOf(const PlayerCharacter& fighter) {
    return fighter.reactionAttack.get();
}

bool FighterPairHooks::hasReactingHit(const PlayerCharacter& fighter) {
    return fighter.hasReactingHit();
}

void FighterPairHooks::applyYarare(PlayerCharacter& fighter, int32_t index) {
    fighter.applyYarare(index);
}

size_t FighterPairHooks::receivedHitCount(const PlayerCharacter& fighter) {
    return fighter.hitGroups.getReceivedHits().size();
}

const PlayerAttackObject* FighterPairHooks::receivedHit(const PlayerCharacter& fighter, size_t index) {
    const auto& hits = fighter.hitGroups.getReceivedHits();
    return index < hits.size() ? hits[index].attack.get() : nullptr;
}

// Shares ownership, unlike the raw pointers above, so the attack outlives its removal from the
// list while the caller holds it.
std::shared_ptr<PlayerAttackObject> FighterPairHooks::activeAttackOf(PlayerCharacter& fighter,
                                                                     int32_t index) {
    return fighter.getActiveAttack(index);
}

void FighterPairHooks::placeOnHolder(PlayerCharacter& held, PlayerCharacter& holder) {
    held.placeOnHolder(holder);
}

void FighterPairHooks::tickBuffs(PlayerCharacter& fighter, float timeScale) {
    fighter.buffs.update(fighter, timeScale);
}

// With maxFrame 40, frame 25, offset 3 and stun 6, the motion leaves 40 - 25 - 3 - 1 = 11 frames,
// which beats the stun; an opponent base of 15 then gives an advantage of 4. Without a status both
// results keep their old values.
void FighterPairHooks::measureAdvantage(PlayerCharacter& fighter) {
    const PlayerStatus* status = fighter.getStatus();
    if (!status) return;
    float remaining = 0.0f;
    if (const CharacterMotHead* motion = motionOf(fighter)) {
        if (const auto state = motion->getCurrentState()) {
            const float offset = static_cast<float>(status->getInt2(PlayerStatus::kRecoveryOffset));
            remaining = std::max(state->maxFrame - state->frame - offset - 1.0f, 0.0f);
        }
    }
    const float stun = status->getFloat(PlayerStatus::kStunFrames);
    // std::max returns its first argument when a comparison with NaN fails, so a NaN stun would
    // otherwise hide the motion's remaining frames.
    fighter.recoveryFrames = toFrameCount(std::isnan(stun) ? remaining : std::max(stun, remaining));
    const PlayerCharacter* opponent = fighter.opponent;
    const PlayerStatus* opponentStatus = opponent ? opponent->getStatus() : nullptr;
    // The subtraction runs in 64 bits because the int32 difference could overflow; it is clamped
    // afterwards.
    const int64_t base = opponentStatus ? opponentStatus->getInt2(PlayerStatus::kAdvantageBase) : 0;
    const int64_t advantage = base - fighter.recoveryFrames;
    fighter.frameAdvantage = static_cast<int32_t>(std::clamp<int64_t>(
        advantage, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void FighterPairHooks::startQueuedSequences(PlayerCharacter& fighter) {
    fighter.startQueuedSequences();
}

void FighterPairHooks::addCardPoints(PlayerCharacter& fighter, int32_t points) {
    fighter.addCardPoints(points);
}

void FighterPairHooks::addCardPointsByTime(PlayerCharacter& fighter, float timeScale) {
    fighter.addCardPointsByTime(timeScale);
}
