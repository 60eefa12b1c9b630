#include "game/framework/step_sequence_component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using ::testing::ElementsAre;

class StepSequenceComponentTest : public platform::testing::RuntimeTest {};

TEST_F(StepSequenceComponentTest, DefaultsAreTenTwoThreeAndBuildAtStart) {
    const auto component = platform::GameObject::Create("steps")->AddComponent<StepSequenceComponent>();
    EXPECT_EQ(component->FirstValue, 10.0f);
    EXPECT_EQ(component->SecondValue, 2.0f);
    EXPECT_EQ(component->ThirdValue, 3.0f);
    EXPECT_TRUE(component->BuildAtStart);
}

// With the flag the sequence is there in the frame of Start, without it one frame later; the scale is
// the one of Start either way.
TEST_F(StepSequenceComponentTest, BuildsInItsStartFrameOrAFrameLaterAfterRecordingTheScale) {
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "at start" : "from a coroutine");
        const auto object = platform::GameObject::Create("steps");
        object->transform().setLocalScale({2.0f, 3.0f, 4.0f});
        const auto component = object->AddComponent<StepSequenceComponent>();
        component->BuildAtStart = atStart;
        tick();
        object->transform().setLocalScale({9.0f, 9.0f, 9.0f});
        EXPECT_EQ(component->get_Sequence() != nullptr, atStart);
        tick();
        ASSERT_NE(component->get_Sequence(), nullptr);
        EXPECT_EQ(component->get_StartScale().x, 2.0f);
        EXPECT_EQ(component->get_StartScale().y, 3.0f);
        EXPECT_EQ(component->get_StartScale().z, 4.0f);
        platform::Object::DestroyImmediate(object);
    }
}

// The steps last a second each, one after another, and their completion handlers run in order.
TEST_F(StepSequenceComponentTest, TheNamedStepsCompleteOneSecondApartInOrder) {
    const auto component = platform::GameObject::Create("steps")->AddComponent<StepSequenceComponent>();
    tick(3);  // 0.75 s
    EXPECT_TRUE(component->get_Completed().empty());
    tick(6);  // 2.25 s
    EXPECT_THAT(component->get_Completed(), ElementsAre("First", "Second"));
    tick(8);
    EXPECT_THAT(component->get_Completed(), ElementsAre("First", "Second", "Third"));
}

}  // namespace
