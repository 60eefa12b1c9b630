#include "presentation/battle_camera_manager.h"

#include <cmath>
#include <limits>

#include "base/chronometer.h"
#include "base/sys/random_instances.h"
#include "presentation/battle_camera_param.h"
#include "presentation/camera_target.h"
#include "presentation/event_queue.h"

namespace {

constexpr float kTurn = 6.2831855f;
// One unit below the nearest float to pi: the output conversion divides by it.
constexpr float kPiBelow = 3.1415925f;

}  // namespace

BattleCameraManager::BattleCameraManager(const std::shared_ptr<const CameraTarget>& fighter0,
                                         const std::shared_ptr<const CameraTarget>& fighter1,
                                         CameraParamDataResourceHandle params, vesk::BoneResourceHandle bones,
                                         bool mirrored)
    : fighters_{fighter0, fighter1},
      params_(std::move(params)),
      bones_(std::move(bones)),
      mirrored_(mirrored) {
    for (BattleCore::Vector& offset : followOffsets_) offset = {0.0f, 0.0f, 0.0f, 1.0f};
    // Each battle starts from the defaults.
    BattleCameraParam::instance().setDefaults();
}

BattleCameraManager::~BattleCameraManager() = default;

void BattleCameraManager::update() {
    const std::shared_ptr<const CameraTarget> first = fighters_[0].lock();
    const std::shared_ptr<const CameraTarget> second = fighters_[1].lock();
    if (!first || !second) return;
    if (state_ == 0 && params_ && params_.getStatus() == vesk::ResourceData::kLoaded)
        BattleCameraParam::instance().load(params_->getData(), params_->getSize());
    state_ = 1;
    const BattleCore::Vector a = first->getPosition();
    const BattleCore::Vector b = second->getPosition();
    const float side = mirrored_ ? kDistance : -kDistance;
    position_ = {(a.x + b.x) * 0.5f, kHeight, (a.z + b.z) * 0.5f + side, 1.0f};
    const ChronometerManager* clocks = ChronometerManager::getInstance();
    shake_.step(clocks ? clocks->getSpeed(2) : 1.0f, engineRandom);
}

void BattleCameraManager::getCameraData(float* position, float* rotation, float* fieldOfView) const {
    if (!position || !rotation || !fieldOfView) return;
    const BattleCore::Vector& shaken = shake_.translation();
    position[0] = position_.x + shaken.x;
    position[1] = position_.y + shaken.y;
    position[2] = position_.z + shaken.z;
    position[3] = 1.0f;
    // Looking along +z, or along -z (half a turn about y) from the mirrored side.
    rotation[0] = 0.0f;
    rotation[1] = mirrored_ ? 1.0f : 0.0f;
    rotation[2] = 0.0f;
    rotation[3] = mirrored_ ? 0.0f : 1.0f;
    const float radians = BattleCameraParam::instance().sideFieldOfView() / 360.0f * kTurn;
    *fieldOfView = radians * 180.0f / kPiBelow;
}

int BattleCameraManager::playCameraAnimation(const char* /*name*/, int, int, int) {
    return 0;
}

void BattleCameraManager::startShake(uint32_t amount1, uint32_t amount2) {
    shake_.start(amount1, amount2);
}

uint32_t BattleCameraManager::shakeAmount(float amount) {
    if (!(amount > 0.0f)) return 0;
    if (amount >= static_cast<float>(std::numeric_limits<uint32_t>::max()))
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(amount);
}

void BattleCameraManager::endCameraAnimation() {
    EventQueue::post(kAnimationEndEvent, 0);
    component.requestMode(0, 0.0f);
}

void BattleCameraManager::resetAnimations() {}

void BattleCameraManager::addFollowOffset(int side, const BattleCore::Vector& offset) {
    BattleCore::Vector& target = followOffsets_[side == 1 ? 1 : 0];
    target.x += offset.x;
    target.y += offset.y;
    target.z += offset.z;
}
