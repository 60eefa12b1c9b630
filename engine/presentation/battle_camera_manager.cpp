/*
 * Frames a two-fighter battle, one engine step at a time. Updates wait until both fighters' camera
 * motion lists have loaded, then one update poses the intro, reads the parameter block and binds
 * the animation slots; later ones run the battle camera. A battle step averages each fighter's
 * position through its own history, and the smoothed pair drives the follow spheres and the side
 * camera's distance, angles and offsets. A camera animation takes over until its last frame or an
 * explicit end, and both go through the same cleanup. Smoothing compares each new focus with the
 * previous step's result, so the order within a step matters.
 */
#include "presentation/battle_camera_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/chronometer.h"
#include "base/resource/resource_list.h"
#include "base/sys/random_instances.h"
#include "presentation/anim/anim_math.h"
#include "presentation/anim/pose_math.h"
#include "presentation/battle_camera_param.h"
#include "presentation/camera_matrix.h"
#include "presentation/camera_target.h"
#include "presentation/event_queue.h"

namespace {

using BattleCore::Vector;
using zl::draw::CameraAnimation;
using zl::draw::CameraFollow;
using zl::draw::CameraSide;

constexpr float kTurn = 6.2831855f;
// One unit below the nearest float to pi: the output conversion divides by it.
constexpr float kPiBelow = 3.1415925f;
constexpr float kIntroHeight = 0.6f;
constexpr float kIntroDistance = 2.5f;
constexpr uint32_t kAirborneStatus = 2;
constexpr uint32_t kHeldStatus = 12;
constexpr uint32_t kHoldingStatus = 13;
constexpr int32_t kHoldingState = 10;

float radians(float degrees) {
    return degrees / 360.0f * kTurn;
}

float battleSpeed() {
    const ChronometerManager* clocks = ChronometerManager::getInstance();
    return clocks ? clocks->getSpeed(ChronometerManager::kBattleSlot) : 1.0f;
}

BattleCameraManager::Matrix identity() {
    return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
}

// Windows are plain integers from the data: -5 becomes 0 and 1000 becomes 600, so cut and reserve
// get a small count that is not negative.
int32_t clampedWindow(int32_t window) {
    return std::clamp(window, 0, BattleCameraManager::kLargestWindow);
}

// Drops the oldest entry when the history holds window or more, then at most two more while it
// holds more than window.
template <class T>
void cut(std::vector<T>& history, int32_t window) {
    // A negative window would turn into a huge count here and nothing would be cut. With window
    // 10, 12 entries become 10 and 10 become 9; 20 become 17, so a history shrinks over several
    // steps when its window narrows.
    const auto n = static_cast<size_t>(window);
    if (!history.empty() && history.size() >= n) history.erase(history.begin());
    for (int i = 0; i < 2 && history.size() > n; ++i) history.erase(history.begin());
}

template <class T>
void dropOldest(std::vector<T>& history, size_t count) {
    // The count is capped at the size, so asking for two entries of a history that holds one just
    // empties it.
    history.erase(history.begin(),
                  history.begin() + static_cast<std::ptrdiff_t>(std::min(count, history.size())));
}

// Appends without growing past the room reserved: a full history gives up its oldest entry.
template <class T>
void append(std::vector<T>& history, const T& value) {
    // The capacity test keeps erase away from an empty vector that has no room reserved yet.
    if (history.capacity() > 0 && history.size() == history.capacity()) history.erase(history.begin());
    history.push_back(value);
}

Vector eyeOf(const BattleCameraManager::Matrix& m) {
    return {m[3][0], m[3][1], m[3][2], 1.0f};
}

}  // namespace

BattleCameraManager::BattleCameraManager(const std::shared_ptr<const CameraTarget>& fighter0,
                                         const std::shared_ptr<const CameraTarget>& fighter1,
                                         CameraParamDataResourceHandle params, vesk::BoneResourceHandle bones,
                                         bool side)
    : fighters_{fighter0, fighter1},
      primary_(side ? 1 : 0),
      other_(side ? 0 : 1),
      params_(std::move(params)),
      bones_(std::move(bones)),
      fighterBase_(identity()) {
    for (Vector& position : smoothed_) position = {0.0f, 0.0f, 0.0f, 1.0f};
    // Each battle starts from the defaults.
    BattleCameraParam::instance().setDefaults();
    // Has to follow setDefaults, because the room is read from the block. The default windows peak
    // at 10, which gives 14 entries.
    reserveHistories();
}

BattleCameraManager::~BattleCameraManager() = default;

// Runs at construction and again once the parameters are read, since new data may widen the
// windows. reserve keeps the entries and never shrinks, and the clamp limits the request to 604
// entries whatever the data holds.
void BattleCameraManager::reserveHistories() {
    const auto room =
        static_cast<size_t>(clampedWindow(BattleCameraParam::instance().largestWindow())) + kHistorySlack;
    for (size_t i = 0; i < 2; ++i) {
        positions_[i].reserve(room);
        heights_[i].reserve(room);
    }
}

void BattleCameraManager::update() {
    // The locked pointers keep both fighters alive for the whole step, as the methods below take
    // plain references. If either fighter is gone, the step does nothing.
    const std::shared_ptr<const CameraTarget> first = fighters_[0].lock();
    const std::shared_ptr<const CameraTarget> second = fighters_[1].lock();
    if (!first || !second) return;
    if (state_ == 1) {
        runBattleCamera(*first, *second);
        return;
    }
    // A fighter without a motion list has no camera tracks to wait for.
    const auto ready = [](const vesk::ResourceList* list) {
        return !list || list->GetState() == vesk::ResourceList::kLoaded;
    };
    const vesk::ResourceList* lists[2] = {first->getCameraMotionList(), second->getCameraMotionList()};
    if (!ready(lists[0]) || !ready(lists[1])) return;
    setUpIntro(*first, *second);
    // Tried once, on the step that leaves state 0. If the parameters have not loaded by then, this
    // manager goes on with the values already in the block.
    if (params_ && params_.getStatus() == vesk::ResourceData::kLoaded)
        BattleCameraParam::instance().load(params_->getData(), params_->getSize());
    reserveHistories();
    CameraAnimation& animation = component.get<CameraAnimation>();
    if (bones_) {
        const vesk::ResourceHandleBase<vesk::ResourceData> rig(
            std::shared_ptr<vesk::ResourceData>(bones_.shared()));
        // Slot n is bound to fighter n's motion list; a fighter without a list leaves its slot
        // unbound.
        for (int slot = 0; slot < CameraAnimation::kSlots; ++slot) {
            if (lists[slot])
                animation.getComponent(slot).bindSkeleton(*lists[slot], rig, kAnimationSet, nullptr, nullptr,
                                                          nullptr, nullptr, 1.0f);
        }
    }
    state_ = 1;
}

// The primary fighter goes first in the focus pair, and side and mirror are chosen from the same
// index, so the three have to change together.
void BattleCameraManager::setUpIntro(const CameraTarget& first, const CameraTarget& second) {
    component.requestMode(zl::draw::CameraComponent::kSide, 0.0f);
    const Vector a = first.getFocusPosition();
    const Vector b = second.getFocusPosition();
    component.setFocusPositions(primary_ == 1 ? b : a, primary_ == 1 ? a : b);
    component.enableFollow(false);
    component.enableAdjust(false);
    component.enableInterpolate(true);
    CameraSide& side = component.get<CameraSide>();
    side.setHeightOffset(kIntroHeight);
    side.setDistance(kIntroDistance);
    side.setPitch(0.0f);
    side.setSide(primary_ != 1);
    side.setMirror(primary_ == 1);
    component.get<CameraFollow>().setFlags(CameraFollow::kTurn);
    component.update();
}

void BattleCameraManager::runBattleCamera(const CameraTarget& first, const CameraTarget& second) {
    const CameraTarget* fighters[2] = {&first, &second};
    Vector focus[2] = {first.getFocusPosition(), second.getFocusPosition()};
    // Depth is dropped here, so spacing, smoothing and framing work in the x-y plane.
    for (Vector& f : focus) f.z = 0.0f;
    const float x = std::fabs(focus[1].x - focus[0].x);
    Vector next[2];
    for (int i = 0; i < 2; ++i) next[i] = smooth(i, *fighters[i], focus[i], x);
    // reseed overwrites smoothed_, which smooth still needs as the previous step's result, so it
    // comes second for a fighter.
    for (int i = 0; i < 2; ++i) reseed(i, *fighters[i], focus[i], next[i]);
    component.setFocusPositions(smoothed_[0], smoothed_[1]);

    const float radius = BattleCameraParam::instance().focusRadius(kCharacterKey);
    CameraFollow& follow = component.get<CameraFollow>();
    follow.pushSphere(smoothed_[static_cast<size_t>(primary_)], radius);
    follow.pushSphere(smoothed_[static_cast<size_t>(other_)], radius);

    const float speed = battleSpeed();
    CameraAnimation& animation = component.get<CameraAnimation>();
    if (animationActive_ && speedFollow_)
        animation.getComponent(animation.getActiveSlot()).advanceTime(-1, speed);
    if (shake_.isActive()) {
        shake_.step(speed, engineRandom);
    } else {
        shake_.stop();
    }
    applySideParameters();
    component.setShakeMatrix(shake_.matrix());
    // Tested after the clip has advanced and before the update, so the update already sees the
    // request for the side camera when a clip ends.
    if (animationActive_) checkAnimationEnd();
    component.update();
}

// Averages the fighter's recent samples; x selects the window lengths, and a longer window gives
// slower motion. After a reseed the stored entries equal the last result, so with 10 entries at x
// = 0 and a new focus at x = 11 the average is 1, an eleventh of the way.
Vector BattleCameraManager::smooth(int i, const CameraTarget& fighter, const Vector& focus, float x) {
    const auto k = static_cast<size_t>(i);
    // From this state number on the position is frozen: no sample is taken and the blend stands
    // still.
    if (fighter.getCameraStateNumber() >= kHoldingState) return smoothed_[k];
    const BattleCameraParam& param = BattleCameraParam::instance();
    std::vector<Vector>& positions = positions_[k];
    std::vector<float>& heights = heights_[k];
    cut(positions, clampedWindow(param.positionWindow(x)));
    cut(heights, clampedWindow(param.heightWindow(x)));
    // While an airborne fighter is below its smoothed height, one extra old entry is dropped so
    // that the average catches up sooner.
    if (fighter.checkCameraStatus(kAirborneStatus) && smoothed_[k].y > focus.y) {
        dropOldest(positions, 1);
        dropOldest(heights, 1);
    }
    // Either status drops two more entries, but only once when both are set.
    if (fighter.checkCameraStatus(kHeldStatus) || fighter.checkCameraStatus(kHoldingStatus)) {
        dropOldest(positions, 2);
        dropOldest(heights, 2);
    }
    // The blend moves by an eighth per step, so a full change takes 8 steps and the sampled height
    // does not jump at the threshold.
    float& blend = blend_[k];
    blend = focus.y <= param.airborneThreshold() ? std::max(0.0f, blend - kBlendStep)
                                                 : std::min(1.0f, blend + kBlendStep);
    // A fully grounded fighter counts as height 0.5 whatever its focus height. With focus.y = 2
    // and blend = 0.25 the sample is 0.5 + 0.375 = 0.875.
    const float height = focus.y * blend + (1.0f - blend) * 0.5f;
    append(positions, Vector{focus.x, height, focus.z, focus.w});
    append(heights, height);

    Vector sum{0.0f, 0.0f, 0.0f, 0.0f};
    // p.y is left out: the height has its own history, whose window can differ.
    for (const Vector& p : positions) {
        sum.x += p.x;
        sum.z += p.z;
    }
    float heightSum = 0.0f;
    for (const float h : heights) heightSum += h;
    // Neither divisor can be 0, even with a window of 0, because a sample has just been appended
    // to both histories.
    const auto n = static_cast<float>(positions.size());
    return {sum.x / n, heightSum / static_cast<float>(heights.size()), sum.z / n, 1.0f};
}

// Filling the history with the new result turns the plain average into an easing toward the focus.
// With a steady window of 10 the history settles at 12 entries: cut leaves 10, then smooth and
// this method append one each. kHistorySlack covers that excess.
void BattleCameraManager::reseed(int i, const CameraTarget& fighter, const Vector& focus,
                                 const Vector& next) {
    const auto k = static_cast<size_t>(i);
    // An airborne fighter at or below its smoothed height keeps its real samples, so its descent
    // follows a true moving average. This reads the old smoothed_, which is replaced only at the
    // end.
    const bool keep = fighter.checkCameraStatus(kAirborneStatus) && smoothed_[k].y >= focus.y;
    if (!keep) {
        for (Vector& p : positions_[k]) p = next;
        for (float& h : heights_[k]) h = next.y;
        append(positions_[k], next);
        append(heights_[k], next.y);
    }
    smoothed_[k] = next;
}

void BattleCameraManager::applySideParameters() {
    const BattleCameraParam& param = BattleCameraParam::instance();
    const Vector& p0 = smoothed_[0];
    const Vector& p1 = smoothed_[1];
    const float dx = p1.x - p0.x;
    const float dz = p1.z - p0.z;
    const float x = std::sqrt(dx * dx + dz * dz);

    // x comes from the smoothed positions, unlike the raw spacing that selects the windows. One
    // lookup serves all the curves below.
    const BattleCameraParam::Point at = param.pointAt(x);
    // Curve 1 adds to the distance, 2 to the yaw, 3 to the pitch and 4 to 6 to the x, y and z
    // offsets. The pattern curves use the same numbers.
    float distance = param.sideDistance(at) + param.slotCurve(1, at, kCharacterKey);
    float yaw = param.sideYaw(at) + param.slotCurve(2, at, kCharacterKey);
    float pitch = param.sidePitch(at) + param.slotCurve(3, at, kCharacterKey);
    float offset[3];
    for (int axis = 0; axis < 3; ++axis)
        offset[axis] = param.lookOffset(at, axis) + param.slotCurve(4 + axis, at, kCharacterKey);
    // A negative pattern_, its initial value, adds nothing.
    if (pattern_ >= 0) {
        distance += param.patternCurve(1, at, pattern_);
        yaw += param.patternCurve(2, at, pattern_);
        pitch += param.patternCurve(3, at, pattern_);
        for (int axis = 0; axis < 3; ++axis) offset[axis] += param.patternCurve(4 + axis, at, pattern_);
    }
    const float hp = smoothed_[static_cast<size_t>(primary_)].y;
    const float ho = smoothed_[static_cast<size_t>(other_)].y;
    // Responses 1 to 3 take the primary fighter's height and 4 to 6 the other's. Pitch and
    // vertical offset add both fighters' shares.
    pitch += param.heightResponse(at, hp, 1) + param.heightResponse(at, ho, 4);
    offset[1] += param.heightResponse(at, hp, 2) + param.heightResponse(at, ho, 5);
    // Height can push the camera back but not pull it in, and only the larger response counts: 3
    // and 5 add 5, while -2 and -1 add 0.
    distance += std::max({0.0f, param.heightResponse(at, hp, 3), param.heightResponse(at, ho, 6)});

    CameraSide& side = component.get<CameraSide>();
    // The block's angles are in degrees and are converted here, as are pitch and yaw below.
    side.setFov(radians(param.sideFieldOfView()));
    side.setDistance(distance);
    side.setPitch(radians(pitch));
    side.setYawTarget(radians(yaw));
    side.setTargetOffset({offset[0], offset[1], offset[2], 1.0f});
    side.setSpeedScale(1.0f);
    CameraFollow& follow = component.get<CameraFollow>();
    follow.setNearestDistance(param.followNearest());
    follow.setFarthestDistance(param.followFarthest());
}

bool BattleCameraManager::startCameraAnimation(const char* name, int fighterIndex, int slot, bool relative) {
    if (lockFlag != 0) return false;
    const std::shared_ptr<const CameraTarget> first = fighters_[0].lock();
    const std::shared_ptr<const CameraTarget> second = fighters_[1].lock();
    if (!first || !second) return false;
    fighterRelative_ = relative;
    const int s = slot != 0 ? 1 : 0;
    CameraAnimation& animation = component.get<CameraAnimation>();
    // Playback is tried before the slot, base and mode are touched, so a refused clip leaves the
    // running camera as it was.
    if (animation.getComponent(s).playAnimationFade(kAnimationSet, name ? name : "", 0, 0.0f, 0.0f) !=
        external_component::CAnimationComponent::kOk)
        return false;
    animation.setActiveSlot(s);
    animation.setCameraBone(0, s);
    animation.setTargetBone(1, s);

    const CameraTarget& fighter = fighterIndex != 0 ? *second : *first;
    // The fighter's rotation counts in turns: y = 0.25 is 90 degrees, where c is about 0 and sn
    // about 1, and the local x axis points along -z.
    const float theta = kTurn * fighter.getRotation().y;
    const float c = std::cos(theta);
    const float sn = std::sin(theta);
    const Vector at = fighter.getPosition();
    // Rows 0 to 2 are the axes and row 3 the origin. The origin's height is 0, so the frame stays
    // at ground level even if the fighter is in the air.
    fighterBase_ = {
        {{c, 0.0f, -sn, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {sn, 0.0f, c, 0.0f}, {at.x, 0.0f, at.z, 1.0f}}};
    // A relative clip plays around the origin, and getCameraOutput carries it into the fighter's
    // frame. Otherwise the slot's base does that; using both would place the clip twice.
    animation.setBaseMatrix(relative ? identity() : fighterBase_, s);

    component.enableAnimation(true);
    component.requestMode(zl::draw::CameraComponent::kAnimation, 0.0f);
    component.update();
    animationActive_ = 1;
    speedFollow_ = 1;
    EventQueue::post(kAnimationStartEvent, s);
    return true;
}

void BattleCameraManager::checkAnimationEnd() {
    CameraAnimation& animation = component.get<CameraAnimation>();
    const external_component::CAnimationComponent& slot = animation.getComponent(animation.getActiveSlot());
    // Tests for reaching or passing the end, because a step scaled by the battle speed need not
    // land exactly on the last frame.
    if (slot.getLayerFrame(0) >= slot.getLayerFrameCount(0)) finishAnimation();
}

void BattleCameraManager::endCameraAnimation() {
    finishAnimation();
}

// Clearing fighterRelative_ matters as much as the mode change: left set, it would make
// getCameraOutput mirror the side camera and move it into the fighter's frame.
void BattleCameraManager::finishAnimation() {
    EventQueue::post(kAnimationEndEvent, 0);
    animationActive_ = 0;
    speedFollow_ = 0;
    fighterRelative_ = false;
    component.enableAnimation(false);
    component.requestMode(zl::draw::CameraComponent::kSide, 0.0f);
    component.get<CameraFollow>().setFlags(CameraFollow::kDolly);
}

void BattleCameraManager::shiftCameraAnimationOrigin(int slot, const Vector& offset) {
    component.get<CameraAnimation>().shiftBase(offset, slot);
}

void BattleCameraManager::startShake(uint32_t amount1, uint32_t amount2) {
    shake_.start(amount1, amount2);
}

uint32_t BattleCameraManager::shakeAmount(float amount) {
    if (!(amount > 0.0f)) return 0;
    // The limit rounds up to 4294967296 as a float, so whatever reaches the cast below fits. The
    // cast truncates: 2.9 becomes 2.
    if (amount >= static_cast<float>(std::numeric_limits<uint32_t>::max()))
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(amount);
}

// smoothed_ keeps its value, but the next sample is then alone in its history, so the average
// equals it and the camera does not ease over from the old place. clear also keeps the reserved
// capacity that append depends on.
void BattleCameraManager::resetHistories() {
    for (size_t i = 0; i < 2; ++i) {
        positions_[i].clear();
        heights_[i].clear();
        blend_[i] = 0.0f;
    }
}

// position and rotation each need room for four floats. If one pointer is null, nothing is written
// to the others either.
void BattleCameraManager::getCameraOutput(float* position, float* rotation, float* fovDegrees) const {
    if (!position || !rotation || !fovDegrees) return;
    const kvAnimation::vgMatrix44 pose = zl::draw::toLibraryMatrix(component.getMatrix());
    const kvAnimation::vgMatrix44 shaken = zl::draw::toLibraryMatrix(shake_.matrix());
    const kvAnimation::vgMatrix44 m = kvAnimation::multiplyMatrix44(&pose, &shaken);
    kvAnimation::vgQuaternion q;
    kvAnimation::matrixToQuaternion(&q, &m);
    const Vector& t = shake_.translation();
    // The eye comes from the component's matrix plus the shake's translation; the product above
    // serves the rotation only.
    Vector at = eyeOf(component.getMatrix());
    at = {at.x + t.x, at.y + t.y, at.z + t.z, 1.0f};
    if (fighterRelative_) {
        // The rig was posed for the other side of the fighter: mirror it across x, then carry it into
        // the fighter's frame.
        kvAnimation::vgMatrix44 local = kvAnimation::pose_math::rotationMatrix({q.x, -q.y, q.z, q.w});
        local.m[3][0] = -at.x;
        local.m[3][1] = at.y;
        local.m[3][2] = at.z;
        // This frame was stored when the clip started, so the camera does not follow the fighter's
        // later movement.
        const kvAnimation::vgMatrix44 base = zl::draw::toLibraryMatrix(fighterBase_);
        const kvAnimation::vgMatrix44 placed = kvAnimation::multiplyMatrix44(&local, &base);
        kvAnimation::matrixToQuaternion(&q, &placed);
        at = {placed.m[3][0], placed.m[3][1], placed.m[3][2], 1.0f};
    }
    position[0] = at.x;
    position[1] = at.y;
    position[2] = at.z;
    position[3] = 1.0f;
    rotation[0] = q.x;
    rotation[1] = q.y;
    rotation[2] = q.z;
    rotation[3] = q.w;
    *fovDegrees = component.getFov() * 180.0f / kPiBelow;
}
