// The fighter's per-frame slots: counters and combo state before the step, then motion physics, the
// motion script, root motion with the wall limit, the world matrix, the pose blend of a motion switch
// and the events the fighter posts; then the pose handed to the model.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "fighter/fighter_pose_math.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/player_character.h"
#include "fighter/statistics_reporter.h"
#include "presentation/animation_component.h"
#include "presentation/chara_model_controller.h"
#include "presentation/event_manager.h"
#include "presentation/event_queue.h"
#include "presentation/event_sequence_player.h"
#include "presentation/face_controller.h"
#include "presentation/finger_controller.h"
#include "presentation/swing_controller.h"

namespace {

using Vector = BattleCore::Vector;
using Matrix = kvAnimation::vgMatrix44;
using fighter_pose::wrapTurn;

constexpr float kEpsilon = 1.1920929e-7f;
constexpr float kTrackerMinDistance = 0.01f;
constexpr float kLowHpThreshold = 30.0f;
constexpr size_t kLowHpStatPair = 16;
constexpr float kDownHeight = 0.2f;
constexpr int kSettleAfterReset = 60;
constexpr uint32_t kComboBitFirst = 8;
constexpr uint32_t kComboBitLast = 12;
constexpr uint32_t kBlendNoParent = 0x0FFFFFFF;

constexpr const char* kEventMotionEnd = "battle_player_end_mothead";
constexpr const char* kEventMotionStart = "battle_player_start_mothead";
constexpr const char* kEventGuardLoopStart = "evt_guard_loop_start";
constexpr const char* kEventGuardLoopEnd = "evt_guard_loop_end";
constexpr const char* kEventDownLight = "evt_effect_down_light";
constexpr const char* kEventDownHeavy = "evt_effect_down_heavy";
constexpr const char* kSequenceDownShake = "event_common_down_shake";
constexpr const char* kEventSurgeBlowEnd = "evt_surgeblow_end";
constexpr const char* kEventHeaderShift = "evt_eff_header_shift";

// The integer part of a data-derived frame count, kept inside int32; not-a-number gives 0.
int32_t toFrames(float value) {
    // Casting a float outside the int32 range is undefined, so infinities and large values go to
    // the nearest limit. Ordinary values lose their fraction toward zero: 12.9 gives 12 and -3.7
    // gives -3.
    if (!std::isfinite(value)) {
        if (std::isnan(value)) return 0;
        return value > 0.0f ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    }
    const double truncated = std::trunc(static_cast<double>(value));
    // The clamp works in double because a float cannot hold the largest int32 exactly.
    return static_cast<int32_t>(std::clamp(truncated,
                                           static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// Both ends are included: first 8 and last 12 test five bits.
bool anyBit(const PlayerStatus& status, uint32_t first, uint32_t last) {
    for (uint32_t bit = first; bit <= last; ++bit) {
        if (status.checkStatus(bit)) return true;
    }
    return false;
}

float horizontalLength(float x, float z) {
    return std::sqrt(x * x + z * z);
}

// Bone 0 does not count as a parent here, so its children are handled as unlinked bones. The range
// test also keeps a parent index from reading past the matrices being blended.
bool linksToParent(uint32_t parent, size_t count) {
    return parent != 0 && parent != kBlendNoParent && parent < count;
}

}  // namespace

// Moves lookPoint a fixed share of the remaining gap per call, so it slows as it gets near: with k
// = 0.25 a gap of 8 becomes 6, then 4.5. A k of 1 lands on the target at once.
void PlayerCharacter::TurnTracker::stepTracker(const Vector& origin, float multiplier) {
    const float k = multiplier * rate;
    lookPoint.x += k * (targetPoint.x - lookPoint.x);
    lookPoint.y += k * (targetPoint.y - lookPoint.y);
    lookPoint.z += k * (targetPoint.z - lookPoint.z);
    const float dx = lookPoint.x - origin.x;
    const float dz = lookPoint.z - origin.z;
    distanceToLook = horizontalLength(dx, dz);
    // This close, the direction is mostly rounding noise, so the last angle is kept. The argument
    // order dx, dz makes angle 0 point along +z and a quarter turn along +x, matching the sine for
    // x and cosine for z used for velocities.
    if (distanceToLook > kTrackerMinDistance) angleToLook = std::atan2(dx, dz) / kTurn;
}

void PlayerCharacter::TurnTracker::aimTracker(const Vector& origin) {
    const float dx = targetPoint.x - origin.x;
    const float dz = targetPoint.z - origin.z;
    if (horizontalLength(dx, dz) > kTrackerMinDistance) angleToTarget = std::atan2(dx, dz) / kTurn;
}

void PlayerCharacter::TurnTracker::alignYaws(float facingYaw) {
    yaws[0] = facingYaw;
    yaws[2] = facingYaw;
    // The middle yaw is stored as the facing plus a wrapped difference, which keeps it near the
    // two outer yaws instead of whole turns away. The sum itself is not wrapped again.
    yaws[1] = facingYaw + wrapTurn(yaws[1] - facingYaw);
}

void PlayerCharacter::setHorizontalVelocity(float angle, float speed) {
    physics.velocity.x = std::sin(angle * kTurn) * speed;
    physics.velocity.z = std::cos(angle * kTurn) * speed;
}

// This displacement is applied once by the next stepPhysics and then cleared, whereas a velocity
// stays until physics changes it. The height part is left as it was.
void PlayerCharacter::setPendingDisplacement(float angle, float speed) {
    physics.pendingDisplacement.x = std::sin(angle * kTurn) * speed;
    physics.pendingDisplacement.z = std::cos(angle * kTurn) * speed;
}

void PlayerCharacter::addPendingDisplacement(float angle, float speed) {
    physics.pendingDisplacement.x += std::sin(angle * kTurn) * speed;
    physics.pendingDisplacement.z += std::cos(angle * kTurn) * speed;
}

void PlayerCharacter::addHorizontalVelocity(float angle, float speed) {
    physics.velocity.x += std::sin(angle * kTurn) * speed;
    physics.velocity.z += std::cos(angle * kTurn) * speed;
    physics.velocity.w = 1.0f;
}

// Finds the start speed that covers the distance under the current gravity, friction and fall
// factor, and writes it to the velocity. A result of 0 means the launch was refused, and the
// velocity is then unchanged.
float PlayerCharacter::launch(const Vector& direction, float distance) {
    const float g = physics.gravity;
    // The negated tests also refuse not-a-number values.
    if (!(g <= -kEpsilon) || !(distance >= kEpsilon) || !std::isfinite(distance)) return 0.0f;
    float length =
        std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (!(length > 0.0f) || !std::isfinite(length)) return 0.0f;
    Vector d{direction.x / length, direction.y / length, direction.z / length, 0.0f};
    // A level or downward direction becomes a slide along the ground. Setting y to exactly 0 is
    // what lets the comparison with 0 further down pick the friction case.
    if (d.y < kEpsilon) {
        const float flat = horizontalLength(d.x, d.z);
        if (!(flat > 0.0f)) return 0.0f;
        d = {d.x / flat, 0.0f, d.z / flat, 0.0f};
    }
    const float f = horizontalLength(d.x, d.z);
    float v = 0.0f;
    float frames = 0.0f;
    // Straight up, the distance is the height of the peak and the result is the time to reach it:
    // gravity -0.01 and distance 2 give a speed of 0.2 and 20 frames.
    if (f < kEpsilon) {
        v = std::sqrt(-2.0f * g * distance);
        physics.velocity = {0.0f, v, 0.0f, 1.0f};
        return v / -g;
    }
    // Sliding, friction slows the fighter by c per frame until it stops: c = 0.02 and distance 1
    // give a speed of 0.2, used up after 10 frames.
    if (d.y == 0.0f) {
        const float c = std::fabs(physics.frictionFactor * g);
        if (!(c > 0.0f)) return 0.0f;
        v = std::sqrt(2.0f * c * distance);
        frames = v / c;
    } else {
        const float k = physics.fallFactor;
        // The general formula below divides by k - 1, so a fall factor of 1 needs its own case.
        // There q tends to one half, which is the 2 in this divisor.
        if (std::fabs(k - 1.0f) < kEpsilon) {
            v = std::sqrt(distance * -g / (d.y * 2.0f * f));
            frames = distance / (d.y * v) * 0.5f;
        } else {
            // The descent uses gravity times k and so takes 1/sqrt(k) of the climbing time.
            // Solving the range for the speed leaves the factor q = sqrt(k) / (sqrt(k) + 1),
            // written here in another form: k = 4 gives 2/3.
            const float q = (k - std::sqrt(k)) / (k - 1.0f);
            v = std::sqrt(distance * -g / (d.y * f) * q);
            frames = q * distance / (d.y * v);
        }
    }
    // A negative fall factor makes the square root not-a-number, and that ends here before
    // anything reaches the velocity.
    if (!std::isfinite(v) || !std::isfinite(frames)) return 0.0f;
    physics.velocity = {v * d.x, v * d.y, v * d.z, 1.0f};
    return frames;
}

// The caller's pitch is overwritten with the wrapped and capped value, even when the launch is
// refused. Only the upper side is capped; a downward pitch passes through, and launch turns it
// into a ground slide.
float PlayerCharacter::launchAtAngle(float yaw, float& pitch, float distance) {
    pitch = std::min(wrapTurn(pitch), 0.25f);
    const float cp = std::cos(pitch * kTurn);
    const Vector direction{std::sin(yaw * kTurn) * cp, std::sin(pitch * kTurn), std::cos(yaw * kTurn) * cp,
                           0.0f};
    return launch(direction, distance);
}

// Advances the velocity by s frames and returns the displacement, which the caller has to apply.
// Each part of the step moves with the velocity reached at its end, not the one at its start.
PlayerCharacter::Vector PlayerCharacter::stepPhysics(float s) {
    Vector& v = physics.velocity;
    float ax = 0.0f, az = 0.0f;
    const bool moving = std::fabs(v.x) >= kEpsilon || std::fabs(v.z) >= kEpsilon;
    // The moving test also protects the division by len, which would be 0 for a fighter standing
    // still. Friction points against the motion, so it slows both axes in proportion and keeps the
    // direction.
    if (physics.grounded && physics.frictionEnabled && moving) {
        const float a = std::fabs(physics.gravity) * physics.frictionFactor;
        const float len = horizontalLength(v.x, v.z);
        ax = -a * v.x / len;
        az = -a * v.z / len;
    }
    const auto gravityAt = [this](float vy) {
        return vy < 0.0f ? physics.gravity * physics.fallFactor : physics.gravity;
    };
    float g = gravityAt(v.y);
    Vector end{v.x + s * ax, v.y + s * g, v.z + s * az, 1.0f};
    Vector first{0.0f, 0.0f, 0.0f, 1.0f};
    float remaining = s;
    // The vertical speed changes sign within the step, so the step is split at the peak. With
    // speed 0.1, gravity -0.2 and s = 1, the peak comes at t1 = 0.5, and only the remaining 0.5
    // moves downward.
    if (end.y * v.y < 0.0f) {
        const float t1 = -v.y / g;
        const Vector u{v.x + t1 * ax, v.y + t1 * g, v.z + t1 * az, 1.0f};
        first = {t1 * u.x, t1 * u.y, t1 * u.z, 1.0f};
        g = gravityAt(u.y);
        remaining = s - t1;
        end = {u.x + remaining * ax, u.y + remaining * g, u.z + remaining * az, 1.0f};
    }
    // Friction may stop the fighter but not push it backward. A speed of 0.01 with friction 0.03
    // would end at -0.02, so both horizontal parts become 0 instead.
    if (end.x * v.x < 0.0f || end.z * v.z < 0.0f) {
        end.x = 0.0f;
        end.z = 0.0f;
    }
    v = end;
    Vector d{first.x + remaining * end.x, first.y + remaining * end.y, first.z + remaining * end.z, 1.0f};
    // Added whole, without scaling by s, and cleared right after so that one request moves the
    // fighter once.
    d.x += physics.pendingDisplacement.x;
    d.y += physics.pendingDisplacement.y;
    d.z += physics.pendingDisplacement.z;
    physics.pendingDisplacement = {0.0f, 0.0f, 0.0f, 1.0f};
    return d;
}

// Runs the bookkeeping that has to be settled before the step. frameCount counts calls, while the
// scaled counters and the stun countdown follow speedRate and therefore stand still when it is 0.
void PlayerCharacter::preUpdate(float s) {
    // Also while frozen: a reaction voices in its own frame only.
    damageVoiceValue = 0.0f;
    if (!isLoadedAndActive()) return;
    frameCount += 1.0f;
    scaledFrameCount += speedRate;
    scaledTime += speedRate * s;

    // The local copy keeps the value from before the countdown, and the combo test below uses it.
    // Stun that runs out in this call thus still holds the combo for this frame, and the combo can
    // end on the next.
    const float stun = status->getFloat(PlayerStatus::kStunFrames);
    status->setFloat(PlayerStatus::kStunFrames, std::max(0.0f, stun - speedRate * s));

    // pinchFilled makes this happen once: the gauge is filled when health first falls to the
    // threshold, not on each frame spent below it.
    if (pinchFilled == 0 && refillHp == 0 && damaged == 1) {
        float threshold = kLowHpThreshold;
        if (recordStats) {
            const SkillInfo::StatPair& pair = (*recordStats)[kLowHpStatPair];
            // The bonuses raise a base of 30 percent: flat 5 and percent 10 give 5 + 30 + 3 = 38.
            // The barrier counts as health in the comparison.
            const float computed = pair.flat + kLowHpThreshold + pair.percent * kLowHpThreshold / 100.0f;
            if (std::isfinite(computed)) threshold = std::clamp(computed, 0.0f, 100.0f);
        }
        if (maxHp > 0.0f && (hp + barrier) / maxHp <= threshold / 100.0f) {
            pinchFilled = 1;
            specialGauge = specialGaugeMax;
            specialReady = 1;
        }
    }
    // Placed after the low-health block so that a defeated fighter loses specialReady even if that
    // block has just set it.
    if (hp <= 0.0f) {
        pinchFilled = 1;
        specialReady = 0;
    }

    bool comboEnded = false;
    // The cases are ordered by priority: remaining stun holds the combo, then the status bits
    // decide, then a frozen fighter keeps its combo. Testing speedRate earlier would let a freeze
    // override the bits.
    if (stun > 0.0f) {
        comboActive = 1;
    } else if (anyBit(*status, kComboBitFirst, kComboBitLast)) {
        comboActive = status->checkStatus(PlayerStatus::kComboHold) ? 1 : 0;
        comboEnded = comboActive == 0;
    } else if (speedRate <= 0.0f) {
        comboActive = 1;
    } else {
        comboActive = 0;
        comboEnded = true;
    }
    if (comboEnded) {
        endCombo();
    } else if (hp <= 0.0f && opponent) {
        if (StatisticsReporter* statistics = StatisticsReporter::installed())
            statistics->reportComboEnded(opponent->playerIndex,
                                         static_cast<uint32_t>(std::max(comboCount, 0)));
    }

    cardUsed = -1;
    advantageMeasured = 0;

    // The buffs that card attacks and the script asked for during the last step.
    for (std::vector<int32_t>& requests : buffRequests) {
        for (const int32_t id : requests) buffs.add(id, attribute);
        requests.clear();
    }
}

// The count is kept on the fighter being hit and credited to the opponent. preUpdate calls this on
// each frame without a combo, so the test for at least one hit prevents repeated reports and
// repeated refills.
void PlayerCharacter::endCombo() {
    if (opponent && comboCount >= 1) {
        if (StatisticsReporter* statistics = StatisticsReporter::installed())
            statistics->reportComboEnded(opponent->playerIndex, static_cast<uint32_t>(comboCount));
        comboCount = 0;
        airComboCount = 0;
        if (refillHp) {
            hp = startHp;
            barrier = 0.0f;
        }
    }
    skillHits = 0;
}

void PlayerCharacter::moveBody(float s) {
    // A requested landing replaces the physics step for this frame: the fall speed and the pending
    // displacement are dropped, and the body is not moved. With s = 0 the request has to wait.
    if (s > 0.0f && landRequest && status->checkStatus(PlayerStatus::kAirborne)) {
        physics.velocity.y = 0.0f;
        physics.grounded = 1;
        status->setBit(PlayerStatus::kAirborne, false);
        physics.pendingDisplacement.x = 0.0f;
        physics.pendingDisplacement.y = 0.0f;
        physics.pendingDisplacement.z = 0.0f;
        return;
    }
    const Vector d = stepPhysics(s);
    translate(d);
    if (status->checkStatus(PlayerStatus::kAirborne)) {
        status->setBit(PlayerStatus::kFalling, d.y < 0.0f);
        physics.grounded = 0;
        return;
    }
    // Only a body that is not rising is put back on the floor; one with upward speed keeps its
    // height.
    if (bodyPosition.y < 0.0f && physics.velocity.y <= 0.0f) {
        bodyPosition.y = 0.0f;
        physics.velocity.y = 0.0f;
        physics.grounded = 1;
    }
    status->setBit(PlayerStatus::kFalling, false);
}

// The component's root bone index serves as the number of pose matrices. A result above 0 also
// guarantees that the animation and its matrices exist, and callers dereference both on that
// basis.
int32_t PlayerCharacter::animationBoneCount() const {
    if (!animation || !animation->getAnimationMatrices()) return 0;
    return std::max(animation->getRootBoneIndex(), 0);
}

PlayerCharacter::Matrix PlayerCharacter::outputBone(int32_t bone) const {
    const Matrix* output = animation ? animation->getOutputMatrices() : nullptr;
    // Without a skeleton every bone is the root, and the root stands at the world matrix.
    if (!output) return animation ? animation->worldMatrix() : Matrix{};
    if (bone < 0 || bone >= animation->getBoneCount()) return Matrix{};
    return output[bone];
}

PlayerCharacter::Matrix PlayerCharacter::bodyWorldMatrix() const {
    return fighter_pose::worldMatrix(rotation, modelScale, bodyPosition);
}

// Runs physics first, then the motion script, then placement, pose and blend, and posts events
// last. Later stages read what earlier ones wrote, so the order matters.
void PlayerCharacter::update(float s) {
    if (!isLoadedAndActive()) return;
    physics.frictionEnabled = status->checkStatus(PlayerStatus::kFriction) ? 1 : 0;
    moveBody(s);
    // Taken after physics but before the motion script runs. The floor test further down uses this
    // value.
    const float verticalVelocity = physics.velocity.y;

    const float oldBlend = blendWeight;
    // While a blend runs, the matrices still hold the mixed pose of the last frame. It is copied
    // now because the new pose will overwrite it, and a motion switch in mid-blend has to start
    // from what was shown.
    const int32_t snapshotBones = oldBlend > 0.0f ? animationBoneCount() : 0;
    if (snapshotBones > 0) {
        const Matrix* current = animation->getAnimationMatrices();
        poseSnapshot_.assign(current, current + snapshotBones);
    }
    if (weaponBone01 >= 0 && weaponBone01 != kNoBone && weaponBone09 >= 0 && weaponBone09 != kNoBone)
        animation->setWeaponBones(weaponBone01, weaponBone09);

    const auto root = motHead->getCurrentState();
    // Read before the script advances, since afterwards the current state may already be the next
    // motion.
    const char* endedName = root && root->headerName ? root->headerName : "";

    CharacterMotHead::UpdateArgs args;
    args.position = &bodyPosition.x;
    args.rotation = &rotation.x;
    args.status = status.get();
    args.input = input.get();
    args.animation = animation.get();
    args.advanceLines = 1;
    args.rootBone = rootBone;
    args.moveBone = moveBone;
    CharacterMotHead::UpdateResult result;
    motHead->update(args, &result, s);
    const bool changed = result.changed != 0;

    if (changed && measureRecovery) {
        if (const auto state = motHead->getCurrentState()) {
            const float remaining = state->maxFrame - state->frame -
                                    static_cast<float>(status->getInt2(PlayerStatus::kRecoveryOffset)) - 1.0f;
            // The longer of stun and remaining motion counts: length 40, frame 10 and offset 5
            // leave 24 frames, but 30 frames of stun would give 30.
            recoveryFrames = toFrames(std::max(status->getFloat(PlayerStatus::kStunFrames), remaining));
        }
        if (opponent) opponent->advantageMeasured = 1;
    }
    // A weight that rises means a new blend began before the old one finished, for example from
    // 0.3 to 1. A falling weight keeps the existing source.
    if (snapshotBones > 0 && oldBlend < result.blendWeight) {
        // The snapshot takes the place of whatever the source was.
        heldPreviousPose_.reset();
        previousPose.swap(poseSnapshot_);
    }
    if (changed) queueMotionChange(endedName);

    if (autoTurn && !status->checkStatus(PlayerStatus::kHolding) &&
        !status->checkStatus(PlayerStatus::kHeld)) {
        // The position used here is still the one from the previous update; it is refreshed near
        // the end of this method.
        turnTracker.stepTracker(position, 1.0f);
        turnTracker.alignYaws(facing);
    }

    const Matrix world = bodyWorldMatrix();
    animation->setWorldMatrix(world);
    // placeFromRoot reads the root bone's output matrix, so the pose has to be worked out that far
    // under the new world matrix first.
    if (rootBone >= 0 && rootBone != kNoBone) animation->calcPoseUpTo(rootBone);

    applyRootMotion(result.rootDelta);
    placeFromRoot(world, result.rootYaw, changed);
    // Stored only after placeFromRoot, which needs the previous yaw to find the difference.
    lastScriptYaw = result.rootYaw;

    Matrix placed = animation->worldMatrix();
    if (verticalVelocity <= 0.0f && !status->checkStatus(PlayerStatus::kAirborne)) {
        bodyPosition.y = 0.0f;
        basePosition.y = modelScale * result.rootPosition.y;
        placed.m[3][1] = 0.0f;
    }
    // A step of 0 would divide by zero, so the plain difference is used then.
    const float inverseScale = s > 0.0f ? 1.0f / s : 1.0f;
    velocity = {(basePosition.x - anchorPosition.x) * inverseScale,
                (basePosition.y - anchorPosition.y) * inverseScale,
                (basePosition.z - anchorPosition.z) * inverseScale, 1.0f};

    if (extraRotation[0] != 0.0f || extraRotation[1] != 0.0f || extraRotation[2] != 0.0f) {
        const Matrix t = fighter_pose::yawMatrix(motionYaw, modelScale, basePosition);
        Matrix r = fighter_pose::worldMatrix({extraRotation[0], extraRotation[1], extraRotation[2], 0.0f},
                                             1.0f, {0.0f, 0.0f, 0.0f, 1.0f});
        // Transposing a pure rotation inverts it. The product below moves into the frame at
        // basePosition, turns there and moves back, so the fighter turns about its base and not
        // about the world origin.
        for (int i = 0; i < 3; ++i) {
            for (int j = i + 1; j < 3; ++j) std::swap(r.m[i][j], r.m[j][i]);
        }
        placed = fighter_pose::multiply(
            fighter_pose::multiply(fighter_pose::multiply(placed, fighter_pose::affineInverse(t)), r), t);
    }

    animation->setWorldMatrix(placed);
    rootPose_ = placed;
    animation->setSwingTimeScale(s);
    if (fingers) fingers->updateFingers(s);
    if (face) face->updateFace(s);
    if (swing) swing->update(s);
    animation->calcPose();

    blendWeight = result.blendWeight;
    // Edits the pose matrices in place, so it has to follow calcPose. It may also move
    // basePosition, which is why position and centrePosition are taken afterwards.
    blendPose();

    if (status->checkStatus(PlayerStatus::kDown)) status->setBit(PlayerStatus::kAirborne, false);
    position = {basePosition.x, bodyPosition.y, basePosition.z, 1.0f};
    const Vector centre = fighter_pose::translationOf(outputBone(centreBone));
    centrePosition = {centre.x, centre.y, centre.z};

    postStateEvents(changed);
    motionChanged = changed ? 1 : 0;
}

void PlayerCharacter::queueMotionChange(const char* endedName) {
    EventQueue* queue = EventQueue::getInstance();
    if (!queue) return;
    const auto state = motHead->getCurrentState();
    const char* startedName = state && state->headerName ? state->headerName : "";
    queue->push(kEventMotionEnd, playerIndex,
                std::make_unique<EventManager::Holder<const char*&>>(endedName));
    queue->push(kEventMotionStart, playerIndex,
                std::make_unique<EventManager::Holder<const char* const&>>(startedName));
}

void PlayerCharacter::applyRootMotion(const kvAnimation::vgVector& rootDelta) {
    Vector d{rootDelta.x, rootDelta.y, rootDelta.z, 0.0f};
    if (rootFacing) {
        const float angle = facing * kTurn;
        // Keeps only the part of the movement along the facing direction; sideways and vertical
        // movement are dropped. At facing 0 just the z part remains.
        const float k = std::cos(angle) * d.z + std::sin(angle) * d.x;
        d = {std::sin(angle) * k, 0.0f, std::cos(angle) * k, 0.0f};
    }
    const float wall = getWallDistance();
    const float scale = modelScale != 0.0f ? modelScale : 1.0f;
    wallCorrection = 0.0f;
    // The correction is divided by the scale because the addition below multiplies by it: x = 5.5,
    // wall 5 and scale 2 give -0.25, which moves the base back by 0.5. The position before this
    // step's movement is tested, so an overshoot is taken back on the next call.
    if (basePosition.x > wall)
        wallCorrection = -(basePosition.x - wall) / scale;
    else if (basePosition.x < -wall)
        wallCorrection = -(basePosition.x + wall) / scale;
    d.x += wallCorrection;
    basePosition.x += modelScale * d.x;
    basePosition.y += modelScale * d.y;
    basePosition.z += modelScale * d.z;
    basePosition.w = 1.0f;
}

void PlayerCharacter::placeFromRoot(const Matrix& world, float rootYaw, bool changed) {
    // After a switch the two yaws belong to different motions, and their difference would turn the
    // fighter by a meaningless amount.
    if (!changed) {
        const float yaw = wrapTurn(rootYaw - lastScriptYaw);
        motionYaw += yaw;
        for (float& trackerYaw : turnTracker.yaws) trackerYaw = wrapTurn(trackerYaw + yaw);
    }
    // Multiplying by the inverse of the root bone's matrix and then by t places the root bone
    // exactly on t. The body position and rotation are then read back from that result.
    const Matrix t = fighter_pose::yawMatrix(motionYaw, modelScale, basePosition);
    const Matrix placed = fighter_pose::multiply(
        fighter_pose::multiply(world, fighter_pose::affineInverse(outputBone(rootBone))), t);
    const Vector body = fighter_pose::translationOf(placed);
    bodyPosition = body;
    const Vector angles = fighter_pose::anglesOf(placed);
    rotation.x = angles.x;
    rotation.y = angles.y;
    rotation.z = angles.z;
    animation->setWorldMatrix(placed);
}

// Turns the shared buffer into an own copy of its first heldPreviousCount_ matrices. A held pose
// takes precedence over previousPose, so code that writes previousPose directly has to release the
// held one first.
void PlayerCharacter::takeHeldPreviousPose() {
    if (!heldPreviousPose_) return;
    const auto n = static_cast<std::ptrdiff_t>(heldPreviousCount_);
    previousPose.assign(heldPreviousPose_->begin(), heldPreviousPose_->begin() + n);
    heldPreviousPose_.reset();
}

// Mixes the previous pose into the current one in three passes: bones are made relative to their
// parents, blended, then chained together again. Blending relative matrices keeps limbs attached
// to their parents. A weight of 0 leaves the pose as it is.
void PlayerCharacter::blendPose() {
    if (!(blendWeight > 0.0f)) return;
    takeHeldPreviousPose();
    if (previousPose.empty()) return;
    Matrix* current = animation->editAnimationMatrices();
    const size_t count =
        std::min({static_cast<size_t>(animationBoneCount()), previousPose.size(), boneParents.size()});
    if (!current || count == 0 || rootBone < 0 || static_cast<size_t>(rootBone) >= count) return;
    const float w = blendWeight;
    const size_t root = static_cast<size_t>(rootBone);

    const auto n = static_cast<std::ptrdiff_t>(count);
    // The previous pose stands still while a blend runs: its bones relative to their parents are
    // taken once. Compared by content, as anything may write the pose.
    const bool known =
        blendLocalSource_.size() == count && blendLocalParents_.size() == count &&
        std::memcmp(blendLocalSource_.data(), previousPose.data(), count * sizeof(Matrix)) == 0 &&
        std::memcmp(blendLocalParents_.data(), boneParents.data(), count * sizeof(uint32_t)) == 0;
    if (!known) {
        blendLocalSource_.assign(previousPose.begin(), previousPose.begin() + n);
        blendLocalParents_.assign(boneParents.begin(), boneParents.begin() + n);
        blendLocalPrevious_.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const uint32_t parent = boneParents[i];
            // Entries of unlinked bones are not written and may hold old values. The blend loop
            // uses the same test and does not read them.
            if (linksToParent(parent, count))
                blendLocalPrevious_[i] = fighter_pose::multiply(
                    previousPose[i], fighter_pose::affineInverse(previousPose[parent]));
        }
    }
    // Taken before the current root is blended; the unlinked bones' previous matrices follow it.
    const Matrix toCurrentRoot =
        fighter_pose::multiply(fighter_pose::affineInverse(previousPose[root]), current[root]);
    // A parent's inverse serves all its children until the parent itself is rewritten.
    blendParentInverse_.resize(count);
    blendInverseKept_.assign(count, 0);
    // Runs from the last bone to the first so that a child is made relative while its parent is
    // still in world space. This relies on parents having lower indices than their children, as
    // does the forward pass that follows.
    for (size_t i = count; i-- > 0;) {
        const uint32_t parent = boneParents[i];
        if (linksToParent(parent, count)) {
            if (!blendInverseKept_[parent]) {
                blendParentInverse_[parent] = fighter_pose::affineInverse(current[parent]);
                blendInverseKept_[parent] = 1;
            }
            current[i] = fighter_pose::multiply(current[i], blendParentInverse_[parent]);
            current[i] = fighter_pose::blendBone(current[i], blendLocalPrevious_[i], w);
        } else {
            // The previous pose is first carried over to the current root, so the blend does not
            // pull the fighter back to where it stood before. For an unlinked root this yields its
            // own current matrix.
            current[i] = fighter_pose::blendBone(current[i],
                                                 fighter_pose::multiply(previousPose[i], toCurrentRoot), w);
        }
        // This bone has just been rewritten, so an inverse taken from its earlier matrix no longer
        // fits.
        blendInverseKept_[i] = 0;
    }
    for (size_t i = 0; i < count; ++i) {
        const uint32_t parent = boneParents[i];
        if (linksToParent(parent, count)) current[i] = fighter_pose::multiply(current[i], current[parent]);
    }
    basePosition.x = current[root].m[3][0];
    basePosition.y = current[root].m[3][1];
    basePosition.z = current[root].m[3][2];
}

void PlayerCharacter::postStateEvents(bool changed) {
    EventQueue* queue = EventQueue::getInstance();
    const auto post = [queue](const char* name, std::unique_ptr<EventManager::HolderBase> payload,
                              int32_t value) {
        if (queue) queue->push(name, value, std::move(payload));
    };

    const uint8_t guardBit = status->checkStatus(PlayerStatus::kGuardLoop) ? 1 : 0;
    // Posts only when the bit changes, so a held guard gives one start and one end.
    if (guardLoop != guardBit)
        post(guardBit ? kEventGuardLoopStart : kEventGuardLoopEnd, nullptr, playerIndex);
    guardLoop = guardBit;

    const int32_t boneCount = animation->getBoneCount();
    const bool heightsKnown = neckBone >= 0 && neckBone < boneCount && rootBone >= 0 && rootBone < boneCount;
    if (anyBit(*status, kComboBitFirst, kComboBitLast) && heightsKnown) {
        const float neckHeight = outputBone(neckBone).m[3][1];
        const float rootHeight = outputBone(rootBone).m[3][1];
        // Either bone below 0.2 is enough: a neck at 0.15 counts as low even with the root at 0.5.
        const bool low = neckHeight < kDownHeight || rootHeight < kDownHeight;
        // The latch makes this fire on the way down only, and downKind is used up by it. A kind of
        // 1 posts the heavy event and the shake in addition to the light one.
        if (downKind >= 0 && downLatch == 0 && low) {
            const Vector at{basePosition.x, basePosition.y, basePosition.z, 0.0f};
            post(kEventDownLight, std::make_unique<EventManager::Holder<BattleCore::Vector&>>(at),
                 playerIndex);
            if (downKind == 1) {
                post(kEventDownHeavy, std::make_unique<EventManager::Holder<BattleCore::Vector&>>(at),
                     playerIndex);
                if (EventSequencePlayer* sequences = EventSequencePlayer::getInstance())
                    sequences->play(kSequenceDownShake, playerIndex);
            }
            downKind = -1;
        }
        downLatch = low ? 1 : 0;
    }

    const uint8_t surgeBit = status->checkStatus(PlayerStatus::kSurgeBlow) ? 1 : 0;
    // The latch is updated even when holding suppresses the event, so the end is not posted late
    // once the hold is over.
    if (surgeLatch && !surgeBit && !status->checkStatus(PlayerStatus::kHolding))
        post(kEventSurgeBlowEnd, nullptr, playerIndex);
    surgeLatch = surgeBit;

    if (changed) {
        // The pending shift is posted before its flag is cleared. downKind is cleared as well, so
        // a fall armed before the switch does not fire in a later motion.
        if (shiftEffectPending) post(kEventHeaderShift, nullptr, playerIndex);
        if (EventSequencePlayer* sequences = EventSequencePlayer::getInstance()) sequences->stopPlayer(playerIndex);
        downKind = -1;
        shiftEffectPending = 0;
    }
}

void PlayerCharacter::outputPose() {
    if (!isLoadedAndActive()) return;
    const int32_t bones = animationBoneCount();
    // Without a running blend the latest pose becomes the source for the next one. During a blend
    // the source stays fixed, unless there is none yet.
    const bool takeSource =
        bones > 0 && ((previousPose.empty() && !heldPreviousPose_) || blendWeight <= 0.0f);
    // A component with a secondary buffer has one after the secondary motion too: the source is then
    // held in it rather than copied, until a blend reads it.
    const auto holdable = [&](const std::shared_ptr<const std::vector<Matrix>>& held) {
        return held && held->size() >= static_cast<size_t>(bones);
    };
    const bool holdSource = takeSource && holdable(animation->shareSecondaryMatrices());
    if (takeSource && !holdSource) {
        heldPreviousPose_.reset();
        const Matrix* current = animation->getAnimationMatrices();
        previousPose.assign(current, current + bones);
    }
    // After a pose reset the secondary motion gets a count of 60 once, then 1 per frame again.
    animation->calcSecondaryMotion(poseReset ? kSettleAfterReset : 1);
    poseReset = 0;
    std::shared_ptr<const std::vector<Matrix>> secondary = animation->shareSecondaryMatrices();
    // Checked again because the buffer shared after the secondary motion need not be the one seen
    // before it.
    if (holdSource && holdable(secondary)) {
        heldPreviousPose_ = secondary;
        heldPreviousCount_ = static_cast<size_t>(bones);
    } else if (holdSource) {
        // The secondary motion moves no bone of group 0: these are still the matrices from before it.
        heldPreviousPose_.reset();
        const Matrix* current = animation->getAnimationMatrices();
        previousPose.assign(current, current + bones);
    }
    if (resources.model) {
        // The model holds the component's buffer rather than a copy of it when the component has one.
        if (secondary)
            resources.model->shareBoneMatrices(animation->getBoneCount(), std::move(secondary));
        else
            resources.model->setBoneMatrices(animation->getBoneCount(), animation->getSecondaryMatrices());
    }
}
