#pragma once
// The camera of one battle. It smooths both fighters' positions, turns the camera parameter block's
// curves into the side camera's settings, keeps both fighters in the follow camera's spheres, plays
// camera animations of the "camerabone" rig, adds a random shake and hands the final pose to the
// host. The battle controller owns it, updates it once per engine step and forwards the event
// sequences' camera requests to it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/math_types.h"
#include "base/resource/camera_param_data_file_handle.h"
#include "presentation/anim/bone_resource_data.h"
#include "presentation/camera_component.h"
#include "presentation/camera_shake.h"

class CameraTarget;

class BattleCameraManager {
public:
    using Matrix = zl::draw::Camera::Matrix;
    static constexpr const char* kAnimationStartEvent = "evt_cameraanim_start";
    static constexpr const char* kAnimationEndEvent = "evt_cameraanim_end";
    // The animation set of both camera-animation slots.
    static constexpr const char* kAnimationSet = "cam_comp";
    // The character key whose slot curves and focus radius the battle uses.
    static constexpr int32_t kCharacterKey = 201;
    // Smoothing windows past this are taken as this (a window is an integer of the data).
    static constexpr int32_t kLargestWindow = 600;
    // Entries a history may hold beyond its window between a cut and the re-seed.
    static constexpr size_t kHistorySlack = 4;
    static constexpr float kBlendStep = 0.125f;

    // side: 1 when the local player is the second fighter, so that the camera frames from its side.
    BattleCameraManager(const std::shared_ptr<const CameraTarget>& fighter0,
                        const std::shared_ptr<const CameraTarget>& fighter1,
                        CameraParamDataResourceHandle params, vesk::BoneResourceHandle bones, bool side);
    ~BattleCameraManager();
    BattleCameraManager(const BattleCameraManager&) = delete;
    BattleCameraManager& operator=(const BattleCameraManager&) = delete;

    // The intro camera is set up: both fighters' motion lists had loaded at an update.
    bool isRunning() const { return state_ == 1; }
    // One engine step.
    void update();

    // Plays the camera animation of that name on slot (slot != 0) in the frame of fighter
    // fighterIndex (or the world's when relative). False, and nothing but the relative flag
    // changed, when a fighter is gone or the slot has no such animation; false and nothing changed
    // while the lock flag is set.
    bool startCameraAnimation(const char* name, int fighterIndex, int slot, bool relative);
    // Queues the end event and returns the camera to following the fighters.
    void endCameraAnimation();
    // Moves the base frame of animation slot `slot` (above 1: slot 0) by offset.
    void shiftCameraAnimationOrigin(int slot, const BattleCore::Vector& offset);
    // Shakes the camera below it: amount1 vertically, amount2 horizontally (event amounts).
    void startShake(uint32_t amount1, uint32_t amount2);
    // An event's amount as the shake takes it: a value that is not a number or not positive is 0.
    static uint32_t shakeAmount(float amount);
    // Empties the smoothing histories and grounds both airborne blends (a round's fight starts).
    void resetHistories();

    // Position (x, y, z, 1), rotation as a quaternion (x, y, z, w), vertical field of view in degrees.
    void getCameraOutput(float* position, float* rotation, float* fovDegrees) const;

    const CameraShake& shake() const { return shake_; }
    int primaryIndex() const { return primary_; }
    bool isAnimationActive() const { return animationActive_ != 0; }
    bool isFighterRelative() const { return fighterRelative_; }
    const Matrix& fighterBaseMatrix() const { return fighterBase_; }
    int32_t patternIndex() const { return pattern_; }
    const BattleCore::Vector& smoothedPosition(int fighter) const { return smoothed_[fighter == 1 ? 1 : 0]; }
    float airborneBlend(int fighter) const { return blend_[fighter == 1 ? 1 : 0]; }
    size_t historySize(int fighter) const { return positions_[fighter == 1 ? 1 : 0].size(); }

    // While not 0, camera-animation starts do nothing.
    int32_t lockFlag = 0;
    zl::draw::CameraComponent component{1.0f};

private:
    void setUpIntro(const CameraTarget& first, const CameraTarget& second);
    void runBattleCamera(const CameraTarget& first, const CameraTarget& second);
    // The fighter's smoothed position at horizontal distance x.
    BattleCore::Vector smooth(int i, const CameraTarget& fighter, const BattleCore::Vector& focus, float x);
    void reseed(int i, const CameraTarget& fighter, const BattleCore::Vector& focus,
                const BattleCore::Vector& next);
    void applySideParameters();
    void checkAnimationEnd();
    void finishAnimation();
    void reserveHistories();

    std::weak_ptr<const CameraTarget> fighters_[2];
    int primary_;
    int other_;
    CameraParamDataResourceHandle params_;
    vesk::BoneResourceHandle bones_;
    int32_t state_ = 0;
    std::array<std::vector<BattleCore::Vector>, 2> positions_;
    std::array<std::vector<float>, 2> heights_;
    std::array<float, 2> blend_{};
    std::array<BattleCore::Vector, 2> smoothed_{};
    int32_t animationActive_ = 0;
    int32_t speedFollow_ = 0;
    bool fighterRelative_ = false;
    Matrix fighterBase_;
    int32_t pattern_ = -1;
    CameraShake shake_;
};
