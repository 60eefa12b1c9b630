/*
 * Flies one shot from its spawn point to its end. The constructor aims it from the record, the
 * spread and a random scatter; after that update handles the endings first, then time, hit
 * activity, homing, movement and the tests for range and floor. velocity_ leads the flight:
 * steering and movement rewrite it and turn acceleration_ and orientation_ along with it, and the
 * matrix is rebuilt from the result at the end of a move. An ending is spread over steps through
 * state_, and a shot that started a follow-up attack stays in the manager, with its hit groups
 * off, while that attack runs. The setters serve the generator and the shots that place this one
 * as their follow-up.
 */
#include "combat/attack/player_shot_tracking.h"

#include <cmath>
#include <limits>

#include "base/chronometer.h"
#include "base/sys/random_generator.h"
#include "combat/attack/attack_owner.h"
#include "combat/attack/player_attack_object_manager.h"
#include "combat/attack/player_shot_common.h"
#include "combat/attack/player_shot_math.h"

namespace {

using namespace shotmath;
using shotcommon::kFramesPerSecond;

constexpr float kDegreesPerTurn = 360.0f;
constexpr float kPercent = 100.0f;
// The scatter draw: a 31-bit value as a fraction, spread over plus or minus 6 degrees per unit.
constexpr float kDrawToFraction = 4.656612873077393e-10f;  // 2^-31
constexpr float kScatterSpan = 60.0f;
constexpr float kScatterCentre = 30.0f;
constexpr float kScatterDivisor = 5.0f;
// Below these a shot counts as not moving, a decelerating one as stopped.
constexpr float kStillSpeedSq = 0.000001f;
constexpr float kStopLimit = 0.000001f;
constexpr float kSameSpotSq = 0.000001f;
constexpr float kNoFollowSpeed = 0.000001f;
constexpr float kStraightDown = -0.25f;

// Aim modes of the hit record, for the shot itself and for the placement of its follow-ups.
enum AimMode : uint8_t {
    kAimFacing = 1,
    kAimTarget = 2,
    kAimTargetFlat = 3,
    kAimBone = 4,
    kAimNone = 5,
    kAimTargetOwnYaw = 6,
    kAimLimited = 7,
    kAimDown = 8,
    kPlaceTargetFlat = 9,
    kPlaceAlongFlight = 10,
    kPlaceAlongOrStay = 11,
    kPlaceAlongFlat = 12,
};

// Homing references.
constexpr uint32_t kRefShooter = 0;
constexpr uint32_t kRefOpponent = 1;
constexpr uint32_t kRefOrigin = 2;

Vector vec(const std::array<float, 3>& a) {
    return point(a[0], a[1], a[2]);
}

// lo and hi come from data and may be crossed: never undefined, hi wins then.
float clampRange(float v, float lo, float hi) {
    // Strictly inside, fmax and fmin give v back (never for NaN or crossed bounds): no call for them.
    if (v > lo && v < hi) return v;
    // With crossed bounds lo = 5 and hi = 2, a value of 3 first becomes 5 and then 2. A NaN value
    // leaves fmax as lo.
    return std::fmin(std::fmax(v, lo), hi);
}
bool inRange(float v, float lo, float hi) {
    return v >= lo && v <= hi;
}

// Both angles are in turns, not degrees or radians.
struct YawPitch {
    float yaw;
    float pitch;
};

YawPitch anglesOf(const Vector& d) {
    return {yawOf(d), pitchOf(d)};
}

// The fighter's facing: the z axis of its rotation.
Vector facingOf(const AttackOwner* fighter) {
    if (!fighter) return kFallbackDirection;
    const Vector turns = fighter->getAttackOwnerRotation();
    const vgMatrix44 m = rotationMatrixTurns(turns.x, turns.y, turns.z);
    return unitOr(rowOf(m, 2), kFallbackDirection);
}

float scatterDraw(AttackOwner* fighter, uint8_t scatter) {
    if (!fighter) return 0.0f;
    const float v = static_cast<float>(fighter->getAttackRandom().next());
    // A draw of 0 with a scatter of 2 gives (0 - 30) / 5 * 2 = -12 degrees, or -0.033 turns; a
    // draw in the middle of the range gives 0.
    return ((v * kDrawToFraction * kScatterSpan - kScatterCentre) / kScatterDivisor) * scatter /
           kDegreesPerTurn;
}

}  // namespace

PlayerShotTracking::PlayerShotTracking(AttackOwner* character, const std::shared_ptr<State>& owner,
                                       PlayerAttackObjectManager* manager, const PlayerAttackHitData& hit,
                                       const PlayerAttackData& attack, const Vector& spawn,
                                       const Vector& target, const Vector& spread, int32_t matrixCount)
    : PlayerAttackObject(character, owner, manager) {
    copyRecords(attack, hit);
    const Vector turns = character ? character->getAttackOwnerRotation() : Vector{};
    // The offset is turned by the fighter's rotation at this moment and then kept. setPosition
    // adds it again, and a shot that follows a part uses it as its place relative to the bone.
    offset_ = character ? rotateByTurns(vec(hit.offset), turns.x, turns.y, turns.z) : vec(hit.offset);
    origin_ = add(point(spawn.x, spawn.y, spawn.z), offset_);
    position_ = origin_;
    targetPoint_ = target;
    shotHitsLeft_ = attack.hitCount;
    endurance_ = attack.shotEndurance;

    // Aim. Where the aim point coincides with the shot, the fighter's facing stands in.
    const Vector facing = facingOf(character);
    const YawPitch facingAngles = anglesOf(facing);
    const AttackOwner* opponent = character ? character->getAttackOpponent() : nullptr;
    // The aim offset is turned by the yaw passed in, so it is laid out relative to whichever
    // fighter that yaw belongs to.
    auto aimPoint = [&](float yaw) { return add(targetPoint_, rotateYaw(vec(hit.aimOffset), yaw)); };
    YawPitch aim{0.0f, 0.0f};
    switch (hit.aimMode) {
        case kAimFacing:
            aim = facingAngles;
            break;
        case kAimTarget:
        case kAimTargetOwnYaw: {
            // The two modes aim at the same target point and differ only in whose yaw turns the
            // aim offset: the opponent's or the shooter's.
            const float yaw = hit.aimMode == kAimTarget
                                  ? (opponent ? opponent->getAttackOwnerRotation().y : 0.0f)
                                  : (character ? turns.y : 0.0f);
            aim = anglesOf(unitOr(sub(aimPoint(yaw), position_), facing));
            break;
        }
        case kAimTargetFlat: {
            Vector to = sub(aimPoint(opponent ? opponent->getAttackOwnerRotation().y : 0.0f), position_);
            // Drops the height difference so that the shot flies level. If the target is straight
            // above or below, the level facing stands in, and for a vertical facing the +x
            // direction.
            to.y = 0.0f;
            Vector flatFacing = facing;
            flatFacing.y = 0.0f;
            aim = {yawOf(unitOr(to, unitOr(flatFacing, kFallbackDirection))), 0.0f};
            break;
        }
        case kAimBone: {
            const vgMatrix44 bone = shotcommon::spawnBoneMatrix(character, hit.spawnPart);
            // Row 2 is the bone's z axis, the same axis that facingOf reads for the fighter.
            aim = anglesOf(unitOr(rowOf(bone, 2), facing));
            break;
        }
        case kAimLimited: {
            const Vector to = unitOr(
                sub(aimPoint(opponent ? opponent->getAttackOwnerRotation().y : 0.0f), position_), facing);
            const YawPitch toAngles = anglesOf(to);
            // The difference is wrapped before it is clamped, so the shot turns the short way.
            // With a facing of 0.45 and a target at -0.45 turns, the raw difference is -0.9 and
            // the wrapped one 0.1; a limit of 18 degrees, 0.05 turns, then gives a yaw of 0.5.
            aim.yaw = facingAngles.yaw + clampRange(wrapTurn(toAngles.yaw - facingAngles.yaw),
                                                    hit.homingYawMin / kDegreesPerTurn,
                                                    hit.homingYawMax / kDegreesPerTurn);
            aim.pitch =
                clampRange(wrapTurn(toAngles.pitch - facingAngles.pitch),
                           hit.homingPitchMin / kDegreesPerTurn, hit.homingPitchMax / kDegreesPerTurn);
            break;
        }
        case kAimDown:
            aim = {0.0f, kStraightDown};
            break;
        // The remaining modes leave yaw and pitch at 0, so before spread, bias and scatter the
        // shot points along +x. placeFollowUp can give such a shot its direction afterwards.
        default:
            break;
    }

    // Both draws are made even with a scatter of 0, so each shot with a fighter advances that
    // fighter's random sequence by two. Separate statements fix which draw goes to yaw and which
    // to pitch; inside one expression the order would be open.
    const float r1 = scatterDraw(character, hit.scatter);
    const float r2 = scatterDraw(character, hit.scatter);
    const float yaw = aim.yaw + spread.y + hit.yawBias / kDegreesPerTurn + r1;
    const float pitch = aim.pitch + spread.z + hit.pitchBias / kDegreesPerTurn + r2;

    const Vector d = directionOf(yaw, pitch);
    velocity_ = scale(d, hit.speed / kFramesPerSecond);
    const float speed = length(velocity_);
    const float limit = hit.speedLimit / kFramesPerSecond;
    // The limit is a ceiling for a shot that speeds up and a floor for the others. A speed of 600
    // per second is 10 a frame; with a positive acceleration and a limit of 480 the shot starts at
    // 8.
    if ((hit.acceleration <= 0.0f && speed <= limit) || (hit.acceleration > 0.0f && speed >= limit))
        velocity_ = scale(d, limit);
    // A negative acceleration makes this vector point against the flight. steer and setVelocity
    // take the sign from the record again, since the vector's length alone no longer shows it.
    acceleration_ = scale(d, hit.acceleration / kFramesPerSecond);
    fallSpeed_ = hit.gravity / kFramesPerSecond;

    // The capsule's extra quarter turn is stored inside the orientation, so code that wants the
    // flight direction back has to subtract capsulePitch, as flightDirection does.
    orientation_ =
        point(0.0f, yaw, pitch + (hit.shape == shotcommon::kShapeCapsule ? shotcommon::kCapsulePitch : 0.0f));
    lifeLeft_ = hit.activeFrames;
    // At least one matrix is made, whatever count is asked for, because rebuildMatrix writes to
    // element 0 without a test.
    matrices_.assign(static_cast<size_t>(matrixCount > 1 ? matrixCount : 1), translationMatrix(position_));
    setChronometer(shotcommon::makeChronometer(hit.timeBase, shotcommon::sideOf(character, manager)));
}

void PlayerShotTracking::setup(const PlayerAttackData& attack, const PlayerAttackHitData& hit,
                               float startOffset) {
    PlayerAttackObject::setup(attack, hit, startOffset);
    // Comes after the base's setup, so that this window is the one that stands for a record with
    // free timing.
    if (attack.freeTiming) shotcommon::freeTimingWindow(hit, startOffset, &startFrame_, &endFrame_);
}

bool PlayerShotTracking::isActiveWith(const State* owner) const {
    // Records without free timing use the base's test. Those with it are judged by the shot's own
    // age, and the owner counts only as present or gone.
    if (!attackData_ || !attackData_->freeTiming) return isActiveFor(owner);
    return shotcommon::isActiveOnAge(
        {owner != nullptr, active_ != 0, hitsLeft_, rehitTimer_, startFrame_, endFrame_, age_, previousAge_});
}

bool PlayerShotTracking::isBeam() const {
    return attackData_ && attackData_->kind == shotcommon::kKindBeam;
}

bool PlayerShotTracking::isCapsule() const {
    return hitData_ && hitData_->shape == shotcommon::kShapeCapsule;
}

float PlayerShotTracking::capsulePitch() const {
    return isCapsule() ? shotcommon::kCapsulePitch : 0.0f;
}

void PlayerShotTracking::onHit() {
    PlayerAttackObject::onHit();
    // The count is compared before it is lowered: a count of 3 goes to 2, then 1, and the third
    // hit marks the shot as spent. The next update acts on the mark.
    if (shotHitsLeft_ == 1) spent_ = 1;
    // A record's count of 0 or less never spends the shot; the lowest one must not wrap around.
    if (shotHitsLeft_ != std::numeric_limits<int32_t>::min()) --shotHitsLeft_;
}

const PlayerAttackObject::Matrix* PlayerShotTracking::getShotMatrix(int32_t index) const {
    return shotcommon::shotMatrix(matrices_, index);
}

void PlayerShotTracking::stop(bool resistible) {
    // A record may resist a resistible stop, but a call with false still gets through. The next
    // update then ends the shot without starting follow-ups.
    if (resistible && hitData_ && hitData_->stopResistant) return;
    stopped_ = 1;
}

void PlayerShotTracking::onBarrierHit() {
    // Zero endurance makes the next update end the shot by its endurance branch, with the
    // follow-ups of that ending. A beam is not affected by the barrier.
    if (!isBeam()) endurance_ = 0.0f;
}

void PlayerShotTracking::triggerFollowUps(int32_t tag) {
    if (!hitData_) return;
    if (((hitData_->endFlags | hitData_->endFlags2) & shotcommon::kEndTrigger) == 0) return;
    // The state changes only if a follow-up really started. If no slot fits the tag, the shot
    // flies on.
    if (startFollowUps(shotcommon::kEndTrigger, false, tag)) state_ = kFinishing;
}

void PlayerShotTracking::reduceSteering(float amount) {
    // Up to and including homingStartAge the steering cannot be weakened. Later reductions add up,
    // and steer applies the remaining scale to the yaw only.
    if (hitData_ && hitData_->homingStartAge > 0.0f && age_ <= hitData_->homingStartAge) return;
    steerScale_ = std::fmax(0.0f, steerScale_ - amount);
}

void PlayerShotTracking::setHeading(const Vector& direction) {
    // No direction to take from a zero vector: the heading stays.
    if (!(lengthSquared(direction) > kMinDirectionSq) || !std::isfinite(lengthSquared(direction))) return;
    // Changes the orientation alone and clears its roll; the velocity keeps its direction.
    orientation_ = point(0.0f, yawOf(direction), pitchOf(direction) + capsulePitch());
}

void PlayerShotTracking::setPosition(const Vector& position) {
    // The kept offset is added to the given point. The origin moves along, so the distance flown
    // starts again from 0 for the range test and the beam's length.
    position_ = add(point(position.x, position.y, position.z), offset_);
    origin_ = position_;
    if (!hitData_) return;
    const float speed = length(velocity_);
    // For the two modes that aim at the target, a new place needs a new direction: the speed stays
    // and the velocity is turned toward the stored target point, without the aim offset. If the
    // shot sits on its target, the old direction stays.
    if (hitData_->aimMode == kAimTarget) {
        velocity_ = scale(unitOr(sub(targetPoint_, position_), unitOr(velocity_, kFallbackDirection)), speed);
    } else if (hitData_->aimMode == kAimTargetFlat) {
        Vector to = sub(targetPoint_, position_);
        to.y = 0.0f;
        Vector flat = velocity_;
        flat.y = 0.0f;
        velocity_ = scale(unitOr(to, unitOr(flat, kFallbackDirection)), speed);
    }
}

void PlayerShotTracking::setVelocity(const Vector& velocity) {
    velocity_ = point(velocity.x, velocity.y, velocity.z);
    const Vector d = unitOr(velocity_, point(0.0f, 0.0f, 0.0f));
    // unitOr gives a zero vector for a velocity too short to have a direction, and the
    // acceleration then stays as it is. Otherwise its size is kept and it is laid along the new
    // velocity, or against it for a slowing record.
    if (lengthSquared(d) > 0.0f) {
        const float size = length(acceleration_);
        const bool against = hitData_ && hitData_->acceleration < 0.0f;
        acceleration_ = scale(d, against ? -size : size);
    }
    setHeading(velocity_);
}

void PlayerShotTracking::setOrientation(const Vector& turns) {
    orientation_ = turns;
    // A shot's yaw of 0 points along +x, while a fighter faces along its z axis; the quarter turn
    // carries the offset from the fighter's axes to the shot's. The position does not move until
    // the next setPosition or, for a shot that follows a part, the next matrix.
    if (hitData_) offset_ = rotateByTurns(vec(hitData_->offset), turns.x, turns.y + 0.25f, turns.z);
}

PlayerShotTracking::Vector PlayerShotTracking::flightDirection() const {
    const Vector fromOrientation = directionOf(orientation_.y, orientation_.z - capsulePitch());
    // A shot without motion still has a direction this way, taken from its orientation without the
    // capsule's quarter turn.
    return unitOr(velocity_, fromOrientation);
}

bool PlayerShotTracking::followUpStarted() const {
    return shotcommon::followUpStarted(followUpIds_);
}

bool PlayerShotTracking::anyFollowUpExists() const {
    return shotcommon::anyFollowUpExists(manager_, followUpIds_);
}

// A missing fighter sets found to false and returns a placeholder point that must not be measured
// against. The callers then keep homing from starting, or treat the end range as not reached.
PlayerShotTracking::Vector PlayerShotTracking::referencePoint(uint32_t reference, bool* found) const {
    *found = true;
    switch (reference) {
        case kRefShooter:
            if (character_) return character_->getAttackOwnerPosition();
            break;
        case kRefOpponent:
            if (character_ && character_->getAttackOpponent())
                return character_->getAttackOpponent()->getAttackOwnerPosition();
            break;
        case kRefOrigin:
            return origin_;
        default:
            break;
    }
    *found = false;
    return point(0.0f, 0.0f, 0.0f);
}

bool PlayerShotTracking::homingGateOpen() const {
    const PlayerAttackHitData& hit = *hitData_;
    // A negative range means that homing needs no distance to begin.
    if (hit.homingRange < 0.0f) return true;
    bool found = false;
    const Vector ref = referencePoint(hit.homingRangeRef, &found);
    if (!found) return false;
    const float dist = distance(position_, ref);
    // The opponent must come near, the other references must be left behind. With a range of 2,
    // homing begins within 2 units of the opponent, or once the shot is 2 units away from its
    // origin.
    return hit.homingRangeRef == kRefOpponent ? dist <= hit.homingRange : dist >= hit.homingRange;
}

bool PlayerShotTracking::homingEndReached() const {
    const PlayerAttackHitData& hit = *hitData_;
    if (hit.homingEndRange < 0.0f) return false;
    bool found = false;
    const Vector ref = referencePoint(hit.homingEndRef, &found);
    if (!found) return false;
    // The fighters are measured on the floor plane, the origin in space.
    const float dist = hit.homingEndRef == kRefOrigin ? distance(position_, ref) : distanceXZ(position_, ref);
    return hit.homingEndRef == kRefOpponent ? dist <= hit.homingEndRange : dist >= hit.homingEndRange;
}

bool PlayerShotTracking::homingEndsNow() const {
    const PlayerAttackHitData& hit = *hitData_;
    // Before the start age neither the time nor the range can end the homing. After it, a
    // homingMaxTime of 0 ends it at once, and a negative one sets no time limit.
    if (hit.homingStartAge > 0.0f && age_ < hit.homingStartAge) return false;
    if (hit.homingMaxTime >= 0.0f && homingTime_ >= hit.homingMaxTime) return true;
    return homingEndReached();
}

void PlayerShotTracking::endHoming(HitCheckManager* hitCheck) {
    // Set in either case, so homing cannot begin again. Without the homing flag in the record, the
    // shot just flies on in its last direction.
    homingState_ = kHomingOver;
    if (((hitData_->endFlags | hitData_->endFlags2) & shotcommon::kEndHoming) == 0) return;
    setGroupsEnabled(hitCheck, false);
    startFollowUps(shotcommon::kEndHoming, false, -1);
    endurance_ = 0.0f;
    state_ = kFinishing;
}

// Turns the flight toward the opponent by a share of the angle error. The gain is a percentage per
// call and dt only feeds the homing time, which is why update makes this call on whole frames of
// age.
void PlayerShotTracking::steer(HitCheckManager* hitCheck, float dt) {
    const PlayerAttackHitData& hit = *hitData_;
    // The target follows the opponent at each call. Without an opponent the last target point
    // stays in use.
    if (character_ && character_->getAttackOpponent())
        targetPoint_ = character_->getAttackOpponent()->getAttackOwnerBasePosition();
    const float ownYaw = character_ ? character_->getAttackOwnerRotation().y : 0.0f;
    const Vector aim = add(targetPoint_, rotateYaw(vec(hit.aimOffset), ownYaw));
    const Vector toAim = sub(aim, position_);

    const bool moving = lengthSquared(velocity_) > kMinDirectionSq;
    // A shot that stands still has no heading to correct, so it takes the direction to its target
    // as its own at once.
    const Vector d = moving ? unitOr(velocity_, kFallbackDirection) : unitOr(toAim, flightDirection());
    // On top of the target the direction would be noise; using the shot's own direction makes both
    // errors 0.
    const Vector t = lengthSquared(toAim) < kSameSpotSq ? d : unitOr(toAim, d);

    const float yawLo = hit.homingYawMin / kDegreesPerTurn, yawHi = hit.homingYawMax / kDegreesPerTurn;
    const float pitchLo = hit.homingPitchMin / kDegreesPerTurn,
                pitchHi = hit.homingPitchMax / kDegreesPerTurn;
    const YawPitch from = anglesOf(d);
    const float yawError = wrapTurn(yawOf(t) - from.yaw);
    const float pitchError = wrapTurn(pitchOf(t) - from.pitch);
    // The limits work twice: they cap the step here and bound the error that is still followed
    // below. With limits of plus and minus 45 degrees, a full steer scale and a gain of 10, an
    // error of 30 degrees turns the shot by 3, while an error of 60 is out of range.
    float yawStep = clampRange(steerScale_ * yawError * hit.homingYawGain / kPercent, yawLo, yawHi);
    float pitchStep = clampRange(pitchError * hit.homingPitchGain / kPercent, pitchLo, pitchHi);
    const bool yawOut = !inRange(yawError, yawLo, yawHi);
    const bool pitchOut = !inRange(pitchError, pitchLo, pitchHi);

    bool lost = false;
    // homingAxes selects which error can break the homing, not which axis turns: 3 takes either, 2
    // the yaw, 1 the pitch, and other values none. With 2, a pitch error out of range still gives
    // its capped pitch step.
    switch (hit.homingAxes) {
        case 3:
            lost = yawOut || pitchOut;
            // On the step that loses the target the shot keeps its heading instead of making one
            // last capped turn.
            if (lost) yawStep = pitchStep = 0.0f;
            break;
        case 2:
            lost = yawOut;
            if (yawOut) yawStep = 0.0f;
            break;
        case 1:
            lost = pitchOut;
            if (pitchOut) pitchStep = 0.0f;
            break;
        default:
            break;
    }

    const float newYaw = from.yaw + yawStep;
    const float newPitch = from.pitch + pitchStep;
    const Vector dir = directionOf(newYaw, newPitch);
    orientation_ = point(0.0f, newYaw, newPitch + capsulePitch());
    // Steering changes the direction only: speed and size of the acceleration are carried over to
    // the new heading.
    velocity_ = scale(dir, length(velocity_));
    const float accelSize = length(acceleration_);
    acceleration_ = scale(dir, hit.acceleration < 0.0f ? -accelSize : accelSize);

    homingTime_ += dt;
    if (lost || homingEndsNow()) endHoming(hitCheck);
}

void PlayerShotTracking::accelerate(float dt) {
    const PlayerAttackHitData& hit = *hitData_;
    // The record's fall values are divided by 60 like the speeds. Growth is scaled by dt, the cap
    // is not.
    const float fall = fallSpeed_ + hit.fallAccel / kFramesPerSecond * dt;
    const float maxFall = hit.maxFallSpeed / kFramesPerSecond;
    // Below the cap fmin gives fall back: no call for it.
    fallSpeed_ = fall < maxFall ? fall : std::fmin(fall, maxFall);
    // fallSpeed_ is taken off the velocity again in each such step, so it acts as a downward
    // acceleration that itself grows up to maxFall.
    velocity_ =
        add(velocity_, scale(point(acceleration_.x, acceleration_.y - fallSpeed_, acceleration_.z), dt));
    const float speed = length(velocity_);
    const float limit = hit.speedLimit / kFramesPerSecond;
    // Also zeroes the vector's size, which steer and setVelocity would otherwise lay along a new
    // direction; with size 0 it stays 0 there.
    auto clearAcceleration = [&] {
        acceleration_ = point(0.0f, 0.0f, 0.0f);
        fallSpeed_ = 0.0f;
    };
    // The case of a slowing shot with a limit near 0 comes first, because it brings the shot to a
    // full stop. In the other case the speed is set to the limit: a slowing shot at 3.5 with a
    // limit of 4 is scaled up by 4 / 3.5, a faster accelerating one is scaled down.
    if (hit.acceleration < 0.0f && speed * speed <= kStillSpeedSq && limit <= kStopLimit) {
        velocity_ = point(0.0f, 0.0f, 0.0f);
        clearAcceleration();
    } else if ((hit.acceleration >= 0.0f && speed >= limit) || (hit.acceleration < 0.0f && speed <= limit)) {
        // A shot without motion has no direction to hold a speed along.
        if (speed > 0.0f) velocity_ = scale(velocity_, (limit > 0.0f ? limit : std::fmax(limit, 0.0f)) / speed);
        clearAcceleration();
    }
}

void PlayerShotTracking::rebuildMatrix() {
    const PlayerAttackHitData& hit = *hitData_;
    // The record's own rotation first, then the orientation: the shot's x axis points along its flight.
    const vgMatrix44 turn = orientationMatrix(orientation_);
    // The record's rotation is in radians, unlike the orientation in turns, so it goes through
    // rotationMatrix and not rotationMatrixTurns.
    const bool turned = hit.rotation[0] != 0.0f || hit.rotation[1] != 0.0f || hit.rotation[2] != 0.0f;
    vgMatrix44 m =
        turned ? multiplyRotation(rotationMatrix(hit.rotation[0], hit.rotation[1], hit.rotation[2]), turn)
               : turn;
    // A shot that follows a part is placed by the bone: its offset is applied in the bone's space,
    // and position_ is overwritten, so the way flown in move does not add up.
    if (hit.followPart) {
        setTranslation(m, offset_);
        const vgMatrix44 bone = shotcommon::spawnBoneMatrix(character_, hit.spawnPart);
        m = kvAnimation::multiplyMatrix44(&m, &bone);
        position_ = translationOf(m);
    } else if (isBeam()) {
        // The beam's matrix sits halfway between origin and head, with its y axis stretched to the
        // distance: from x = 0 to x = 6 it is centred at 3 with a factor of 6. For a capsule the
        // quarter turn has laid that axis along the flight, at yaw and pitch 0 as (-1, 0, 0).
        const float len = distance(position_, origin_);
        for (int i = 0; i < 3; ++i) m.m[1][i] *= len;
        setTranslation(m, scale(add(position_, origin_), 0.5f));
    } else {
        setTranslation(m, position_);
    }
    // Only matrix 0 is kept up to date; further ones stay as the constructor or a restore left
    // them.
    matrices_[0] = m;
}

void PlayerShotTracking::move(float dt) {
    const PlayerAttackHitData& hit = *hitData_;
    Vector motion = velocity_;
    // Drift joins in only on steps that start with the phase at exactly 0. With steps of 1 the
    // phase is back at 0 each time, with steps of 0.5 every second time.
    if (driftPhase_ == 0.0f) {
        motion = withDrift(motion, velocity_, hit.driftSide / kFramesPerSecond, hit.driftUp / kFramesPerSecond,
                           kStillSpeedSq);
    }
    motion = scale(motion, dt);
    driftPhase_ += dt;
    if (driftPhase_ >= 1.0f) driftPhase_ -= std::floor(driftPhase_);
    // A step that is not finite would otherwise leave the phase broken for the rest of the flight.
    if (!std::isfinite(driftPhase_)) driftPhase_ = 0.0f;

    position_ = add(position_, motion);
    // Dividing by dt gives back a velocity per frame, now including a drift added above, and
    // setVelocity turns heading and acceleration to match. A step without time has no motion to
    // read a velocity from.
    if (dt > 0.0f && lengthSquared(motion) >= kStillSpeedSq) setVelocity(scale(motion, 1.0f / dt));
    if (isBeam() && hit.maxDistance > 0.0f) {
        const Vector reach = sub(position_, origin_);
        const float len = length(reach);
        // Holds the beam's head at its greatest reach: at 12 units with a maximum of 10, the way
        // from the origin is scaled by 10 / 12.
        if (len > hit.maxDistance) position_ = add(origin_, scale(reach, hit.maxDistance / len));
    }
    // Runs after the position has changed, so the new speed first shows in the next step.
    if (age_ >= hit.accelStartFrame) accelerate(dt);
    rebuildMatrix();
}

void PlayerShotTracking::endChecks(HitCheckManager* hitCheck) {
    const PlayerAttackHitData& hit = *hitData_;
    // The life must fall below 0, not just reach it. With activeFrames 10 and steps of 1, the
    // tenth step leaves 0 and the eleventh ends the shot.
    const bool lifeOver = lifeLeft_ < 0.0f;
    bool rangeOver = false;
    // Without a range only the life counts. A negative activeFrames starts below 0, so together
    // they end the shot on its first step.
    if (hit.maxDistance < 0.0f) {
        rangeOver = lifeOver;
    } else {
        // A negative activeFrames means no time limit here. A beam with a time limit is not ended
        // by distance, since move holds its head at the maximum; other shots end on reaching it.
        rangeOver =
            (hit.activeFrames >= 0.0f && lifeOver) ||
            ((!isBeam() || hit.activeFrames < 0.0f) && distance(position_, origin_) >= hit.maxDistance);
    }
    if (rangeOver) {
        // The groups stay as this step set them, for this step's hit checks.
        if ((hit.endFlags | hit.endFlags2) & shotcommon::kEndLife)
            startFollowUps(shotcommon::kEndLife, false, -1);
        state_ = kEnded;
        return;
    }
    // A beam is measured at its midpoint, as its matrix is, so its head may be below the floor
    // while the middle is still above it.
    const float height = isBeam() ? (position_.y + origin_.y) * 0.5f : position_.y;
    if (hit.groundStop && height <= 0.0f) {
        setGroupsEnabled(hitCheck, false);
        if ((hit.endFlags | hit.endFlags2) & shotcommon::kEndFloor)
            startFollowUps(shotcommon::kEndFloor, true, -1);
        state_ = kEnded;
    }
}

bool PlayerShotTracking::startFollowUps(uint8_t reason, bool onFloor, int32_t tag) {
    // The first ending that fills a slot is the last one that can: later endings find a started
    // follow-up and return. Both slots can still start for the same reason, because this test runs
    // once before the loop.
    if (followUpStarted() || !manager_) return false;
    const PlayerAttackHitData& hit = *hitData_;
    struct Slot {
        const char* attackName;
        const char* hitName;
        uint8_t flags;
        int16_t tag;
    };
    const Slot slots[2] = {{hit.followAttackName, hit.followHitName, hit.endFlags, hit.followTag},
                           {hit.follow2AttackName, hit.follow2HitName, hit.endFlags2, hit.follow2Tag}};
    bool started = false;
    for (int i = 0; i < 2; ++i) {
        const Slot& slot = slots[i];
        if ((slot.flags & reason) == 0 || followUpIds_[i] != shotcommon::kNoFollowUp) continue;
        // A negative tag selects both slots. Only triggerFollowUps passes a caller's tag; the
        // other endings pass -1.
        if (tag >= 0 && slot.tag != tag) continue;
        if (!shotcommon::isFollowUpName(slot.attackName) || !shotcommon::isFollowUpName(slot.hitName))
            continue;
        std::shared_ptr<State> owner = lockOwnerState();
        if (!owner) continue;
        const int32_t id =
            shotcommon::createFollowUp(manager_, owner, slot.attackName, slot.hitName, getFlag0());
        followUpIds_[i] = id;
        if (!shotcommon::isValidAttackId(id)) continue;
        // createFollowUp gives back an id, not the object, so the object is looked up before it is
        // placed.
        if (PlayerAttackObjectManager::AttackPtr followUp = manager_->findObject(id))
            placeFollowUp(*followUp, onFloor);
        started = true;
    }
    return started;
}

void PlayerShotTracking::placeFollowUp(PlayerAttackObject& followUp, bool onFloor) {
    Vector at = position_;
    if (onFloor) at.y = 0.0f;
    const PlayerAttackHitData* own = followUp.getHitData();
    // The follow-up's own record decides how it is placed. Without a record the mode is 0, which
    // sets the position and nothing else.
    const uint8_t mode = own ? own->aimMode : 0;
    const float speed = own ? own->speed / kFramesPerSecond : 0.0f;
    const Vector flight = flightDirection();
    auto alongFlight = [&](bool flat) {
        Vector d = flight;
        if (flat) {
            d.y = 0.0f;
            const Vector heading = directionOf(orientation_.y, 0.0f);
            // A shot flying straight up or down has no level direction left, so the yaw of its
            // orientation is used.
            d = unitOr(d, heading);
        }
        followUp.setPosition(at);
        followUp.setVelocity(scale(d, speed));
    };
    switch (mode) {
        case kAimNone:
        case kPlaceTargetFlat:
            followUp.setPosition(at);
            // Levels the target with the shot so that the follow-up flies flat. This changes the
            // shot's stored target, which is also the point handed on below.
            if (hitData_->aimMode == kAimTargetFlat || mode == kPlaceTargetFlat) targetPoint_.y = position_.y;
            followUp.setVelocity(scale(unitOr(sub(targetPoint_, at), flight), speed));
            followUp.setTargetPoint(targetPoint_);
            break;
        case kPlaceAlongFlight:
            alongFlight(false);
            break;
        case kPlaceAlongFlat:
            alongFlight(true);
            break;
        case kPlaceAlongOrStay:
            // Without a speed, a velocity would be zero and carry no direction, so the orientation
            // is handed over directly.
            if (std::fabs(speed) >= kNoFollowSpeed) {
                alongFlight(false);
            } else {
                // Must come before the position: a tracking shot's setOrientation turns its offset
                // anew, and setPosition then adds that offset.
                followUp.setOrientation(orientation_);
                followUp.setPosition(at);
            }
            break;
        default:
            // No velocity is passed. A tracking shot with one of the two target modes turns itself
            // toward its own target inside setPosition.
            followUp.setPosition(at);
            break;
    }
}

bool PlayerShotTracking::update(HitCheckManager* hitCheck) {
    if (!hitData_ || !attackData_) return false;
    const PlayerAttackHitData& hit = *hitData_;
    // An ending set in the last step becomes final here. The shot thus stays in the manager for
    // the step in which it ended.
    if (state_ == kEnded || state_ == kEndedSpentOrCancelled) state_ = kFinishing;
    // Has to precede the kFinishing test, or the shot would leave while its follow-up still runs.
    if (followUpStarted() && anyFollowUpExists()) {
        setGroupsEnabled(hitCheck, false);
        return true;
    }
    if (state_ == kFinishing) return false;
    // The order of these tests settles which ending wins when several hold in one step: spent
    // first, then a stop or a lost owner, then endurance or a cancel.
    if (spent_) {
        setGroupsEnabled(hitCheck, false);
        if ((hit.endFlags | hit.endFlags2) & shotcommon::kEndSpent)
            startFollowUps(shotcommon::kEndSpent, false, -1);
        state_ = kEndedSpentOrCancelled;
        return true;
    }
    // Locked once for the whole step: the activity test below reads the same state.
    const std::shared_ptr<State> owner = stopped_ ? nullptr : lockOwnerState();
    // No follow-ups start on this way out. The shot reports itself as running once more, and the
    // next update returns false unless an earlier follow-up still exists.
    if (!owner) {
        state_ = kFinishing;
        // Hit stops may have slowed the shot's own time.
        if (chronometer_) chronometer_->setSpeed(1.0f);
        return true;
    }
    if (endurance_ <= 0.0f || cancelled_) {
        setGroupsEnabled(hitCheck, false);
        if ((hit.endFlags | hit.endFlags2) & shotcommon::kEndEndurance)
            startFollowUps(shotcommon::kEndEndurance, false, -1);
        state_ = cancelled_ ? kEndedSpentOrCancelled : kEnded;
        return true;
    }

    const float dt = shotcommon::stepFrames(chronometer_.get());
    tickRehit(dt);
    // Kept before the age grows, because both the window test and the whole-frame test for
    // steering compare the two ages.
    previousAge_ = age_;
    age_ += dt;
    lifeLeft_ -= dt;
    // Uses the new age, and comes before the movement, so an ending found later in this step can
    // still switch the groups off.
    setGroupsEnabled(hitCheck, isActiveWith(owner.get()));

    // A negative homingDelay means no delay. The gate is tested only until homing begins, so
    // moving back out of range does not stop it.
    const bool delayed = hit.homingDelay >= 0.0f && age_ < hit.homingDelay;
    if (!delayed && homingState_ == kNotHoming && homingGateOpen()) {
        // Tested before the first turn, so a shot that already meets the end condition goes
        // straight to the end of homing without steering.
        if (homingEndsNow())
            endHoming(hitCheck);
        else
            homingState_ = kHoming;
    }
    // Steers when the age enters a new whole frame. At half speed 3.0 to 3.5 does not steer and
    // 3.5 to 4.0 does, so slowed time does not add extra turns.
    if (homingState_ == kHoming && std::floor(previousAge_) != std::floor(age_)) steer(hitCheck, dt);

    move(dt);
    endChecks(hitCheck);
    return true;
}

std::unique_ptr<PlayerAttackObjectSerializer> PlayerShotTracking::createSerializer() const {
    return std::make_unique<Serializer>(*this);
}

// Copies the flight state by value, including the follow-up ids, so a restored shot can find its
// follow-ups in the manager again.
PlayerShotTracking::Serializer::Serializer(const PlayerShotTracking& shot)
    : PlayerAttackObjectSerializer(shot),
      targetPoint_(shot.targetPoint_),
      origin_(shot.origin_),
      position_(shot.position_),
      velocity_(shot.velocity_),
      acceleration_(shot.acceleration_),
      orientation_(shot.orientation_),
      offset_(shot.offset_),
      fallSpeed_(shot.fallSpeed_),
      lifeLeft_(shot.lifeLeft_),
      age_(shot.age_),
      previousAge_(shot.previousAge_),
      homingTime_(shot.homingTime_),
      steerScale_(shot.steerScale_),
      driftPhase_(shot.driftPhase_),
      homingState_(shot.homingState_),
      state_(shot.state_),
      endurance_(shot.endurance_),
      shotHitsLeft_(shot.shotHitsLeft_),
      matrices_(shot.matrices_),
      spent_(shot.spent_),
      stopped_(shot.stopped_),
      followUpIds_(shot.followUpIds_) {}

std::shared_ptr<PlayerAttackObject> PlayerShotTracking::Serializer::create() const {
    std::shared_ptr<PlayerShotTracking> shot(new PlayerShotTracking());
    restoreBase(*shot);
    shot->targetPoint_ = targetPoint_;
    shot->origin_ = origin_;
    shot->position_ = position_;
    shot->velocity_ = velocity_;
    shot->acceleration_ = acceleration_;
    shot->orientation_ = orientation_;
    shot->offset_ = offset_;
    shot->fallSpeed_ = fallSpeed_;
    shot->lifeLeft_ = lifeLeft_;
    shot->age_ = age_;
    shot->previousAge_ = previousAge_;
    shot->homingTime_ = homingTime_;
    shot->steerScale_ = steerScale_;
    shot->driftPhase_ = driftPhase_;
    shot->homingState_ = homingState_;
    shot->state_ = state_;
    shot->endurance_ = endurance_;
    shot->shotHitsLeft_ = shotHitsLeft_;
    // Keeps the rule that at least one matrix exists, which rebuildMatrix depends on.
    shot->matrices_ = matrices_.empty() ? ShotMatrices(1) : matrices_;
    shot->spent_ = spent_;
    shot->stopped_ = stopped_;
    // This serializer has no field for a cancel, so the restored shot begins without one.
    shot->cancelled_ = 0;
    shot->followUpIds_ = followUpIds_;
    return shot;
}
