#pragma once
// Three components of the test scenes: a crowd laid out in a fixed formation with staggered animations,
// a particle attractor that pulls a playing system's particles toward a target, and an arrow-key test
// that walks a character's animator through idle, left and right.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/framework/animator_state.h"
#include "game/framework/animator_state_machine.h"
#include "game/framework/base_behaviour.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {
class TypeRegistry;
}

void RegisterTestSceneTypes(platform::TypeRegistry& registry);

class FormationSpawner : public BaseBehaviour {
public:
    static constexpr std::size_t kSize = 18;
    // (column step along X, row step along Z), and each copy's animation offset.
    static const std::array<std::pair<int, int>, kSize> kFormation;
    static const std::array<int, kSize> kTimeOffsets;

    platform::Ref<platform::GameObject> prefab;
    platform::Vector2 spacing{2.8f, 1.6f};

    // Replaces what an earlier layout spawned.
    void Layout();
    const std::vector<platform::Ref<platform::GameObject>>& get_Spawned() const { return spawned_; }

protected:
    void Start() override { Layout(); }

private:
    std::vector<platform::Ref<platform::GameObject>> spawned_;
};

class ParticleAttractor : public BaseBehaviour {
public:
    platform::Ref<platform::ParticleSystem> particles;
    platform::Ref<platform::Transform> target;
    float attractionSpeed = 1.0f;

    static platform::Vector3 QuadraticBezier(const platform::Vector3& p0, const platform::Vector3& p1,
                                             const platform::Vector3& p2, float t);
    // One frame's pull by `deltaTime`.
    void Attract(float deltaTime);

protected:
    void Update() override;

private:
    std::vector<platform::Particle> buffer_;
};

class ArrowKeyAnimatorTest;
using ArrowKeyMachine = AnimatorStateMachine<ArrowKeyAnimatorTest*>;

// A state of the arrow-key test, built with its state name.
class ArrowKeyState : public AnimatorState<ArrowKeyAnimatorTest*> {
public:
    explicit ArrowKeyState(const char* stateName)
        : AnimatorState<ArrowKeyAnimatorTest*>(std::string_view(stateName)), name_(stateName) {}
    const char* get_Name() const { return name_; }

private:
    const char* name_;
};

class ArrowKeyIdleState : public ArrowKeyState {
public:
    ArrowKeyIdleState();
    void CheckTransitions() override;
};

// A walking state: its animator flag and root motion are on while it is current.
class ArrowKeyWalkState : public ArrowKeyState {
public:
    ArrowKeyWalkState(const char* stateName, const char* parameter, int keyCode, const char* keyName);
    void Enter() override;
    void Exit() override;
    void CheckTransitions() override;
    int get_ParameterHash() const { return parameterHash_; }

private:
    std::string parameter_;
    int parameterHash_;
    int keyCode_;
    const char* keyName_;
};

class ArrowKeyLeftState : public ArrowKeyWalkState {
public:
    ArrowKeyLeftState();
};

class ArrowKeyRightState : public ArrowKeyWalkState {
public:
    ArrowKeyRightState();
};

class ArrowKeyAnimatorTest : public BaseBehaviour {
public:
    // Held by key code or by name.
    static bool KeyHeld(int keyCode, const char* keyName);

    ArrowKeyMachine* get_Machine() const { return machine_.get(); }
    platform::Animator* get_Animator() const { return animator_.get(); }
    std::string CurrentStateName() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStateChanged();
    void OnGUI();

    platform::Ref<platform::Animator> animator_;
    std::unique_ptr<ArrowKeyMachine> machine_;
    int guiId_ = -1;
};
