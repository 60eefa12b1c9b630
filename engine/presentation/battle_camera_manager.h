#pragma once
// The camera of one battle, as the round flow drives it. This holder keeps what the flow reads and
// switches: readiness, the lock flag, the camera component's view matrix and mode, the follow
// offsets, and the camera-animation end event. It frames both fighters from the side at a fixed
// distance; the tuned follow, smoothing, animation and shake behaviour replace it later behind the
// same operations.
#include <array>
#include <cstdint>
#include <memory>

#include "base/math_types.h"
#include "base/resource/camera_param_data_file_handle.h"
#include "presentation/anim/bone_resource_data.h"
#include "presentation/camera_shake.h"

class CameraTarget;

namespace zl::draw {

// The camera's output: a view matrix (sixteen floats, row by row) and the mode the battle asked for.
struct CameraComponent {
    // Restarts the component in a mode with a transition time in milliseconds.
    void requestMode(int32_t newMode, float transitionMilliseconds) {
        mode = newMode;
        transitionMs = transitionMilliseconds;
    }

    std::array<float, 16> viewMatrix{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                                     0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    int32_t mode = 0;
    float transitionMs = 0.0f;
};

}  // namespace zl::draw

class BattleCameraManager {
public:
    static constexpr const char* kAnimationEndEvent = "evt_cameraanim_end";
    static constexpr size_t kParamBlockSize = 2640;
    // The side camera's default vertical field of view, in degrees.
    static constexpr float kDefaultFieldOfView = 36.0f;
    // Where the camera stands relative to the midpoint of the fighters.
    static constexpr float kHeight = 1.0f;
    static constexpr float kDistance = 3.0f;

    // mirrored: the local player is side 1, so the camera looks from the other side.
    BattleCameraManager(const std::shared_ptr<const CameraTarget>& fighter0,
                        const std::shared_ptr<const CameraTarget>& fighter1,
                        CameraParamDataResourceHandle params, vesk::BoneResourceHandle bones, bool mirrored);
    ~BattleCameraManager();
    BattleCameraManager(const BattleCameraManager&) = delete;
    BattleCameraManager& operator=(const BattleCameraManager&) = delete;

    // Running: both fighters were there at an update.
    bool isReady() const { return state_ == 1; }
    // One engine step.
    void update();

    // Position (x, y, z, 1), rotation as a quaternion (x, y, z, w), vertical field of view in degrees.
    void getCameraData(float* position, float* rotation, float* fieldOfView) const;
    // Nothing plays yet: no animation of any name exists, so none starts. Answers 0.
    int playCameraAnimation(const char* name, int a, int b, int c);
    // Shakes the camera below it: amount1 vertically, amount2 horizontally (event amounts).
    void startShake(uint32_t amount1, uint32_t amount2);
    // An event's amount as the shake takes it: a value that is not a number or not positive is 0.
    static uint32_t shakeAmount(float amount);
    const CameraShake& shake() const { return shake_; }
    // Queues the end event and returns the camera to following the fighters.
    void endCameraAnimation();
    // Drops queued camera animations.
    void resetAnimations();
    // Side 0 or 1; any other side counts as 0.
    void addFollowOffset(int side, const BattleCore::Vector& offset);

    const BattleCore::Vector& followOffset(int side) const { return followOffsets_[side == 1 ? 1 : 0]; }
    bool isMirrored() const { return mirrored_; }

    // While not 0, camera-animation requests do nothing.
    int32_t lockFlag = 0;
    zl::draw::CameraComponent component;

private:
    std::weak_ptr<const CameraTarget> fighters_[2];
    CameraParamDataResourceHandle params_;
    vesk::BoneResourceHandle bones_;
    bool mirrored_;
    int32_t state_ = 0;
    BattleCore::Vector position_{0.0f, kHeight, -kDistance, 1.0f};
    std::array<BattleCore::Vector, 2> followOffsets_{};
    CameraShake shake_;
};
