#pragma once
// The component on the battle camera: each frame it places the scene camera where the engine's battle
// camera is (engine to scene handedness), adds a small vertical shake and a pull-back of its own, and
// turns the engine's horizontal field of view into the scene camera's vertical one. While it exists
// it keeps the scene's other camera switched off.
#include "game/battle/camera_holder.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform {
class TypeRegistry;
}

class BattleCameraFollower : public platform::Behaviour {
public:
    // The object whose camera holder this follower stands in for, and the follower's own object.
    static constexpr const char* kOtherCameraName = "CharacterCamera";
    static constexpr const char* kFollowerObjectName = "BattleCamera";
    static constexpr float kShakeFrames = 15.0f;
    static constexpr float kShakeScale = 0.01f;
    static constexpr float kPullBackStep = 0.01f;
    static constexpr float kPullBackLimit = 2.0f;

    void StartShake() { shakeFrames_ = kShakeFrames; }
    void StartPullBack() { pullBackRunning_ = true; }
    void ResetPullBack() {
        pullBackRunning_ = false;
        pullBack_ = 0.0f;
    }
    // The commands of the core framework: the follower of the named object, when there is one.
    static void StartPullBackCommand();
    static void ResetPullBackCommand();

    float ShakeOffset() const { return shake_; }
    float PullBackOffset() const { return pullBack_; }
    // The vertical field of view for a horizontal one on a screen of that aspect (width / height).
    static float VerticalFieldOfView(float horizontalDegrees, float aspect);

    // One follow of the engine's camera (what Update runs).
    void Follow();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static platform::Ref<BattleCameraFollower> Find();

    platform::Ref<CameraHolder> holder_;
    float shake_ = 0.0f;
    float pullBack_ = 0.0f;
    float shakeFrames_ = 0.0f;
    bool pullBackRunning_ = false;
    float lastFieldOfView_ = 0.0f;
};
