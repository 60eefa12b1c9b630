/*
 * Checks an animator that keeps parameters and a current state per layer, logs the calls made on
 * it, and notifies behaviours attached to a layer. Play sets the state and tells the behaviours at
 * once, while ticks deliver their updates. Names are compared through their hashes, and the log is
 * bounded and can be switched off for all animators together.
 */
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform {
namespace {

struct HashCase {
    std::string text;
    unsigned expected;
};

class StringToHashTest : public ::testing::TestWithParam<HashCase> {};

// The CRC-32 check values.
TEST_P(StringToHashTest, IsTheCrc32OfTheBytes) {
    // The cast allows comparison with the usual unsigned notation; two of the expected values have
    // the top bit set and would be negative as a 32-bit int.
    EXPECT_EQ(static_cast<unsigned>(Animator::StringToHash(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(KnownValues, StringToHashTest,
                         ::testing::Values(HashCase{"", 0u}, HashCase{"123456789", 0xCBF43926u},
                                           HashCase{"a", 0xE8B7BE43u}));

using AnimatorTest = testing::RuntimeTest;

TEST_F(AnimatorTest, LayerZeroReportsThePlayedStateOtherLayersNothing) {
    Ref<Animator> animator = GameObject::Create("Hero")->AddComponent<Animator>();
    // A full path hash of 0 stands for a layer with no state, here before any Play and below for
    // an untouched layer.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0);

    animator->Play("Base Layer.Run");
    animator->SetStateLength(2.0f);
    // One second into a state of length 2 gives a normalized time of 0.5.
    animator->Advance(1.0f);

    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Run"));
    // The short name is the part after the dot, so the state answers to "Run" as well as to its
    // full path.
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Run"));
    EXPECT_TRUE(info.IsName(Animator::StringToHash("Run")));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).fullPathHash, 0);
}

TEST_F(AnimatorTest, ParametersAndLayersAreKeptAndEveryCallIsLogged) {
    Ref<Animator> animator = GameObject::Create("Hud")->AddComponent<Animator>();
    animator->SetTrigger("Show");
    animator->SetInteger("Variant", 19);
    animator->SetBool("Open", true);
    animator->Play("Blink", 2, 0.4f);
    // Layer 7 is out of range: no state is stored for it, as the check on that layer below shows.
    animator->Play("Blink", 7, 0.1f);
    animator->SetTrigger("Show");

    EXPECT_TRUE(animator->GetTrigger("Show"));
    EXPECT_FALSE(animator->GetTrigger("Hide"));
    EXPECT_EQ(animator->GetInteger("Variant"), 19);
    EXPECT_EQ(animator->GetInteger("Missing"), 0);
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(2).shortNameHash, Animator::StringToHash("Blink"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(2).normalizedTime, 0.4f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(7).fullPathHash, 0);
    // The second SetTrigger found the trigger already set, but both calls count.
    EXPECT_EQ(animator->TriggerCount("Show"), 2);
    // Two triggers, one integer, one bool and two plays make six; the getters add nothing to the
    // log.
    ASSERT_EQ(animator->calls().size(), 6u);
    EXPECT_EQ(animator->calls()[4].layer, 7);  // a layer out of range is still logged
    animator->ResetTrigger("Show");
    EXPECT_FALSE(animator->GetTrigger("Show"));
}

TEST_F(AnimatorTest, PreparedTriggersStayUnsetAndUnloggedUntilSetBeyondTheHeldFew) {
    // Six names: more than the entries held in place, so the prepared room beyond them is used too.
    Ref<Animator> animator = GameObject::Create("Hud")->AddComponent<Animator>();
    animator->SetTrigger("Ready");
    animator->Prepare({"Ready", "Charge", "On", "Off", "Used", "Setup"});
    EXPECT_TRUE(animator->GetTrigger("Ready"));  // a set trigger keeps its value
    for (const char* name : {"Charge", "On", "Off", "Used", "Setup"})
        EXPECT_FALSE(animator->GetTrigger(name)) << name;
    // Only the first SetTrigger was logged; Prepare makes room for names without counting as a
    // call.
    EXPECT_EQ(animator->calls().size(), 1u);
    animator->SetTrigger("Setup");
    animator->SetTrigger("Used");
    EXPECT_TRUE(animator->GetTrigger("Setup"));
    EXPECT_TRUE(animator->GetTrigger("Used"));
    EXPECT_FALSE(animator->GetTrigger("Off"));
    EXPECT_EQ(animator->TriggerCount("Setup"), 1);
    EXPECT_EQ(animator->calls().size(), 3u);
}

TEST_F(AnimatorTest, TheLogKeepsOnlyTheLatestCalls) {
    Ref<Animator> animator = GameObject::Create("Hud")->AddComponent<Animator>();
    // Values run from 0 to kLogLimit + 9, so the ten oldest entries must be gone and the last one
    // must be kLogLimit + 9.
    for (std::size_t i = 0; i < Animator::kLogLimit + 10; ++i) animator->SetInteger("Step", static_cast<int>(i));
    ASSERT_EQ(animator->calls().size(), Animator::kLogLimit);
    EXPECT_EQ(animator->calls().back().value, static_cast<int>(Animator::kLogLimit + 9));
    Animator::SetLogging(false);
    animator->SetTrigger("Quiet");
    // Logging is a static switch, so it is turned back on before the check; otherwise later tests
    // would find empty logs.
    Animator::SetLogging(true);
    EXPECT_EQ(animator->TriggerCount("Quiet"), 0);
}

// Records what the animator reports so that a test can check it afterwards. The object pointer is
// non-owning and serves only for an identity comparison.
struct RecordingStateBehaviour : AnimatorStateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override {
        entered.push_back(state.shortNameHash);
        enteredLayer = layer;
        object = &animator.gameObject();
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    std::vector<int> entered;
    // Starts at -1 so that a missing call cannot be mistaken for an entry on layer 0.
    int enteredLayer = -1;
    int updates = 0;
    const GameObject* object = nullptr;
};

TEST_F(AnimatorTest, StateBehavioursAreToldOfTheirLayersStatesAndEachUpdate) {
    Ref<GameObject> object = GameObject::Create("Slot");
    Ref<Animator> animator = object->AddComponent<Animator>();
    auto base = std::make_shared<RecordingStateBehaviour>();
    auto overlay = std::make_shared<RecordingStateBehaviour>();
    animator->AddStateBehaviour(0, base);
    animator->AddStateBehaviour(1, overlay);
    animator->AddStateBehaviour(9, std::make_shared<RecordingStateBehaviour>());  // ignored
    animator->Play("Base Layer.Idle");
    animator->Play("Glow", 1, 0.0f);
    // Entry is reported by Play itself, before any tick, and once per layer: the play on layer 1
    // must not reach this behaviour.
    ASSERT_EQ(base->entered.size(), 1u);
    EXPECT_EQ(base->entered[0], Animator::StringToHash("Idle"));
    EXPECT_EQ(base->object, object.get());
    ASSERT_EQ(overlay->entered.size(), 1u);
    EXPECT_EQ(overlay->enteredLayer, 1);
    tick(2);
    EXPECT_EQ(base->updates, 2);
    EXPECT_EQ(overlay->updates, 2);
    // A disabled animator sends no updates, so the count stays at 2 after another tick.
    animator->setEnabled(false);
    tick();
    EXPECT_EQ(base->updates, 2);
}

}  // namespace
}  // namespace platform
