/*
 * Holds three independent test scripts and their type registration. One spawns copies of a prefab
 * in a formation, one pulls live particles toward a point, and one walks an animated character
 * with the arrow keys. The last runs a state machine in which the active state polls the keys and
 * requests the next state, while the component updates the machine and shows the current state's
 * name.
 */
#include "game/debug/test_scene/test_scene_scripts.h"

#include <string>

#include "game/debug/test_scene/test_scene_names.h"
#include "game/framework/debug_log.h"
#include "platform/anim/animator_state_info.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"
#include "platform/math/vector3_slerp.h"
#include "platform/input/input.h"
#include "platform/ui/immediate_gui.h"

namespace names = test_scene_names;

// Column and row of each copy, in units of spacing: three rows of five and a last row of three.
// Entry i belongs to entry i of kTimeOffsets, so both tables must be reordered together.
const std::array<std::pair<int, int>, FormationSpawner::kSize> FormationSpawner::kFormation = {{
    {0, 0},  {-1, 0}, {1, 0},  {-2, 0}, {2, 0},  {0, 1},  {-1, 1}, {1, 1},  {-2, 1},
    {2, 1},  {0, 2},  {-1, 2}, {1, 2},  {-2, 2}, {2, 2},  {-1, 3}, {0, 3},  {1, 3},
}};
// Start phases in fifths of an animation cycle. Each row begins one step later than the row
// before, so copies within a row and directly behind one another are out of step.
const std::array<int, FormationSpawner::kSize> FormationSpawner::kTimeOffsets = {
    0, 1, 2, 3, 4, 1, 2, 3, 4, 0, 2, 3, 4, 0, 1, 3, 4, 0,
};

// Can be called again: the earlier copies are destroyed first, and without a prefab the formation
// simply stays empty.
void FormationSpawner::Layout() {
    for (const platform::Ref<platform::GameObject>& object : spawned_)
        if (object) platform::Object::Destroy(object);
    spawned_.clear();
    if (!prefab) return;
    for (std::size_t i = 0; i < kSize; ++i) {
        const platform::Ref<platform::GameObject> copy = platform::Object::Instantiate(prefab, &transform(), false);
        if (!copy) continue;
        const auto [column, row] = kFormation[i];
        platform::Transform& placed = copy->transform();
        // The offset is added to the prefab's own local position. spacing.y runs along z, so with
        // spacing (1, 1.5) the entry {-2, 1} moves by (-2, 0, 1.5).
        placed.setLocalPosition(placed.localPosition() +
                                platform::Vector3(spacing.x * static_cast<float>(column), 0.0f,
                                                  spacing.y * static_cast<float>(row)));
        if (const platform::Ref<platform::Animator> animator = copy->GetComponent<platform::Animator>()) {
            // Restarts the state the animator is already in, only at another normalised time:
            // offset 0 gives 1.0, 1 gives 0.8 and 4 gives 0.2.
            const int state = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
            animator->Play(state, 0, 1.0f - 0.2f * static_cast<float>(kTimeOffsets[i]));
        }
        spawned_.push_back(copy);
    }
}

platform::Vector3 ParticleAttractor::QuadraticBezier(const platform::Vector3& p0, const platform::Vector3& p1,
                                                     const platform::Vector3& p2, float t) {
    // The three weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25. The curve starts at
    // p0 and ends at p2, while p1 only bends it.
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * t * u) + p2 * (t * t);
}

void ParticleAttractor::Update() {
    Attract(platform::Time::deltaTime());
}

void ParticleAttractor::Attract(float deltaTime) {
    if (!particles || !particles->isPlaying()) return;
    const int count = particles->particleCount();
    // The buffer only grows, so a steady particle count allocates nothing. It may be longer than
    // the live count, which is why the loop and SetParticles use live.
    if (buffer_.size() < static_cast<std::size_t>(count)) buffer_.resize(static_cast<std::size_t>(count));
    const int live = particles->GetParticles(buffer_);
    const platform::Vector3 goal = target ? target->position() : transform().position();
    // A blend share rather than a distance: a speed of 2 at 0.02 seconds gives 0.04 of the
    // remaining way, so particles slow down as they near the goal.
    const float step = deltaTime * attractionSpeed;
    for (int i = 0; i < live; ++i) {
        platform::Particle& particle = buffer_[static_cast<std::size_t>(i)];
        particle.position = platform::Vector3Slerp(particle.position, goal, step);
    }
    particles->SetParticles(buffer_, live);
}

ArrowKeyIdleState::ArrowKeyIdleState() : ArrowKeyState(names::kIdleState) {}

void ArrowKeyIdleState::CheckTransitions() {
    // Right is tested first and wins when both keys are held.
    if (ArrowKeyAnimatorTest::KeyHeld(names::kRightArrowCode, names::kRightArrowName)) {
        machine().ChangeState<ArrowKeyRightState>();
    } else if (ArrowKeyAnimatorTest::KeyHeld(names::kLeftArrowCode, names::kLeftArrowName)) {
        machine().ChangeState<ArrowKeyLeftState>();
    }
}

ArrowKeyWalkState::ArrowKeyWalkState(const char* stateName, const char* parameter, int keyCode, const char* keyName)
    : ArrowKeyState(stateName),
      parameter_(parameter),
      parameterHash_(platform::Animator::StringToHash(parameter)),
      keyCode_(keyCode),
      keyName_(keyName) {}

// Root motion is on only while walking, so the walk clip itself moves the object. Exit must undo
// both settings, or the character would keep walking in Idle.
void ArrowKeyWalkState::Enter() {
    platform::Animator& animator = machine().get_Animator();
    animator.SetBool(parameter_, true);
    animator.setApplyRootMotion(true);
}

void ArrowKeyWalkState::Exit() {
    platform::Animator& animator = machine().get_Animator();
    animator.SetBool(parameter_, false);
    animator.setApplyRootMotion(false);
}

// Leaving a walk always leads to Idle, so turning from left to right passes through it.
void ArrowKeyWalkState::CheckTransitions() {
    if (!ArrowKeyAnimatorTest::KeyHeld(keyCode_, keyName_)) machine().ChangeState<ArrowKeyIdleState>();
}

ArrowKeyLeftState::ArrowKeyLeftState()
    : ArrowKeyWalkState(names::kLeftState, names::kLeftParameter, names::kLeftArrowCode, names::kLeftArrowName) {}

ArrowKeyRightState::ArrowKeyRightState()
    : ArrowKeyWalkState(names::kRightState, names::kRightParameter, names::kRightArrowCode, names::kRightArrowName) {}

// Accepts the key under either spelling, for example "275" or "RightArrow".
bool ArrowKeyAnimatorTest::KeyHeld(int keyCode, const char* keyName) {
    return platform::Input::GetKey(std::to_string(keyCode)) || platform::Input::GetKey(keyName);
}

void ArrowKeyAnimatorTest::Start() {
    animator_ = GetComponent<platform::Animator>();
    // Without an animator machine_ stays null, and the methods that use it test for that.
    if (!animator_) return;
    machine_ = std::make_unique<ArrowKeyMachine>(*animator_, this, std::make_unique<ArrowKeyIdleState>());
    // The walk states must be added before the first Update, since Idle switches to them by type.
    machine_->AddState(std::make_unique<ArrowKeyLeftState>());
    machine_->AddState(std::make_unique<ArrowKeyRightState>());
    machine_->add_StateChanged({this, &ArrowKeyAnimatorTest::OnStateChanged});
    guiId_ = platform::ImmediateGui::Request([this] { OnGUI(); });
}

void ArrowKeyAnimatorTest::OnDestroy() {
    if (guiId_ >= 0) platform::ImmediateGui::Cancel(guiId_);
    // Reset so that a second call does not cancel the same request again.
    guiId_ = -1;
    // Must name the same object and method as the subscription in Start to match it.
    if (machine_) machine_->remove_StateChanged({this, &ArrowKeyAnimatorTest::OnStateChanged});
    BaseBehaviour::OnDestroy();
}

void ArrowKeyAnimatorTest::Update() {
    if (machine_) machine_->Update(platform::Time::deltaTime());
}

std::string ArrowKeyAnimatorTest::CurrentStateName() const {
    if (!machine_) return std::string();
    // The machine returns its general state type, so the name is reached by a cast; any other kind
    // of state gives an empty string.
    const auto* state = dynamic_cast<const ArrowKeyState*>(&machine_->get_CurrentState());
    return state ? state->get_Name() : std::string();
}

void ArrowKeyAnimatorTest::OnStateChanged() {
    DebugLog::Log(names::kStateChangedFormat, CurrentStateName());
}

void ArrowKeyAnimatorTest::OnGUI() {
    using platform::GUILayout;
    platform::GUI::skin().label.fontSize = names::kLabelFontSize;
    GUILayout::Label(names::kHeading);
    GUILayout::Space(names::kHeadingSpace);
    GUILayout::Label(CurrentStateName());
}

// The field names are plain strings, so renaming a member does not change the name it is
// registered under.
void RegisterTestSceneTypes(platform::TypeRegistry& registry) {
    registry.add<FormationSpawner>("FormationSpawner")
        .base<BaseBehaviour>()
        .field("prefab", &FormationSpawner::prefab)
        .field("spacing", &FormationSpawner::spacing);
    registry.add<ParticleAttractor>("ParticleAttractor")
        .base<BaseBehaviour>()
        .field("particles", &ParticleAttractor::particles)
        .field("target", &ParticleAttractor::target)
        .field("attractionSpeed", &ParticleAttractor::attractionSpeed);
    registry.add<ArrowKeyAnimatorTest>("ArrowKeyAnimatorTest").base<BaseBehaviour>();
}
