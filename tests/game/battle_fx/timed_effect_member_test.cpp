/*
 * Checks how members place themselves in the lists of a timed effect above them and how they turn
 * when it is triggered. A member registers on its first tick, so the tests set its fields before
 * ticking and look at the container after it. Without a container the same fields have no effect.
 */
#include "game/battle_fx/timed_effect_member.h"

#include <gtest/gtest.h>

#include "game/battle_fx/timed_effect_script.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

class TimedEffectMemberTest : public platform::testing::RuntimeTest {
protected:
    // A member two levels below its container, with a plain object between.
    Ref<TimedEffectMember> Member(const Ref<GameObject>& top) {
        const Ref<GameObject> middle = GameObject::Create("Middle");
        middle->transform().SetParent(&top->transform());
        const Ref<GameObject> leaf = GameObject::Create("Leaf");
        leaf->transform().SetParent(&middle->transform());
        return leaf->AddComponent<TimedEffectMember>();
    }
};

TEST_F(TimedEffectMemberTest, RegistersWithTheNearestContainerAbove) {
    const Ref<GameObject> top = GameObject::Create("Effect");
    const Ref<TimedEffectScript> container = top->AddComponent<TimedEffectScript>();
    const Ref<TimedEffectMember> hidden = Member(top);
    hidden->HiddenAtStart = true;
    hidden->Delay = 0.5f;
    const Ref<TimedEffectMember> visible = Member(top);
    tick();
    EXPECT_EQ(hidden->container(), container);
    // One hidden and one visible member leave one entry in each list, and only the hidden one has
    // its object switched off.
    EXPECT_EQ(container->countB(), 1);
    EXPECT_EQ(container->countA(), 1);
    EXPECT_FALSE(hidden->gameObject().activeSelf());
    EXPECT_TRUE(visible->gameObject().activeSelf());
}

TEST_F(TimedEffectMemberTest, WithoutAContainerItRegistersNothing) {
    const Ref<TimedEffectMember> member = Member(GameObject::Create("Plain"));
    member->HiddenAtStart = true;
    member->FollowTrigger = true;
    tick();
    EXPECT_FALSE(member->container());
    // The object stays on although it asked to be hidden: with no container, nothing would be
    // there to switch it on later.
    EXPECT_TRUE(member->gameObject().activeSelf());
}

TEST_F(TimedEffectMemberTest, FollowingMembersLookAtTheTriggerPoint) {
    const Ref<GameObject> top = GameObject::Create("Effect");
    const Ref<TimedEffectScript> container = top->AddComponent<TimedEffectScript>();
    // The effect moves before the member is attached, and the member keeps its place at the world
    // origin. Had it moved along to z = 5, its direction to the point (3, 0, 0) would have a
    // negative z and the check below would fail.
    top->transform().setPosition({0, 0, 5});
    const Ref<TimedEffectMember> member = Member(top);
    member->FollowTrigger = true;
    tick();
    container->Trigger({3, 0, -5});  // the point (3, 0, 0), straight to the member's right
    const platform::Vector3 forward = member->transform().forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    platform::Object::Destroy(member);
    // Destruction takes effect with the tick, so the next trigger comes after the member is gone.
    tick();
    container->Trigger({0, 0, 0});  // a destroyed member is no longer called
}

}  // namespace
