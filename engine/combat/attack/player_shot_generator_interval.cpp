/*
 * Emits the shots of one attack record over time and then handles them as a group. The first setup
 * starts it; from then on update takes the step's frames off a timer, emits what is due and drops
 * the ids of shots that have ended. emitShot builds a shot, hands it to the manager and keeps just
 * its id, so later access goes through a lookup that may find nothing. The placement setters store
 * their value and forward it, so shots in flight and shots still to come receive the same one. The
 * generator is over once no shots are left to emit and the id list is empty.
 */
#include "combat/attack/player_shot_generator_interval.h"

#include <cstdint>
#include <limits>

#include "base/sys/fixed_block_pool.h"
#include "combat/attack/attack_owner.h"
#include "combat/attack/player_attack_object_manager.h"
#include "combat/attack/player_shot_area.h"
#include "combat/attack/player_shot_common.h"
#include "combat/attack/player_shot_math.h"
#include "combat/attack/player_shot_tracking.h"
#include "presentation/event_queue.h"

namespace {

using namespace shotmath;

// Spreads are given in degrees.
constexpr float kDegreesPerTurn = 360.0f;
// The generator emits shots with a single matrix.
constexpr int32_t kShotMatrices = 1;
// Aim mode that takes the own fighter as the target.
constexpr uint8_t kAimSelf = 6;

}  // namespace

std::shared_ptr<PlayerAttackObject> PlayerShotGeneratorInterval::create(AttackOwner* character,
                                                                        const std::shared_ptr<State>& owner,
                                                                        PlayerAttackObjectManager* manager) {
    return std::allocate_shared<PlayerShotGeneratorInterval>(KV::PoolAllocator<PlayerShotGeneratorInterval>(),
                                                             character, owner, manager);
}

void PlayerShotGeneratorInterval::registerFactory() {
    PlayerAttackObjectManager::setShotFactory(&PlayerShotGeneratorInterval::create);
}

// Calls start and not setup, so the setup that the manager makes afterwards finds started_ set and
// does not emit the volley again.
PlayerShotGeneratorInterval::PlayerShotGeneratorInterval(AttackOwner* character,
                                                         const std::shared_ptr<State>& owner,
                                                         PlayerAttackObjectManager* manager,
                                                         const PlayerAttackHitData& hit,
                                                         const PlayerAttackData& attack, float startOffset)
    : PlayerAttackObject(character, owner, manager) {
    start(attack, hit, startOffset);
}

PlayerShotGeneratorInterval::PlayerShotGeneratorInterval(AttackOwner* character,
                                                         const std::shared_ptr<State>& owner,
                                                         PlayerAttackObjectManager* manager)
    : PlayerAttackObject(character, owner, manager) {}

// Only the ids are dropped. The shots in flight are not cancelled or stopped from here.
PlayerShotGeneratorInterval::~PlayerShotGeneratorInterval() {
    shotIds_.clear();
}

void PlayerShotGeneratorInterval::start(const PlayerAttackData& attack, const PlayerAttackHitData& hit,
                                        float startOffset) {
    started_ = true;
    // The records and the count must be in place before emitDue, which reads hitData_ and returns
    // without it. The chronometer can wait until after the emission, because only update reads it.
    copyRecords(attack, hit);
    emitTimer_ = 0.0f;
    shotsLeft_ = hit.shotCount;
    startOffset_ = startOffset;
    // With the timer at 0 the first shot, and every shot of a zero interval, leaves at once.
    emitDue();
    setChronometer(shotcommon::makeChronometer(hit.timeBase, shotcommon::sideOf(character_, manager_)));
}

void PlayerShotGeneratorInterval::setup(const PlayerAttackData& attack, const PlayerAttackHitData& hit,
                                        float startOffset) {
    // A generator made by create has no records until this call. Without the test, a second setup
    // would refill shotsLeft_ and emit a new volley.
    if (!started_) start(attack, hit, startOffset);
    PlayerAttackObject::setup(attack, hit, startOffset);
}

template <class Fn>
void PlayerShotGeneratorInterval::forEachShot(Fn&& fn) const {
    if (!manager_) return;
    for (int32_t id : shotIds_) {
        // The list may still hold shots that ended since the last forgetEndedShots, so an id that
        // is not found is normal and is passed over.
        if (PlayerAttackObjectManager::AttackPtr shot = manager_->findObject(id)) fn(*shot);
    }
}

void PlayerShotGeneratorInterval::setFlag0(bool on) {
    PlayerAttackObject::setFlag0(on);
    forEachShot([on](PlayerAttackObject& shot) { shot.setFlag0(on); });
}

void PlayerShotGeneratorInterval::setHeading(const Vector& direction) {
    // Stored with its set mark, so that emitShot can give the same heading to shots emitted later.
    heading_ = {direction, 1};
    forEachShot([&](PlayerAttackObject& shot) { shot.setHeading(direction); });
}

void PlayerShotGeneratorInterval::setActive(bool on) {
    PlayerAttackObject::setActive(on);
    // Shots with free timing run their window on their own age, so the motion's on and off must
    // not reach them. The generator's record is tested first, then the record of each shot found;
    // a shot without a record is switched.
    if (attackData_ && attackData_->freeTiming) return;
    forEachShot([on](PlayerAttackObject& shot) {
        const PlayerAttackData* own = shot.getAttackData();
        if (!own || !own->freeTiming) shot.setActive(on);
    });
}

void PlayerShotGeneratorInterval::setPosition(const Vector& position) {
    position_ = {position, 1};
    forEachShot([&](PlayerAttackObject& shot) { shot.setPosition(position); });
}

void PlayerShotGeneratorInterval::setVelocity(const Vector& velocity) {
    velocity_ = {velocity, 1};
    forEachShot([&](PlayerAttackObject& shot) { shot.setVelocity(velocity); });
}

void PlayerShotGeneratorInterval::setTargetPoint(const Vector& point) {
    target_ = {point, 1};
    forEachShot([&](PlayerAttackObject& shot) { shot.setTargetPoint(point); });
}

void PlayerShotGeneratorInterval::setOrientation(const Vector& turns) {
    orientation_ = {turns, 1};
    forEachShot([&](PlayerAttackObject& shot) { shot.setOrientation(turns); });
}

bool PlayerShotGeneratorInterval::update(HitCheckManager* /*hitCheck*/) {
    // Losing the owner state ends the generator at once, even with shots left to emit or still in
    // flight.
    if (!lockOwnerState() || !hitData_) return false;
    const float dt = shotcommon::stepFrames(chronometer_.get());
    // Only the emission ends here. The generator lives on until its shots in flight are gone, and
    // keeps forwarding placement changes to them.
    if (hitData_->stopOnOwnerHit && character_ && character_->isTakingDamage()) shotsLeft_ = 0;
    emitTimer_ -= dt;
    emitDue();
    forgetEndedShots();
    // An endless generator has a negative count, which is also not 0, so it stays alive between
    // its shots.
    return shotsLeft_ != 0 || !shotIds_.empty();
}

void PlayerShotGeneratorInterval::forgetEndedShots() {
    // Keeps an endless generator's list as short as its shots in flight. Ids are added only for
    // shots the manager runs, so while no attack has left it since the last check all are there.
    if (manager_ && checkedAt_ == manager_->getDepartures()) return;
    if (manager_) checkedAt_ = manager_->getDepartures();
    // Compacts the list in place and keeps its order: 7, 8, 9 with 8 ended becomes 7, 9 and a size
    // of 2. Writing is never ahead of reading, so no id is lost. Without a manager the list ends
    // up empty.
    size_t kept = 0;
    for (int32_t id : shotIds_) {
        if (!manager_ || !manager_->findObject(id)) continue;
        shotIds_[kept++] = id;
    }
    shotIds_.resize(kept);
}

void PlayerShotGeneratorInterval::emitDue() {
    if (!hitData_) return;
    const std::shared_ptr<State> owner = ownerState_.lock();
    const float interval = hitData_->shotInterval;
    int32_t emitted = 0;
    bool counted = false;
    int32_t fighterShots = 0;
    while (emitTimer_ <= 0.0f && shotsLeft_ != 0) {
        // The manager's count is taken once per call, and only if a shot is due; after that
        // fighterShots is carried along by hand. Ended shots are forgotten first, so that the
        // list's size stands for live shots in the limit test below.
        if (!counted && manager_) {
            forgetEndedShots();
            fighterShots = manager_->countLiveShots();
            counted = true;
        }
        if (static_cast<int32_t>(shotIds_.size()) < kMaxLiveShotsPerGenerator &&
            fighterShots < kMaxLiveShotsPerFighter) {
            const size_t before = shotIds_.size();
            emitShot(owner);
            // emitShot adds no id when the manager refuses the shot, so the list's growth tells
            // whether a shot really went out.
            if (shotIds_.size() > before) ++fighterShots;
        }
        // Counts skipped and refused shots too. The loop therefore stays within kMaxShotsPerStep
        // even when a limit keeps shots from being created.
        ++emitted;
        // A negative count never runs out; keep the counter from wrapping all the same.
        if (shotsLeft_ != std::numeric_limits<int32_t>::min()) --shotsLeft_;
        if (shotsLeft_ == 0) break;
        // The timer is set to the interval, not advanced by it, so a remainder is not carried
        // over. With an interval of 2.5 and steps of 1 it runs 1.5, 0.5, -0.5, and the shots leave
        // three steps apart.
        emitTimer_ = interval;
        // With an interval, one shot leaves per call. With an interval of 0 and a count of 100, 64
        // are counted off in the first call and the other 36 in the next step.
        if (interval > 0.0f) break;
        // Without an interval an endless generator would never leave this loop: one shot a step.
        if (shotsLeft_ < 0 || emitted >= kMaxShotsPerStep) break;
    }
}

PlayerShotGeneratorInterval::Vector PlayerShotGeneratorInterval::spawnPoint() const {
    // Once a position was set, it replaces the bone for all later shots. Otherwise the bone is
    // read anew for each shot, so the start follows the fighter's motion.
    if (position_.set) return position_.value;
    return translationOf(shotcommon::spawnBoneMatrix(character_, hitData_->spawnPart));
}

PlayerShotGeneratorInterval::Vector PlayerShotGeneratorInterval::aimTarget() const {
    if (!character_) return point(0.0f, 0.0f, 0.0f);
    if (hitData_->aimMode == kAimSelf) return character_->getAttackOwnerBasePosition();
    const AttackOwner* opponent = character_->getAttackOpponent();
    return opponent ? opponent->getAttackOwnerBasePosition() : point(0.0f, 0.0f, 0.0f);
}

void PlayerShotGeneratorInterval::emitShot(const std::shared_ptr<State>& owner) {
    if (!manager_) return;
    const PlayerAttackHitData& hit = *hitData_;
    const PlayerAttackData& attack = *attackData_;
    // Shot number k counts from 0; wide arithmetic, as an endless count runs far. The spread stays
    // in float, where a huge record value overflows to infinity instead of out of range.
    const float k = static_cast<float>(static_cast<int64_t>(hit.shotCount) - shotsLeft_);
    // A count of 3 runs through shotsLeft_ 3, 2, 1 and gives k = 0, 1, 2; with a spreadYaw of 10
    // degrees the yaws are 0, 0.028 and 0.056 turns. An endless count of -1 falls to -2, -3 and
    // gives 0, 1, 2 as well.
    const Vector spread{0.0f, k * hit.spreadYaw / kDegreesPerTurn, k * hit.spreadPitch / kDegreesPerTurn,
                        1.0f};
    const Vector origin = spawnPoint();
    const Vector target = aimTarget();

    // Area shots take no spread. Any other kind that arrives here, beams included, becomes a
    // tracking shot.
    const bool area = attack.kind == shotcommon::kKindArea;
    std::shared_ptr<PlayerAttackObject> shot;
    if (area) {
        shot = std::allocate_shared<PlayerShotArea>(KV::PoolAllocator<PlayerShotArea>(), character_, owner,
                                                    manager_, hit, attack, origin, target, kShotMatrices);
    } else {
        shot = std::allocate_shared<PlayerShotTracking>(KV::PoolAllocator<PlayerShotTracking>(), character_,
                                                        owner, manager_, hit, attack, origin, target, spread,
                                                        kShotMatrices);
    }
    shot->setup(attack, hit, startOffset_);
    // The order matters. A tracking shot's setVelocity also sets its heading, and setHeading
    // writes the orientation, so the more specific value has to come later or it would be
    // overwritten. A stored position needs no call, as it already went in as the origin.
    if (velocity_.set) shot->setVelocity(velocity_.value);
    if (target_.set) shot->setTargetPoint(target_.value);
    if (heading_.set) shot->setHeading(heading_.value);
    if (orientation_.set) shot->setOrientation(orientation_.value);

    // Pushed before the manager is asked, so the event goes out even for a shot that activate then
    // refuses.
    if (!area && hit.spawnEventName && hit.spawnEventName[0] != '\0') {
        if (EventQueue* queue = EventQueue::getInstance())
            queue->push(hit.spawnEventName, 0, nullptr, shotcommon::sideOf(character_, manager_));
    }

    // A refused shot is let go here without an entry in the list, and emitDue then leaves its
    // fighter count as it was.
    if (!manager_->activate(shot)) return;
    shot->setFlag0(getFlag0());
    shotIds_.push_back(shot->getId());
}

std::unique_ptr<PlayerAttackObjectSerializer> PlayerShotGeneratorInterval::createSerializer() const {
    return std::make_unique<Serializer>(*this);
}

// checkedAt_ is left out on purpose of the saved fields: a restored generator starts without one,
// so its first check looks up every id instead of relying on an earlier departure count.
PlayerShotGeneratorInterval::Serializer::Serializer(const PlayerShotGeneratorInterval& generator)
    : PlayerAttackObjectSerializer(generator),
      emitTimer_(generator.emitTimer_),
      shotsLeft_(generator.shotsLeft_),
      startOffset_(generator.startOffset_),
      shotIds_(generator.shotIds_),
      position_(generator.position_),
      velocity_(generator.velocity_),
      target_(generator.target_),
      heading_(generator.heading_),
      orientation_(generator.orientation_) {}

// Uses new because the empty constructor is private: this nested class may call it, while
// std::make_shared could not.
std::shared_ptr<PlayerAttackObject> PlayerShotGeneratorInterval::Serializer::create() const {
    std::shared_ptr<PlayerShotGeneratorInterval> generator(new PlayerShotGeneratorInterval());
    restoreBase(*generator);
    // Marks the generator as running, so a setup after the restore does not start the volley over.
    generator->started_ = true;
    generator->emitTimer_ = emitTimer_;
    generator->shotsLeft_ = shotsLeft_;
    generator->startOffset_ = startOffset_;
    generator->shotIds_ = shotIds_;
    generator->position_ = position_;
    generator->velocity_ = velocity_;
    generator->target_ = target_;
    generator->heading_ = heading_;
    generator->orientation_ = orientation_;
    return generator;
}
