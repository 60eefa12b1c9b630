/*
 * Moves a front away from an origin step by step and stretches matrix 0 between them. Hits, cancel
 * and stop only leave marks (spent_, endurance_, stopped_), which the next update reads before it
 * moves anything. An ending that starts a follow-up keeps the shot in place, without motion, for
 * as long as a follow-up exists; other endings make update return false. Speeds are held per
 * frame, so update scales them by the frames its chronometer gives for the step.
 */
#include "combat/attack/player_shot_area.h"

#include <cmath>
#include <limits>

#include "base/chronometer.h"
#include "combat/attack/attack_owner.h"
#include "combat/attack/player_attack_object_manager.h"
#include "combat/attack/player_shot_common.h"
#include "combat/attack/player_shot_math.h"

namespace {

using namespace shotmath;
using shotcommon::kFramesPerSecond;

// Below these a decelerating front counts as stopped.
constexpr float kStopSpeedSq = 0.000001f;
// Compared with the limit itself, while kStopSpeedSq is compared with a squared speed and so
// stands for a speed of 0.001 per frame.
constexpr float kStopLimit = 0.000001f;

Vector vec(const std::array<float, 3>& a) {
    return point(a[0], a[1], a[2]);
}

}  // namespace

PlayerShotArea::PlayerShotArea(AttackOwner* character, const std::shared_ptr<State>& owner,
                               PlayerAttackObjectManager* manager, const PlayerAttackHitData& hit,
                               const PlayerAttackData& attack, const Vector& spawn, const Vector& target,
                               int32_t matrixCount)
    : PlayerAttackObject(character, owner, manager) {
    copyRecords(attack, hit);
    origin_ = point(spawn.x, spawn.y, spawn.z);
    front_ = add(origin_, point(hit.size0, 0.0f, 0.0f));
    targetPoint_ = target;
    velocity_ = point(hit.speed / kFramesPerSecond, 0.0f, 0.0f);
    // Divided once, like the speed, so the record's acceleration is the speed gained per frame:
    // speed 600 with acceleration 30 becomes 630 after one frame.
    acceleration_ = point(hit.acceleration / kFramesPerSecond, 0.0f, 0.0f);
    gravity_ = hit.gravity / kFramesPerSecond;
    if (character) {
        // Turned once, at the start; later turns of the character do not move the shot. Origin and
        // front are kept without the offset, which is added for the matrices and the floor test.
        const Vector turns = character->getAttackOwnerRotation();
        offset_ = rotateByTurns(vec(hit.offset), turns.x, turns.y, turns.z);
    } else {
        offset_ = vec(hit.offset);
    }
    lifeLeft_ = hit.activeFrames;
    shotHitsLeft_ = attack.hitCount;
    endurance_ = attack.shotEndurance;
    // Matrix 0 carries the shape, so there is always one.
    matrices_.assign(static_cast<size_t>(matrixCount > 1 ? matrixCount : 1),
                     translationMatrix(add(front_, offset_)));
    setChronometer(shotcommon::makeChronometer(hit.timeBase, shotcommon::sideOf(character, manager)));
}

void PlayerShotArea::setup(const PlayerAttackData& attack, const PlayerAttackHitData& hit,
                           float startOffset) {
    PlayerAttackObject::setup(attack, hit, startOffset);
    // Comes after the base setup so that this window is the one that stays.
    if (attack.freeTiming) shotcommon::freeTimingWindow(hit, startOffset, &startFrame_, &endFrame_);
}

bool PlayerShotArea::isActive() const {
    // The call must name the base class: this class's own isActiveNow calls isActive, and the two
    // would call each other without end.
    if (!attackData_ || !attackData_->freeTiming) return PlayerAttackObject::isActiveNow(true);
    return shotcommon::isActiveOnAge({lockOwnerState() != nullptr, active_ != 0, hitsLeft_, rehitTimer_,
                                      startFrame_, endFrame_, age_, previousAge_});
}

void PlayerShotArea::onHit() {
    PlayerAttackObject::onHit();
    // Tested before the count goes down. A count of 2 becomes 1 at the first hit, and the second
    // hit finds 1 and marks the shot spent.
    if (shotHitsLeft_ == 1) spent_ = 1;
    // A record's count of 0 or less never spends the shot; the lowest one must not wrap around.
    if (shotHitsLeft_ != std::numeric_limits<int32_t>::min()) --shotHitsLeft_;
}

const PlayerAttackObject::Matrix* PlayerShotArea::getShotMatrix(int32_t index) const {
    return shotcommon::shotMatrix(matrices_, index);
}

// The matrices keep their old place until the next update rebuilds matrix 0.
void PlayerShotArea::setPosition(const Vector& position) {
    front_ = position;
    origin_ = position;
}

bool PlayerShotArea::followUpStarted() const {
    return shotcommon::followUpStarted(followUpIds_);
}

bool PlayerShotArea::anyFollowUpExists() const {
    return shotcommon::anyFollowUpExists(manager_, followUpIds_);
}

bool PlayerShotArea::startFollowUps() {
    const PlayerAttackHitData& hit = *hitData_;
    const char* const attackNames[2] = {hit.followAttackName, hit.follow2AttackName};
    const char* const hitNames[2] = {hit.followHitName, hit.follow2HitName};
    bool started = false;
    for (int slot = 0; slot < 2; ++slot) {
        // A slot that already holds an id is not started a second time.
        if (followUpIds_[slot] != shotcommon::kNoFollowUp) continue;
        if (!shotcommon::isFollowUpName(attackNames[slot]) || !shotcommon::isFollowUpName(hitNames[slot]))
            continue;
        std::shared_ptr<State> owner = lockOwnerState();
        if (!owner || !manager_) continue;
        const int32_t id =
            shotcommon::createFollowUp(manager_, owner, attackNames[slot], hitNames[slot], getFlag0());
        followUpIds_[slot] = id;
        if (!shotcommon::isValidAttackId(id)) continue;
        // findObject also searches the pending attacks, so a follow-up that is not yet running can
        // be placed.
        if (PlayerAttackObjectManager::AttackPtr followUp = manager_->findObject(id))
            followUp->setPosition(origin_);
        started = true;
    }
    return started;
}

bool PlayerShotArea::endWith(HitCheckManager* hitCheck, uint8_t reason) {
    // Switched off whatever the flags say, so a shot that stays for its follow-ups does not go on
    // hitting.
    setGroupsEnabled(hitCheck, false);
    if (((hitData_->endFlags | hitData_->endFlags2) & reason) == 0) return false;
    return startFollowUps();
}

void PlayerShotArea::accelerate(float dt) {
    const PlayerAttackHitData& hit = *hitData_;
    velocity_ =
        add(velocity_, scale(point(acceleration_.x, acceleration_.y - gravity_, acceleration_.z), dt));
    // The length of the whole vector, so speed gained by falling counts towards the limit too.
    const float speed = length(velocity_);
    const float limit = hit.speedLimit / kFramesPerSecond;
    auto holdAtLimit = [&] {
        // A front without motion has no direction to hold a speed along.
        if (speed > 0.0f) velocity_ = scale(velocity_, std::fmax(limit, 0.0f) / speed);
        acceleration_ = point(0.0f, 0.0f, 0.0f);
        gravity_ = 0.0f;
    };
    if (hit.acceleration >= 0.0f) {
        // The limit is a ceiling when speeding up and a floor when slowing down. With limit 300, a
        // rise from 290 to 310 is cut to 300, and a drop from 310 to 290 is raised to 300.
        // Acceleration and gravity then go to 0, so the speed stays there.
        if (speed >= limit) holdAtLimit();
    } else if (speed * speed <= kStopSpeedSq && limit <= kStopLimit) {
        // A length is never negative, so speed <= limit cannot hold for a negative limit; a front
        // close to rest is caught here instead.
        velocity_ = point(0.0f, 0.0f, 0.0f);
        acceleration_ = point(0.0f, 0.0f, 0.0f);
        gravity_ = 0.0f;
    } else if (speed <= limit) {
        holdAtLimit();
    }
}

void PlayerShotArea::rebuildMatrix() {
    const PlayerAttackHitData& hit = *hitData_;
    Matrix m = rotationMatrix(hit.rotation[0], hit.rotation[1], hit.rotation[2]);
    const float len = distance(front_, origin_);
    // Only the first row, the shape's own x axis, takes the length: origin x 100 and front x 350
    // give 250. The heading comes from the record's rotation, so a front bent by gravity changes
    // the length but not the direction.
    for (int i = 0; i < 3; ++i) m.m[0][i] *= len;
    setTranslation(m, add(origin_, offset_));
    matrices_[0] = m;
}

bool PlayerShotArea::lifeOrReachOver() const {
    const PlayerAttackHitData& hit = *hitData_;
    // Reach ends the shot only when maxDistance is not negative and activeFrames is. Otherwise
    // life decides: 10 active frames at one frame per step leave 0 after the tenth update, and the
    // eleventh ends the shot.
    if (hit.maxDistance < 0.0f) return lifeLeft_ < 0.0f;
    if (hit.activeFrames >= 0.0f) return lifeLeft_ < 0.0f;
    return distance(front_, origin_) >= hit.maxDistance;
}

bool PlayerShotArea::update(HitCheckManager* hitCheck) {
    if (!hitData_ || !attackData_) return false;
    const PlayerAttackHitData& hit = *hitData_;
    // Comes first, so that a spent or worn-out shot does not run its ending again while its
    // follow-ups live.
    if (followUpStarted()) return anyFollowUpExists();
    if (spent_) return endWith(hitCheck, shotcommon::kEndSpent);
    // A lost owner state or a stop ends the shot without follow-ups, whereas cancel empties the
    // endurance and goes through endWith.
    if (!lockOwnerState() || stopped_) return false;
    if (endurance_ <= 0.0f) return endWith(hitCheck, shotcommon::kEndEndurance);

    const float dt = shotcommon::stepFrames(chronometer_.get());
    tickRehit(dt);
    // Judged on the age before this step is added, and after tickRehit, whose timer isActive
    // reads.
    setGroupsEnabled(hitCheck, isActive());

    front_ = add(front_, scale(velocity_, dt));
    if (hit.maxDistance > 0.0f) {
        const Vector reach = sub(front_, origin_);
        const float len = length(reach);
        // Keeps the direction and cuts the length: a reach of 520 with maxDistance 500 is scaled
        // by 500/520. While life remains, the area stays stretched that far.
        if (len >= hit.maxDistance) front_ = add(origin_, scale(reach, hit.maxDistance / len));
    }
    // Runs after the move, so a changed velocity first moves the front in the next step.
    if (age_ >= hit.accelStartFrame) accelerate(dt);
    rebuildMatrix();

    previousAge_ = age_;
    age_ += dt;
    lifeLeft_ -= dt;

    // Tested before the floor, so a shot that runs out in the step it lands starts no follow-ups.
    if (lifeOrReachOver()) return false;
    if (!hit.groundStop || front_.y + offset_.y > 0.0f) return true;
    return endWith(hitCheck, shotcommon::kEndFloor);
}

std::unique_ptr<PlayerAttackObjectSerializer> PlayerShotArea::createSerializer() const {
    return std::make_unique<Serializer>(*this);
}

PlayerShotArea::Serializer::Serializer(const PlayerShotArea& shot)
    : PlayerAttackObjectSerializer(shot),
      targetPoint_(shot.targetPoint_),
      origin_(shot.origin_),
      front_(shot.front_),
      velocity_(shot.velocity_),
      acceleration_(shot.acceleration_),
      gravity_(shot.gravity_),
      offset_(shot.offset_),
      lifeLeft_(shot.lifeLeft_),
      age_(shot.age_),
      previousAge_(shot.previousAge_),
      endurance_(shot.endurance_),
      shotHitsLeft_(shot.shotHitsLeft_),
      matrices_(shot.matrices_),
      spent_(shot.spent_),
      stopped_(shot.stopped_),
      followUpIds_(shot.followUpIds_) {}

std::shared_ptr<PlayerAttackObject> PlayerShotArea::Serializer::create() const {
    std::shared_ptr<PlayerShotArea> shot(new PlayerShotArea());
    restoreBase(*shot);
    shot->targetPoint_ = targetPoint_;
    shot->origin_ = origin_;
    shot->front_ = front_;
    shot->velocity_ = velocity_;
    shot->acceleration_ = acceleration_;
    shot->gravity_ = gravity_;
    shot->offset_ = offset_;
    shot->lifeLeft_ = lifeLeft_;
    shot->age_ = age_;
    shot->previousAge_ = previousAge_;
    shot->endurance_ = endurance_;
    shot->shotHitsLeft_ = shotHitsLeft_;
    // rebuildMatrix writes matrix 0 without a check, so the list must not be empty.
    shot->matrices_ = matrices_.empty() ? ShotMatrices(1) : matrices_;
    shot->spent_ = spent_;
    shot->stopped_ = stopped_;
    // With its ids back, a restored shot waits for the same follow-ups instead of starting them
    // again.
    shot->followUpIds_ = followUpIds_;
    return shot;
}
