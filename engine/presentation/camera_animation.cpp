/*
 * Poses both animated slots in their base frames, then takes the camera's pose, field of view and
 * distance from the active one. The order matters: the distance is measured along the back row of
 * the pose just set. While the camera is disabled nothing is posed and the last values stay.
 */
#include "presentation/camera_animation.h"

#include <cmath>

#include "presentation/camera_matrix.h"

namespace zl::draw {
namespace {

constexpr float kNearClipAlone = 0.1f;

}  // namespace

CameraAnimation::CameraAnimation(const CameraEnvironment* environment) : Camera(environment) {
    for (Slot& slot : slots_) {
        slot.base = getMatrix();
        slot.component = std::make_unique<external_component::CAnimationComponent>(2, 1);
    }
}

CameraAnimation::~CameraAnimation() = default;

void CameraAnimation::shiftBase(const BattleCore::Vector& offset, int slot) {
    Matrix& base = slots_[index(slot)].base;
    base[3][0] += offset.x;
    base[3][1] += offset.y;
    base[3][2] += offset.z;
    base[3][3] = 1.0f;
}

void CameraAnimation::update() {
    if (!isEnabled()) return;
    // The inactive slot is posed too, so its component is kept up to date for a later
    // setActiveSlot.
    for (Slot& slot : slots_) {
        slot.component->setWorldMatrix(toLibraryMatrix(slot.base));
        slot.component->calcPose();
        slot.component->calcSecondaryMotion(1);
    }
    Slot& slot = slots_[static_cast<size_t>(active_)];
    const external_component::CAnimationComponent& component = *slot.component;
    const kvAnimation::vgMatrix44* bones = component.getSecondaryMatrices();
    if (!bones) return;
    const int count = component.getBoneCount();

    // Without a valid camera bone the slot's base frame itself serves as the camera.
    Matrix camera = slot.base;
    if (slot.cameraBone >= 0 && slot.cameraBone < count) {
        for (size_t i = 0; i < 4; ++i)
            for (size_t j = 0; j < 4; ++j) camera[i][j] = bones[slot.cameraBone].m[i][j];
    }
    Matrix pose = camera;
    // Bone scale is stripped because the depth below and the inverse in getViewMatrix need unit
    // axes; a zero row is left alone to avoid dividing by zero.
    for (size_t row = 0; row < 3; ++row) {
        const float length = std::sqrt(pose[row][0] * pose[row][0] + pose[row][1] * pose[row][1] +
                                       pose[row][2] * pose[row][2]);
        if (length > 0.0f)
            for (size_t j = 0; j < 3; ++j) pose[row][j] /= length;
        pose[row][3] = 0.0f;
    }
    pose[3][3] = 1.0f;
    setMatrix(pose);

    kvAnimation::vgVector extra;
    if (component.sampleLayerExtra(0, 0, &extra) == external_component::CAnimationComponent::kOk)
        setFov(extra.x);

    float distance;
    if (slot.targetBone < 0 || slot.targetBone >= count) {
        // With no environment, getNearClip returns the current distance, so the distance then
        // stays unchanged.
        distance = slot.fallbackDistance > 0.0f ? slot.fallbackDistance : getNearClip();
    } else {
        const kvAnimation::vgMatrix44& target = bones[slot.targetBone];
        // Only the offset along the view axis counts: from the origin with back (0, 0, 1), a
        // target at (3, 0, -10) has depth 10. A target behind the camera comes out negative and is
        // raised to nearest.
        const float depth =
            -((target.m[3][0] - pose[3][0]) * pose[2][0] + (target.m[3][1] - pose[3][1]) * pose[2][1] +
              (target.m[3][2] - pose[3][2]) * pose[2][2]);
        const float nearest = environment() ? environment()->nearClip : kNearClipAlone;
        distance = depth < nearest ? nearest : depth;
    }
    setDistance(distance);
    slot.lastDistance = distance;
}

}  // namespace zl::draw
