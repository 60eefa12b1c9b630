/*
 * Carries a throw from the holder's request to both fighters' motions and to its damage. The
 * setters fill a link with either an attack or a source state; handOverThrowLink checks that it
 * still holds, requests the holder's motion, and starts the victim's at once or leaves a pending
 * frame in the victim's link for a later call. Damage runs separately: addDamagePercent collects
 * shares and takeDamage turns them into whole points, keeping running totals until reset.
 */
#include "fighter/throw_link.h"

#include <algorithm>
#include <cmath>

#include "combat/attack/player_attack_object.h"
#include "fighter/motion/player_status.h"

namespace {

// Attack flags the hand-over reads.
constexpr int kUnblockableThrowFlag = 1;
constexpr int kVictimFlag = 2;
constexpr int kBreaksLinkFlag = 4;
constexpr int kNoLinkFlag = 8;
constexpr int kArmorFlag = 15;

bool hasDamageBits(const PlayerStatus* status) {
    if (!status) return false;
    // Both ends are included, so a holder who is itself held cannot hand over a link.
    for (uint32_t bit = PlayerStatus::kDamageFirst; bit <= PlayerStatus::kHeld; ++bit) {
        if (status->checkStatus(bit)) return true;
    }
    return false;
}

bool hasBit(const PlayerStatus* status, uint32_t bit) {
    return status && status->checkStatus(bit);
}

float currentFrame(const CharacterMotHead& motion) {
    const auto state = motion.getCurrentState();
    return state ? state->frame : 0.0f;
}

// The holder's motion state the link hands over; null when the link may not be handed over.
std::shared_ptr<CharacterMotHead::State> linkState(const ThrowLinkParty& holder,
                                                   const ThrowLinkParty& victim) {
    const ThrowLink& link = *holder.link;
    if (const PlayerAttackObject* attack = link.linkAttack.get()) {
        // The victim must be reacting to this very attack; a reaction to another one stops the
        // hand-over.
        if (attack != victim.reactionAttack) return nullptr;
        if (attack->getFlag(kNoLinkFlag) || attack->getFlag(kArmorFlag) ||
            attack->getFlag(kUnblockableThrowFlag))
            return nullptr;
        return attack->lockOwnerState();
    }
    // Without an attack, the status bits of both sides must confirm the hold, and a hit on the
    // victim in this step stops the hand-over.
    if (!hasBit(holder.status, PlayerStatus::kHolding) || !hasBit(victim.status, PlayerStatus::kHeld) ||
        victim.hitBy)
        return nullptr;
    return link.linkSource.lock();
}

}  // namespace

ThrowLink::ThrowLink() : linkPlacement(std::make_unique<Matrix>()) {}

void ThrowLink::reset() {
    clear();
    attackFlag = 0;
    pendingVictimFrame = kNoPendingFrame;
    appliedKey = kNoAppliedKey;
    holdingAttack.reset();
    damagePercent = 0.0f;
    pendingPercent = 0.0f;
    throwDamage = 0.0f;
    damageDealt = 0.0f;
    mayKnockOut = 0;
    percentPending = 0;
    held = 0;
}

// Leaves the applied key and the pending victim frame alone, since a later call still needs them.
void ThrowLink::clear() {
    *linkPlacement = Matrix{};
    holderMotion.clear();
    victimMotion.clear();
    thirdName.clear();
    linkAttack.reset();
    linkSource.reset();
    markVictim = 0;
    holderStartFrame = 0.0f;
    victimDelay = 0.0f;
}

void ThrowLink::setWithAttack(const std::shared_ptr<PlayerAttackObject>& attack, const std::string& holder,
                              const std::string& victim, float startFrame, float delay) {
    holderMotion = holder;
    victimMotion = victim;
    holderStartFrame = startFrame;
    victimDelay = delay;
    linkAttack = attack;
    linkSource.reset();
    markVictim = 0;
    attackFlag = 0;
    pendingVictimFrame = kNoPendingFrame;
}

void ThrowLink::setWithSource(const std::shared_ptr<State>& source, const std::string& holder,
                              const std::string& victim, float startFrame, float delay) {
    holderMotion = holder;
    victimMotion = victim;
    holderStartFrame = startFrame;
    victimDelay = delay;
    // linkState tries the attack first, so a leftover one would hide the source.
    linkAttack.reset();
    linkSource = source;
    markVictim = 0;
    attackFlag = 0;
    pendingVictimFrame = kNoPendingFrame;
}

void ThrowLink::addDamagePercent(bool knockOut, float percent) {
    // Script values: a share that is not a number requests nothing.
    if (std::isfinite(percent)) pendingPercent += percent;
    percentPending = 1;
    // Once one request grants the knock-out, later ones cannot withdraw it before the next
    // takeDamage.
    if (mayKnockOut == 0) mayKnockOut = knockOut ? 1 : 0;
}

ThrowLink::DamageShare ThrowLink::takeDamage(float remainingHp) {
    if (!percentPending) return {};
    // With 70 already given and 50 requested, only 30 remain.
    if (damagePercent + pendingPercent > kFullShare) pendingPercent = kFullShare - damagePercent;
    // Flooring the running total keeps fractions from getting lost: 50 damage in shares of 33, 33
    // and 34 gives 16, 17 and 17, where flooring each share alone would total 49.
    float points = std::floor(throwDamage * (damagePercent + pendingPercent) / kFullShare - damageDealt);
    points = std::min(points, throwDamage - damageDealt);
    // Damaged records must not turn into damage that never ends or heals.
    if (!std::isfinite(points) || points < 0.0f) points = 0.0f;
    // With 10 hit points left, 15 points become 9. The withheld rest is not counted as dealt, so a
    // later share can still include it.
    if (mayKnockOut == 0 && remainingHp - points <= 0.0f) points = std::max(remainingHp - 1.0f, 0.0f);
    const DamageShare share{points, mayKnockOut != 0};
    damagePercent += pendingPercent;
    damageDealt += points;
    percentPending = 0;
    pendingPercent = 0.0f;
    mayKnockOut = 0;
    return share;
}

bool handOverThrowLink(const ThrowLinkParty& holder, const ThrowLinkParty& victim) {
    if (!holder.link || !victim.link) return false;
    if (holder.hitBy && holder.hitBy->getFlag(kBreaksLinkFlag)) return false;
    if (hasDamageBits(holder.status)) return false;
    const auto state = linkState(holder, victim);
    if (!state) return false;

    ThrowLink& link = *holder.link;
    ThrowLink& victimLink = *victim.link;
    // Tested before the key, which the earlier hand-over of the same state has already stored; in
    // the other order the delayed victim would not start.
    if (victimLink.pendingVictimFrame >= 0.0f) {
        if (victim.motion)
            victim.motion->shiftRoot(link.victimMotion, 0.0f,
                                     victimLink.pendingVictimFrame + currentFrame(*victim.motion), -1.0f);
        victimLink.pendingVictimFrame = ThrowLink::kNoPendingFrame;
        return false;
    }

    const auto key = static_cast<int64_t>(state->stateKey());
    if (key == link.appliedKey) return false;
    if (!holder.motion) return false;
    const float delay = link.victimDelay;
    // A delay of 3 at state frame 10 gives 14.
    const float at = delay > 0.0f ? delay + state->frame + 1.0f : -1.0f;
    // A refusal returns before the key is stored, so the same state can be tried again.
    if (!holder.motion->requestShift(static_cast<uint32_t>(state->id), link.holderMotion, false, false,
                                     link.holderStartFrame, at, -1.0f))
        return false;

    const float victimFrame = victim.motion ? currentFrame(*victim.motion) : 0.0f;
    if (delay > 0.0f && delay + victimFrame + 1.0f > 0.0f) {
        victimLink.pendingVictimFrame = delay;
    } else if (victim.motion) {
        victim.motion->shiftRoot(link.victimMotion, 0.0f, 0.0f, -1.0f);
    }

    if (holder.linkMatrix) *holder.linkMatrix = link.getPlacement();
    victimLink.attackFlag = link.linkAttack && link.linkAttack->getFlag(kVictimFlag) ? 1 : 0;
    link.appliedKey = key;
    return true;
}
