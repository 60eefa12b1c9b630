#pragma once
// A test component of the stage set-up: it pushes the scene root away frame by frame until it arms,
// then, once triggered, switches the root's id from the first to the second and shows its target for
// a while. Times step by 0.1 a frame, not by the clock.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace platform {
class TypeRegistry;
}

// On the scene's root object: the id the switch writes.
class RootIdHolder : public platform::Behaviour {
public:
    int id = 0;
};

class RootIdSwitch : public platform::Behaviour {
public:
    static constexpr int kArmAfterFrames = 5;
    static constexpr float kRootStepZ = -10.0f;
    static constexpr float kElapsedStep = 0.1f;
    static constexpr float kShowAfter = 0.2f;
    static constexpr const char* kArmed = "RootIdSwitch: armed";
    static constexpr const char* kTriggered = "RootIdSwitch: triggered with id {0}";
    static constexpr const char* kDone = "RootIdSwitch: done";

    float delay = 2.0f;
    platform::Ref<platform::GameObject> target;

    static void RegisterTypes(platform::TypeRegistry& registry);

    // 1: ids (0, 2); 2: ids (1, 3); others change nothing.
    void SetMode(int mode);
    void Trigger();

    int get_FirstId() const { return firstId_; }
    int get_SecondId() const { return secondId_; }
    bool get_Armed() const { return armed_; }
    bool get_Triggered() const { return triggered_; }

protected:
    void Start() override;
    void Update() override;

private:
    RootIdHolder* Holder();

    int firstId_ = 0;
    int secondId_ = 2;
    float elapsed_ = 0.0f;
    bool triggered_ = false;
    bool armed_ = false;
    float frameCounter_ = 0.0f;
};
