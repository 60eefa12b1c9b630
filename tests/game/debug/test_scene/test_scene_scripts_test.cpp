// The test scenes' scripts: the formation laid out once however often it runs, the particle attractor's
// pull and pause, and the arrow-key machine's three states.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/debug/test_scene/test_scene_names.h"
#include "game/debug/test_scene/test_scene_scripts.h"
#include "game/ui/ui_types.h"
#include "platform/anim/anim_types.h"
#include "platform/anim/particle_system.h"
#include "platform/core/type_registry.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/math/vector3_slerp.h"
#include "platform/ui/immediate_gui.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::InputInjection;
using platform::Ref;
using platform::Vector3;
namespace names = test_scene_names;

// Input and the immediate GUI keep static state, so both are reset before and after a test; a key
// left down would otherwise reach the next one.
class TestSceneScriptsTest : public platform::testing::RuntimeTest {
protected:
    TestSceneScriptsTest() {
        // The crowd is copied through the type registry.
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        platform::RegisterAnimTypes(registry);
        RegisterTestSceneTypes(registry);
        platform::Input::Reset();
        platform::ImmediateGui::Reset();
    }
    ~TestSceneScriptsTest() override {
        platform::Input::Reset();
        platform::ImmediateGui::Reset();
    }
};

TEST_F(TestSceneScriptsTest, TheFormationLaidOutTwiceLeavesOneFormation) {
    const Ref<GameObject> prefab = GameObject::Create("Walker");
    // The prefab stands at z 1 rather than at the origin, so the test can tell an offset added to
    // its local position from one that replaces it.
    prefab->transform().setLocalPosition(Vector3(0, 0, 1));
    prefab->AddComponent<platform::Animator>();
    const Ref<FormationSpawner> spawner = GameObject::Create("Crowd")->AddComponent<FormationSpawner>();
    spawner->prefab = prefab;
    // The first layout comes from this tick and the second from the explicit call below. The
    // children are counted after one more tick, when only the second set may be left: 18 and not
    // 36.
    tick();
    spawner->Layout();
    tick();
    EXPECT_EQ(spawner->transform().childCount(), 18) << "the first layout's copies are gone";
    ASSERT_EQ(spawner->get_Spawned().size(), 18u);
    // A set drops equal pairs, so its final size shows whether two copies share a place.
    std::set<std::pair<float, float>> places;
    for (std::size_t i = 0; i < 18; ++i) {
        const Ref<GameObject>& copy = spawner->get_Spawned()[i];
        const Vector3 at = copy->transform().localPosition();
        const auto [column, row] = FormationSpawner::kFormation[i];
        // Columns are 2.8 apart on x and rows 1.6 apart on z, so column 1, row 1 would be x 2.8
        // and z 2.6.
        EXPECT_FLOAT_EQ(at.x, 2.8f * static_cast<float>(column)) << i;
        EXPECT_FLOAT_EQ(at.z, 1.0f + 1.6f * static_cast<float>(row)) << i << ": moved from the local position";
        places.insert({at.x, at.z});
        const auto info = copy->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0);
        // The time offsets keep the copies from walking in step: an offset of 0 starts at 1.0, and
        // an offset of 2 at 0.6.
        EXPECT_FLOAT_EQ(info.normalizedTime, 1.0f - 0.2f * static_cast<float>(FormationSpawner::kTimeOffsets[i])) << i;
    }
    EXPECT_EQ(places.size(), 18u) << "no two copies stand on one place";
}

TEST_F(TestSceneScriptsTest, TheAttractorPullsPlayingParticlesAndLeavesPausedOnesAlone) {
    const Ref<GameObject> object = GameObject::Create("Sparks");
    const Ref<platform::ParticleSystem> particles = object->AddComponent<platform::ParticleSystem>();
    const Ref<ParticleAttractor> attractor = object->AddComponent<ParticleAttractor>();
    attractor->particles = particles;
    attractor->target = &GameObject::Create("Goal")->transform();
    attractor->target->setPosition(Vector3(0, 4, 0));
    attractor->attractionSpeed = 2.0f;
    particles->Play();
    // The first particle is as far from the origin as the goal, 4 units, so only its direction has
    // to change. The second sits on the origin and has no direction to turn.
    const std::vector<platform::Particle> start = {{Vector3(4, 0, 0), {}, 5, 5, 1}, {Vector3(0, 0, 0), {}, 5, 5, 2}};
    particles->SetParticles(start, 2);
    particles->Pause();
    attractor->Attract(0.25f);
    std::vector<platform::Particle> read(2);
    ASSERT_EQ(particles->GetParticles(read), 2);
    EXPECT_EQ(read[0].position, Vector3(4, 0, 0)) << "paused: nothing moves";

    particles->Play();
    particles->SetParticles(start, 2);
    attractor->Attract(0.25f);  // half way: a quarter turn's half, the length kept at 4
    ASSERT_EQ(particles->GetParticles(read), 2);
    // The blend factor is speed times time, 2 * 0.25 = 0.5. Halfway between the x and y axes is 45
    // degrees, so both coordinates are 4 * sqrt(0.5), about 2.83. A straight blend would give (2,
    // 2, 0) instead.
    const float half = 4.0f * std::sqrt(0.5f);
    EXPECT_NEAR(read[0].position.x, half, 1e-4f);
    EXPECT_NEAR(read[0].position.y, half, 1e-4f);
    EXPECT_NEAR(read[1].position.y, 2.0f, 1e-4f) << "from the origin the pull is a straight line";
    // The factor is now 2 * 1 = 2, which counts as 1, so the particle stops at the goal instead of
    // passing it.
    attractor->Attract(1.0f);
    particles->GetParticles(read);
    EXPECT_NEAR((read[0].position - Vector3(0, 4, 0)).magnitude(), 0.0f, 1e-4f) << "a step of 1 or more arrives";
}

// The cases cover the ordinary turn and the inputs where a spherical blend has no usable angle:
// parallel vectors and a zero vector, both of which come down to a plain linear blend.
TEST(Vector3SlerpTest, TurnsTheDirectionAndBlendsTheLength) {
    struct Case {
        Vector3 a, b;
        float t;
        Vector3 expected;
    };
    const float r = std::sqrt(0.5f);
    const Case cases[] = {
        {Vector3(1, 0, 0), Vector3(0, 3, 0), 0.5f, Vector3(2 * r, 2 * r, 0)},  // length 1 -> 3 at half: 2
        {Vector3(1, 0, 0), Vector3(4, 0, 0), 0.5f, Vector3(2.5f, 0, 0)},      // parallel: only the length
        {Vector3(1, 0, 0), Vector3(0, 1, 0), -1.0f, Vector3(1, 0, 0)},        // t clamped
        {Vector3(0, 0, 0), Vector3(0, 0, 2), 0.25f, Vector3(0, 0, 0.5f)},     // from zero: a straight line
    };
    for (const Case& c : cases) {
        const Vector3 at = platform::Vector3Slerp(c.a, c.b, c.t);
        EXPECT_NEAR((at - c.expected).magnitude(), 0.0f, 1e-5f) << c.t;
    }
    // Opposite vectors do not fix a plane to turn in. Only the kept length and the zero x are
    // checked, so the implementation may pick any axis at right angles to them.
    const Vector3 opposite = platform::Vector3Slerp(Vector3(2, 0, 0), Vector3(-2, 0, 0), 0.5f);
    EXPECT_NEAR(opposite.magnitude(), 2.0f, 1e-5f) << "opposite ends turn about a square axis";
    EXPECT_NEAR(opposite.x, 0.0f, 1e-5f);
}

TEST(ParticleAttractorBezierTest, TheQuadraticBezierPoint) {
    struct Case {
        float t;
        Vector3 point;
    };
    // The point is (1-t)^2 * p0 + 2(1-t)t * p1 + t^2 * p2. At t = 0.25 the weights of p1 and p2
    // are 0.375 and 0.0625, so x is 0.75 + 0.25 = 1 and y is 1.5. The curve starts at p0 and ends
    // at p2, but only leans toward p1.
    const Vector3 p0(0, 0, 0), p1(2, 4, 0), p2(4, 0, 0);
    for (const Case& c : {Case{0, p0}, Case{1, p2}, Case{0.5f, Vector3(2, 2, 0)}, Case{0.25f, Vector3(1, 1.5f, 0)}}) {
        const Vector3 at = ParticleAttractor::QuadraticBezier(p0, p1, p2, c.t);
        EXPECT_NEAR((at - c.point).magnitude(), 0.0f, 1e-5f) << c.t;
    }
}

class ArrowKeyAnimatorTestTest : public TestSceneScriptsTest {
protected:
    ArrowKeyAnimatorTestTest() {
        const Ref<GameObject> object = GameObject::Create("Walker");
        animator = object->AddComponent<platform::Animator>();
        // Idle plays before the script is added and ticked, so its first update finds the animator
        // in a known state.
        animator->Play(names::kIdleState);
        test = object->AddComponent<ArrowKeyAnimatorTest>();
        tick();
    }
    // The controller's transitions, which the stand-in animator does not run: the flag plays its state.
    void Frame() {
        // The script runs first and sets the flags, and the matching state is played afterwards,
        // so the script meets that animator state only in the next frame. Right wins if both flags
        // are set, and idle plays when neither is.
        tick();
        const char* playing = animator->GetBool(names::kRightParameter)  ? names::kRightState
                              : animator->GetBool(names::kLeftParameter) ? names::kLeftState
                                                                          : names::kIdleState;
        animator->Play(playing);
    }
    Ref<platform::Animator> animator;
    Ref<ArrowKeyAnimatorTest> test;
};

TEST_F(ArrowKeyAnimatorTestTest, RightAndLeftHeldFromIdleEnterTheRightStateAndLeftFollowsOnRelease) {
    EXPECT_EQ(test->CurrentStateName(), names::kIdleState);
    InputInjection::KeyDown(names::kRightArrowName);
    // Both keys go down before the same frame, so the order of the script's own tests decides, not
    // the order of the presses. One key is given by name and the other by its code written as
    // text.
    InputInjection::KeyDown(std::to_string(names::kLeftArrowCode));
    Frame();
    EXPECT_EQ(test->CurrentStateName(), names::kRightState) << "right is tested first";
    EXPECT_TRUE(animator->GetBool(names::kRightParameter));
    EXPECT_TRUE(animator->applyRootMotion());
    InputInjection::KeyUp(names::kRightArrowName);
    // Leaving a state takes a whole frame of its own. The held left key is not acted on until the
    // next one, so going from right to left passes through idle.
    Frame();
    EXPECT_EQ(test->CurrentStateName(), names::kIdleState) << "released: back to idle";
    EXPECT_FALSE(animator->GetBool(names::kRightParameter));
    EXPECT_FALSE(animator->applyRootMotion());
    Frame();
    EXPECT_EQ(test->CurrentStateName(), names::kLeftState) << "left still held: entered on a later update";
    EXPECT_TRUE(animator->GetBool(names::kLeftParameter));
    InputInjection::KeyUp(std::to_string(names::kLeftArrowCode));
    Frame();
    EXPECT_EQ(test->CurrentStateName(), names::kIdleState);
}

TEST_F(ArrowKeyAnimatorTestTest, TheGuiShowsTheHeadingAndTheCurrentStateInItsFontSize) {
    InputInjection::KeyDown(std::to_string(names::kLeftArrowCode));
    Frame();
    // The label already names the left state in the tick that entered it, since Frame plays the
    // state on the animator only after that tick has drawn the GUI.
    const auto labels = platform::ImmediateGui::LastPass(platform::GuiCommand::Kind::Label);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, names::kHeading);
    EXPECT_EQ(labels[1].text, names::kLeftState);
    EXPECT_EQ(labels[1].fontSize, names::kLabelFontSize);
    EXPECT_EQ(platform::ImmediateGui::LastPass(platform::GuiCommand::Kind::Space).size(), 1u);
}

}  // namespace
