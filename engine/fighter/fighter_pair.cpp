/*
 * Advances the two fighters of a battle together by one step. step fixes time stop and clock
 * speeds, updates both fighters, then settles positions through the push pass, the stage pass and
 * the distance limit before the attacks are updated and tested. The hits found are classified,
 * resolved and applied, followed by throws, damage, card points and slow motion. The order
 * matters, since later stages read what earlier ones leave in the fighters, and the centre
 * refreshed near the end serves the next step's distance limit. Work on a fighter's inner parts
 * goes through hooks_, which is never null.
 */
#include "fighter/fighter_pair.h"

#include <array>
#include <cmath>

#include "base/chronometer.h"
#include "base/game_parameter_source.h"
#include "combat/attack/attack_data.h"
#include "combat/attack/player_attack_object.h"
#include "combat/hit/hit_check_manager.h"
#include "fighter/fighter_pair_hooks.h"
#include "fighter/motion/player_status.h"
#include "fighter/player_character.h"
#include "fighter/statistics_reporter.h"
#include "fighter/throw_link.h"
#include "presentation/battle_camera_manager.h"
#include "presentation/event_sequence_player.h"

namespace {

constexpr float kFirstFacing = 0.25f;
constexpr float kSecondFacing = -0.25f;

// Attack flags the step reads.
constexpr int kFlaggedHitFlag = 1;
constexpr int kArmorHitStopFlag = 5;
constexpr int kShapelessFlag = 11;
constexpr int kArmorFlag = 15;

// Simultaneous actions: fighters closer than 2 units whose attacks start within 4 frames.
constexpr float kCloseDistanceSquared = 4.0f;
// The bound is inclusive: starts in 3 and 7 frames count as simultaneous, starts in 3 and 8 do
// not.
constexpr int32_t kSimultaneousFrames = 4;
constexpr float kCardUseWindow = 10.0f;
constexpr float kSlowSpeed = 0.1f;
constexpr float kLethalSlowFrames = 1.0f;
constexpr float kCardSlowFrames = 30.0f;
constexpr int kLethalSlowPriority = 2;
constexpr int kCardSlowPriority = 3;
// Neither side's index, since the card slow motion comes from both fighters.
constexpr int kCardSlowOwner = -1;

constexpr int kHitStopPriority = 2;
constexpr int32_t kSideKeyBase = ChronometerManager::kPlayer0Slot;
constexpr int32_t kHitStopClassBoth = 3;

// Int status 0x1000 value that lights the model fully.
constexpr int32_t kFullHighlightGuard = 4;

const GameParameterRecord& gameRules() {
    return GameParameterSource::currentRules();
}

bool hasBit(const PlayerCharacter& fighter, uint32_t bit) {
    return fighter.getStatus()->checkStatus(bit);
}

// Height is ignored, so a fighter high above the other still counts as near. The result stays
// squared to spare the root, so limits compared with it must be squared too.
float horizontalDistanceSquared(const BattleCore::Vector& a, const BattleCore::Vector& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

BattleCore::Vector centreOf(const PlayerCharacter& fighter) {
    const auto& c = fighter.centrePosition;
    return {c[0], c[1], c[2], 1.0f};
}

void addCameraOffset(BattleCameraManager* camera, int side, const BattleCore::Vector& offset) {
    if (camera) camera->shiftCameraAnimationOrigin(side, offset);
}

// A weak reference whose attack no longer exists counts as none.
std::shared_ptr<PlayerAttackObject> heldBy(const PlayerCharacter& fighter) {
    return fighter.grabLink.holdingAttack.lock();
}

// The damage figures start again from zero, so nothing from an earlier hold counts towards the new
// one.
void takeHold(PlayerCharacter& fighter, const std::shared_ptr<PlayerAttackObject>& attack) {
    ThrowLink& link = fighter.grabLink;
    link.holdingAttack = attack;
    link.damagePercent = 0.0f;
    link.damageDealt = 0.0f;
    link.held = 1;
}

// An attack without an owner gives -1, which matches neither side.
int32_t ownerIndex(const PlayerAttackObject& attack) {
    const AttackOwner* owner = attack.getCharacter();
    return owner ? owner->getAttackOwnerIndex() : -1;
}

float attackDamage(const PlayerAttackObject& attack) {
    const PlayerAttackData* data = attack.getAttackData();
    return data ? data->damage : 0.0f;
}

int32_t attackClass(const PlayerAttackObject& attack) {
    const PlayerAttackData* data = attack.getAttackData();
    return data ? data->hitStopClass : 0;
}

int32_t startsIn(const PlayerAttackObject& attack) {
    int32_t frames = 0;
    // An attack that has started already starts in 0 frames.
    return attack.framesToStart(&frames) ? frames : 0;
}

}  // namespace

FighterPair::FighterPair(PlayerCharacter* a, PlayerCharacter* b, int32_t index, BattleCameraManager* cam)
    : first(a), second(b), localIndex(index), camera(cam), hooks_(&FighterPairHooks::defaults()) {}

void FighterPair::setHooks(FighterPairHooks* hooks) {
    hooks_ = hooks ? hooks : &FighterPairHooks::defaults();
}

// When both fighters have the time-stop bit, the first one wins and the second counts as stopped.
// The stopped fighter's active flag goes to 0, which later keeps its hits from being resolved.
// Layout, flags and sequence mode are written on each call, so the end of a time stop restores the
// normal state without a separate step.
bool FighterPair::applyTimeStop() {
    ChronometerManager* clocks = ChronometerManager::getInstance();
    EventSequencePlayer* sequences = EventSequencePlayer::getInstance();
    const bool firstStops = hasBit(*first, PlayerStatus::kTimeStop);
    const bool secondStops = !firstStops && hasBit(*second, PlayerStatus::kTimeStop);
    int layout = ChronometerManager::kLayoutNormal;
    if (firstStops) layout = ChronometerManager::kLayoutPlayer0Alone;
    if (secondStops) layout = ChronometerManager::kLayoutPlayer1Alone;
    if (clocks) clocks->setLayout(layout);
    first->active = secondStops ? 0 : 1;
    second->active = firstStops ? 0 : 1;
    if (sequences) sequences->setMode(firstStops || secondStops, secondStops ? 1 : 0);
    return firstStops || secondStops;
}

void FighterPair::step(int flag) {
    if (!first || !second) return;
    PlayerCharacter& a = *first;
    PlayerCharacter& b = *second;
    // With the lock set, the layout and active flags stay as they were, and the step counts as not
    // frozen, so card points by time still accrue.
    const bool frozen = timeStopLocked ? false : applyTimeStop();

    const ChronometerManager* clocks = ChronometerManager::getInstance();
    // The speeds are read after applyTimeStop, so a layout chosen in this step already governs it.
    // Without clocks everything runs at speed 1.
    const float speedFirst = clocks ? clocks->getSpeed(0) : 1.0f;
    const float speedSecond = clocks ? clocks->getSpeed(1) : 1.0f;
    const float battleSpeed = clocks ? clocks->getSpeed(ChronometerManager::kBattleSlot) : 1.0f;
    // Time is counted in battle speed, so slow motion stretches windows measured with it: at speed
    // 0.1, ten units take 100 steps.
    elapsed += battleSpeed;

    // Both fighters finish preUpdate before either runs update, but the first completes update and
    // postUpdate before the second begins, so the second sees the first's new state.
    a.preUpdate(speedFirst);
    b.preUpdate(speedSecond);
    a.update(speedFirst);
    a.postUpdate();
    b.update(speedSecond);
    b.postUpdate();

    moveHoldingAttacks();
    placeHeldFighter();
    a.facing = kFirstFacing;
    b.facing = kSecondFacing;

    HitCheckManager* hitCheck = HitCheckManager::getInstance();
    if (hitCheck) hitCheck->runPushPass(1.0f);
    // The push pass runs even during a hold, but then its distances are not applied and the
    // distance limit is off, because holder and victim have to stay together.
    const bool push = pushEnabled && !hasBit(a, PlayerStatus::kHolding) && !hasBit(b, PlayerStatus::kHolding);
    applyPushBack(push);
    // The stage pass comes after the push, which may have moved a fighter into a wall. The recheck
    // then sees the positions left by the wall hand-over.
    if (hitCheck) hitCheck->runStagePass(battleSpeed);
    handOverWalls();
    if (hitCheck) hitCheck->runPushRecheck();
    if (push) limitDistance();

    // Attacks are updated once positions have settled, so the attack pass does not test them
    // against places the fighters have since been pushed from.
    a.updateAttacks();
    b.updateAttacks();
    if (hitCheck) hitCheck->runAttackPass(battleSpeed);

    bool resolved[2] = {false, false};
    resolveHits(flag, resolved);
    applyHitRecords(resolved);
    finishPoses();
    hooks_->startQueuedSequences(a);
    hooks_->startQueuedSequences(b);
    runThrowLinks();
    applyDamage(a, b, resolved[0]);
    applyDamage(b, a, resolved[1]);

    hooks_->tickBuffs(a, battleSpeed);
    hooks_->tickBuffs(b, battleSpeed);
    // During a time stop the buffs go on ticking but no card points accrue by time.
    if (!frozen) {
        hooks_->addCardPointsByTime(a, battleSpeed);
        hooks_->addCardPointsByTime(b, battleSpeed);
    }
    refreshTrackers();
    checkSimultaneousActions();
    applyHitStop();
    refreshCentre();
    applyHighlights();
}

// Moves a holding attack from its owner's link to the other fighter's, so that it ends on the link
// of the fighter being held. An attack already on the opponent's link stays there.
void FighterPair::moveHoldingAttacks() {
    // Both references are read before either moves, so a hand-over in both directions keeps both.
    const auto fromFirst = heldBy(*first);
    const auto fromSecond = heldBy(*second);
    const bool firstMoves = fromFirst && ownerIndex(*fromFirst) == 0;
    // The owner must exist here, since a missing one reads as -1 and would pass the test for not
    // being player 0.
    const bool secondMoves = fromSecond && fromSecond->getCharacter() && ownerIndex(*fromSecond) != 0;
    // Both links are emptied before either is filled. If both hand over, resetting the second
    // after taking the first's attack would erase what had just arrived.
    if (firstMoves) first->grabLink.holdingAttack.reset();
    if (secondMoves) second->grabLink.holdingAttack.reset();
    if (firstMoves) takeHold(*second, fromFirst);
    if (secondMoves) takeHold(*first, fromSecond);
}

void FighterPair::placeHeldFighter() {
    if (hasBit(*first, PlayerStatus::kHolding) && hasBit(*second, PlayerStatus::kHeld)) {
        hooks_->placeOnHolder(*second, *first);
    } else if (hasBit(*second, PlayerStatus::kHolding) && hasBit(*first, PlayerStatus::kHeld)) {
        hooks_->placeOnHolder(*first, *second);
    }
}

// Each fighter returns how far it was shifted, and its camera origin follows by the same amount.
void FighterPair::applyPushBack(bool push) {
    addCameraOffset(camera, 0, first->applyPushBack(push));
    addCameraOffset(camera, 1, second->applyPushBack(push));
}

void FighterPair::handOverWalls() {
    PlayerCharacter* sides[2] = {first, second};
    for (int side = 0; side < 2; ++side) {
        PlayerCharacter& fighter = *sides[side];
        PlayerCharacter& opponent = *sides[1 - side];
        const float w = fighter.wallCorrection;
        // Zero means no wall moved the fighter, and a non-finite value would spoil the positions
        // and camera it is added to.
        if (w == 0.0f || !std::isfinite(w)) continue;
        const BattleCore::Vector offset{w, 0.0f, 0.0f, 1.0f};
        addCameraOffset(camera, side, offset);
        // A held fighter pushed off the wall takes its holder along, unless the holder is locked.
        if (hasBit(fighter, PlayerStatus::kHeld) &&
            opponent.getStatus()->getInt(PlayerStatus::kWallPushLock) == 0) {
            opponent.translate({w, 0.0f, 0.0f, 0.0f});
            addCameraOffset(camera, 1 - side, offset);
        }
    }
}

// Keeps the fighters within a limit that tightens as they approach. With a limit of 8 and a least
// value of 5, a distance of 6 lowers the limit to 6; stepping out to 7 is then pulled back to 6,
// and closing to 3 leaves the limit at 5. While the rule is off or time is stopped, the limit is
// neither enforced nor changed.
void FighterPair::limitDistance() {
    if (!distanceLimitOn || hasBit(*first, PlayerStatus::kTimeStop) ||
        hasBit(*second, PlayerStatus::kTimeStop))
        return;
    const BattleCore::Vector a = centreOf(*first);
    const BattleCore::Vector b = centreOf(*second);
    const float limit = distanceLimit;
    float distance = std::sqrt(horizontalDistanceSquared(a, b));
    // Distances that are not numbers (or no distance at all) give no direction to pull along.
    if (distance > limit && distance > 0.0f && std::isfinite(distance)) {
        const float nx = (a.x - b.x) / distance;
        const float nz = (a.z - b.z) / distance;
        const float excess = distance - limit;
        const float half = limit * 0.5f;
        // The centre is still the one refreshCentre left in the previous step, so it tells which
        // fighter moved away from the shared middle.
        const float fromA = std::sqrt(horizontalDistanceSquared(a, centre));
        const float fromB = std::sqrt(horizontalDistanceSquared(b, centre));
        // A fighter within half the limit of the centre stays put and the other takes the whole
        // excess. With limit 6 and centre 0, fighters at -1 and 7 are 8 apart, so the second moves
        // by 2 to 5.
        if (fromA <= half) {
            second->translate({excess * nx, 0.0f, excess * nz, 0.0f});
        } else if (fromB <= half) {
            first->translate({-excess * nx, 0.0f, -excess * nz, 0.0f});
        } else {
            // Both are too far out, so beyond is positive and the shares add up to 1. With limit 6
            // and centre 0, fighters at -4 and 5 exceed it by 3; they lie 1 and 2 outside, so the
            // first moves 1 to -3 and the second 2 to 3.
            const float beyond = fromA + fromB - limit;
            const float shareA = (fromA - half) / beyond;
            const float shareB = (fromB - half) / beyond;
            first->translate({-excess * nx * shareA, 0.0f, -excess * nz * shareA, 0.0f});
            second->translate({excess * nx * shareB, 0.0f, excess * nz * shareB, 0.0f});
        }
        distance = limit;
    }
    const float least = gameRules().player_distance_limit;
    distanceLimit = distance < least ? least : distance;
    // A limit that is not a number would switch the rule off for good.
    if (!std::isfinite(distanceLimit)) distanceLimit = kDefaultDistanceLimit;
}

// A nonzero flag passes false to the classification, but resolution still runs. Both sides are
// classified before either is resolved, so neither result depends on a half-classified pair.
void FighterPair::resolveHits(int flag, bool resolved[2]) {
    const bool classify = flag == 0;
    // A fighter frozen by the other's time stop skips its resolution; its records are an earlier step's.
    resolved[0] = first->active != 0;
    resolved[1] = second->active != 0;
    first->classifyHits(classify);
    second->classifyHits(classify);
    first->resolveHits();
    second->resolveHits();
}

void FighterPair::applyHitRecords(const bool resolved[2]) {
    const bool holdsA = !first->grabLink.holderMotion.empty();
    const bool holdsB = !second->grabLink.holderMotion.empty();
    // Read before any record is applied, since applying one side could change the answer for the
    // other.
    const bool bothReact = hooks_->hasReactingHit(*first) && hooks_->hasReactingHit(*second);
    int32_t indexA = 0;
    int32_t indexB = 0;
    // When one side alone starts a hold and both have a reacting hit, the other side applies
    // record 1 instead of 0. If both or neither start a hold, both use record 0.
    if (holdsA && !holdsB) indexB = bothReact ? 1 : 0;
    if (holdsB && !holdsA) indexA = bothReact ? 1 : 0;
    // Each record is applied once: in the step that resolved it.
    if (resolved[0]) hooks_->applyYarare(*first, indexA);
    if (resolved[1]) hooks_->applyYarare(*second, indexB);
    // The advantage is measured when exactly one side has its flag set, and that side is the one
    // passed on.
    if ((first->advantageMeasured != 0) != (second->advantageMeasured != 0)) {
        hooks_->measureAdvantage(first->advantageMeasured ? *first : *second);
    }
}

void FighterPair::finishPoses() {
    for (PlayerCharacter* fighter : {first, second}) {
        // A combo reset is a request that waits until here, so the code earlier in the step still
        // sees the old count.
        if (fighter->resetComboHits) fighter->comboHits = 0;
        fighter->resetComboHits = 0;
        fighter->getStatus()->commitOverrides();
        fighter->outputPose();
    }
}

// Marks the victim of a hold and passes throw data from holder to victim. It follows
// applyHitRecords, which reads the same holderMotion and so must run before the links are cleared.
void FighterPair::runThrowLinks() {
    PlayerCharacter& a = *first;
    PlayerCharacter& b = *second;
    if (a.grabLink.markVictim && hasBit(a, PlayerStatus::kHolding)) {
        b.getStatus()->setBit(PlayerStatus::kVictim, true);
    } else if (b.grabLink.markVictim && hasBit(b, PlayerStatus::kHolding)) {
        a.getStatus()->setBit(PlayerStatus::kVictim, true);
    }
    const bool holdsA = !a.grabLink.holderMotion.empty();
    const bool holdsB = !b.grabLink.holderMotion.empty();
    if (holdsA && !holdsB) {
        handOver(a, b);
    } else if (holdsB && !holdsA) {
        handOver(b, a);
    } else if (holdsA && holdsB) {
        // If both sides ask for a throw, the first is tried first and the second gets its turn
        // only if that fails, so two throws cannot both go through in one step.
        if (!handOver(a, b)) handOver(b, a);
    }
    a.grabLink.clear();
    b.grabLink.clear();
}

// Each party is a bundle of pointers into the live fighter, so the link function works on the
// fighters themselves. The holder must be the first argument.
bool FighterPair::handOver(PlayerCharacter& holder, PlayerCharacter& victim) {
    const auto party = [this](PlayerCharacter& fighter) {
        ThrowLinkParty side;
        side.link = &fighter.grabLink;
        side.motion = hooks_->motionOf(fighter);
        side.status = fighter.getStatus();
        side.linkMatrix = &fighter.linkMatrix;
        side.hitBy = hooks_->hitAttackOf(fighter);
        side.reactionAttack = hooks_->reactionAttackOf(fighter);
        return side;
    };
    return handOverThrowLink(party(holder), party(victim));
}

// Takes the fighter's pending damage, then reports the hits that the opponent received as hits
// this fighter landed. The two calls in step therefore cover both sides once each.
void FighterPair::applyDamage(PlayerCharacter& fighter, PlayerCharacter& opponent, bool resolved) {
    float damage = fighter.pendingDamage;
    // Consumed here, so a fighter whose hits were not resolved again cannot take the same damage twice.
    fighter.pendingDamage = 0.0f;
    if (resolved && damage > 0.0f && std::isfinite(damage)) {
        // The barrier absorbs damage before hp does. Against a barrier of 30, damage of 20 leaves
        // a barrier of 10 and hp untouched, while damage of 50 empties it and takes 20 hp.
        if (fighter.barrier >= damage) {
            fighter.barrier -= damage;
            damage = 0.0f;
        } else {
            damage -= fighter.barrier;
            fighter.barrier = 0.0f;
        }
        fighter.hp -= damage;
        const GameParameterRecord& rules = gameRules();
        // Points are given even when the barrier took everything, and the amounts passed do not
        // grow with the damage.
        hooks_->addCardPoints(fighter, rules.card_point_per_damage);
        hooks_->addCardPoints(opponent, rules.card_point_per_attack);
    }
    StatisticsReporter* statistics = StatisticsReporter::installed();
    if (!statistics) return;
    const size_t hits = hooks_->receivedHitCount(opponent);
    for (size_t i = 0; i < hits; ++i) {
        const PlayerAttackObject* attack = hooks_->receivedHit(opponent, i);
        if (!attack) continue;
        // The order of the tests matters: an attack with both flags is reported as flagged, while
        // one that is merely shapeless is not reported at all.
        if (attack->getFlag(kFlaggedHitFlag)) {
            statistics->reportFlaggedHitTaken(opponent.playerIndex);
        } else if (!attack->getFlag(kShapelessFlag)) {
            statistics->reportHitLanded(fighter.playerIndex, attack);
        }
    }
}

void FighterPair::refreshTrackers() {
    for (PlayerCharacter* fighter : {first, second}) {
        const PlayerCharacter& opponent = fighter == first ? *second : *first;
        PlayerCharacter::TurnTracker& tracker = fighter->turnTracker;
        tracker.targetPoint = opponent.basePosition;
        tracker.opponentYaw = opponent.rotation.y;
        tracker.opponentComboCount = opponent.comboCount;
        // Aiming comes last, once the tracker holds the opponent's current position and yaw.
        tracker.aimTracker(fighter->position);
    }
}

// Slows the battle in two cases: both fighters are about to land lethal attacks at close range, or
// both used a card within a short time of each other while close.
void FighterPair::checkSimultaneousActions() {
    ChronometerManager* clocks = ChronometerManager::getInstance();
    if (!clocks) return;
    PlayerCharacter& a = *first;
    PlayerCharacter& b = *second;
    if (horizontalDistanceSquared(a.position, b.position) < kCloseDistanceSquared) {
        const auto attackA = hooks_->activeAttackOf(a, 0);
        const auto attackB = hooks_->activeAttackOf(b, 0);
        if (attackA && attackB && !attackA->hasEnded() && !attackB->hasEnded()) {
            // The difference is taken in 64 bits so that extreme frame counts cannot overflow.
            const int64_t apart = int64_t{startsIn(*attackA)} - startsIn(*attackB);
            const bool together = apart >= -kSimultaneousFrames && apart <= kSimultaneousFrames;
            // Each attack has to exceed the other side's hp and barrier together: against 100 hp
            // and a barrier of 20, damage of 120 is not enough.
            if (together && attackDamage(*attackA) > b.hp + b.barrier &&
                attackDamage(*attackB) > a.hp + a.barrier) {
                clocks->addSpeedEntry(0, ChronometerManager::kBattleSlot, kLethalSlowPriority, kSlowSpeed,
                                      kLethalSlowFrames, 0.0f);
                // Leaving here keeps cardUsed set, so a card used in this step is counted by a
                // later step that gets past this point.
                return;
            }
        }
    }
    bool used = false;
    PlayerCharacter* sides[2] = {first, second};
    for (int side = 0; side < 2; ++side) {
        PlayerCharacter& fighter = *sides[side];
        if (fighter.cardUsed < 0) continue;
        // The use is consumed at once, so it is counted and timed a single time.
        fighter.cardUsed = -1;
        lastCardUseTime[side] = elapsed;
        ++fighter.cardUseCount;
        used = true;
    }
    // A side that never used a card has no use time to be close to.
    const bool bothUsed = lastCardUseTime[0] >= 0.0f && lastCardUseTime[1] >= 0.0f;
    // Requiring a new use in this step keeps the slow motion from being added again while the two
    // times stay close. Uses at 100 and 108 qualify, uses at 100 and 111 do not.
    if (used && bothUsed && std::fabs(lastCardUseTime[0] - lastCardUseTime[1]) <= kCardUseWindow &&
        horizontalDistanceSquared(a.basePosition, b.basePosition) <= kCloseDistanceSquared) {
        clocks->addSpeedEntry(kCardSlowOwner, ChronometerManager::kBattleSlot, kCardSlowPriority, kSlowSpeed,
                              kCardSlowFrames, 0.0f);
    }
}

// Registers a hit stop for one side and marks its slot active. An attack with either armor flag
// takes speed and length from the game rules; other attacks pass 0 for both.
void FighterPair::armHitStop(int side, const PlayerAttackObject& attack) {
    const bool armored = attack.getFlag(kArmorHitStopFlag) || attack.getFlag(kArmorFlag);
    const GameParameterRecord& rules = gameRules();
    const float speed = armored ? rules.hitstop_speed_armor : 0.0f;
    const float frames = armored ? static_cast<float>(rules.hitstop_frame_armor) : 0.0f;
    HitStopSlot& slot = hitStop[side];
    slot = {1, 0, kSideKeyBase + side, 0, 1};
    if (ChronometerManager* clocks = ChronometerManager::getInstance())
        clocks->addSpeedEntry(side, kSideKeyBase + side, kHitStopPriority, speed, frames, 0.0f);
}

// Index 0 holds the attack that hit the first fighter, index 1 the one that hit the second. A
// single deciding attack stops both sides, the struck fighter first and then the other.
void FighterPair::applyHitStop() {
    ChronometerManager* clocks = ChronometerManager::getInstance();
    if (!clocks) return;
    const PlayerAttackObject* hits[2] = {hooks_->hitAttackOf(*first), hooks_->hitAttackOf(*second)};
    const PlayerAttackObject* single = nullptr;
    int hitSide = 0;
    if (hits[0] && hits[1]) {
        const bool classA = attackClass(*hits[0]) == kHitStopClassBoth;
        const bool classB = attackClass(*hits[1]) == kHitStopClassBoth;
        // If just one of two mutual hits has the class that stops both, it alone decides for both
        // sides. With classes 3 and 1 the hit on the first fighter is used; with equal classes
        // each side is stopped by the hit it took.
        if (classA != classB) {
            hitSide = classA ? 0 : 1;
            single = hits[hitSide];
        } else {
            armHitStop(1, *hits[1]);
            armHitStop(0, *hits[0]);
        }
    } else if (hits[0] || hits[1]) {
        hitSide = hits[0] ? 0 : 1;
        single = hits[hitSide];
    }
    if (single) {
        armHitStop(hitSide, *single);
        const int other = 1 - hitSide;
        if (const auto own = single->getChronometer()) {
            // A shot slows down on its own chronometer instead of its owner.
            const bool armored = single->getFlag(kArmorHitStopFlag) || single->getFlag(kArmorFlag);
            const GameParameterRecord& rules = gameRules();
            hitStop[other] = {1, 0, ChronometerManager::kTargetKey, 0, 1};
            clocks->addTargetSpeedEntry(other, own, armored ? rules.hitstop_speed_armor : 0.0f,
                                        armored ? static_cast<float>(rules.hitstop_frame_armor) : 0.0f, 0.0f);
        } else {
            armHitStop(other, *single);
        }
    }
    for (int side = 0; side < 2; ++side) {
        HitStopSlot& slot = hitStop[side];
        // A slot goes inactive once the chronometer reports state 0 for its entry. The key is the
        // one stored when the slot was armed, so a shot's slot is looked up under the target key.
        if (slot.active && clocks->getEntryState(side, slot.key, kHitStopPriority) == 0) slot.active = 0;
    }
}

void FighterPair::refreshCentre() {
    const auto& a = first->centrePosition;
    const auto& b = second->centrePosition;
    centre = {(a[0] + b[0]) * 0.5f, (a[1] + b[1]) * 0.5f, (a[2] + b[2]) * 0.5f, 1.0f};
}

void FighterPair::applyHighlights() {
    static constexpr std::array<float, 4> kFull{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr std::array<float, 4> kSpecial{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr std::array<float, 4> kNone{0.0f, 0.0f, 0.0f, 1.0f};
    for (PlayerCharacter* fighter : {first, second}) {
        // The first matching case wins, so a full guard highlight hides a ready special. The
        // colour is set in each step, which puts the light out as soon as neither condition holds.
        if (fighter->getStatus()->getInt(PlayerStatus::kGuardValue0) == kFullHighlightGuard) {
            fighter->setModelHighlight(kFull);
        } else if (fighter->specialReady && fighter->specialEnabled) {
            fighter->setModelHighlight(kSpecial);
        } else {
            fighter->setModelHighlight(kNone);
        }
    }
}
