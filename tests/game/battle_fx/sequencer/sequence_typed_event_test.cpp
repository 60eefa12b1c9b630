// A script tween resolving its member by name, writable members only.
#include "game/battle_fx/sequencer/sequence_typed_event.h"

#include <gtest/gtest.h>

#include "game/framework/reflection_util.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Ref;

// A game script with a field and a property of one name, and a property of its own.
class Glider : public platform::Behaviour {
public:
    // Written through the registered field, whereas the property of the same name stores into
    // speedThroughProperty. Whichever of the two changes tells which way the binder took.
    float speed = 0.0f;
    float speedThroughProperty = 0.0f;
    // Registered as a property and not as a field, so it can be reached one way only.
    float pace = 0.0f;
};

// A script whose instance member is not sequence-writable, with a static field.
class Kite : public platform::Behaviour {
public:
    // Registered as a field but not passed to SequenceWritable::Allow.
    float lift = 0.0f;
    // One value shared by the whole program, so a test that uses it has to set it first.
    static inline float gusts = 0.0f;
};

// An unrelated type under the plain name, which the qualified game name must win over.
class OtherGlider : public platform::Behaviour {};

// Marks a member as a public instance property, in contrast to the fields registered beside it.
constexpr platform::MemberFlags kPublicProperty =
    platform::kInstance | platform::kPublic | ReflectionUtil::kProperty;

class MemberBinderTest : public platform::testing::RuntimeTest {
protected:
    MemberBinderTest() {
        auto& registry = platform::TypeRegistry::instance();
        auto glider = registry.add<Glider>("Glider, Game");
        // The list holds member names separated by spaces. Being registered with the type is not
        // enough for a binder to write a member; it must be named here too.
        SequenceWritable::Allow(glider, "speed pace");
        // The property called speed is registered before the field of that name, so the field does
        // not win merely by coming first.
        glider.base<platform::Behaviour>()
            .property<float>(
                "speed", [](const Glider& g) { return g.speedThroughProperty; },
                [](Glider& g, float v) { g.speedThroughProperty = v; }, kPublicProperty)
            .field("speed", &Glider::speed)
            .property<float>(
                "pace", [](const Glider& g) { return g.pace; }, [](Glider& g, float v) { g.pace = v; },
                kPublicProperty);
        registry.add<OtherGlider>("Glider").base<platform::Behaviour>();

        Ref<platform::GameObject> object = platform::GameObject::Create("Wing");
        gliderComponent = object->AddComponent<Glider>();
        // The decoy sits on the same object as the real Glider, so a binder that resolved the
        // plain name would have a component to pick and the target check would catch it.
        object->AddComponent<OtherGlider>();
        binder = platform::GameObject::Create("Event")->AddComponent<MemberBinder<TweenFloat>>();
        binder->SetAffectedObject(&object->transform());
        // With linear easing from 0 to 10, the value written is ten times the progress:
        // SetValueAt(0.5f) writes 5 and SetValueAt(1.0f) writes 10.
        binder->tween = TweenFloat(0.0f, 10.0f);
        binder->tween.easingType = EasingType::Linear;
    }

    Ref<Glider> gliderComponent;
    Ref<MemberBinder<TweenFloat>> binder;
};

TEST_F(MemberBinderTest, GameTypeResolvesUnderTheGameNameAndTheFieldWins) {
    binder->set_TypeName("Glider");
    binder->set_MemberName("speed");
    ASSERT_NE(binder->get_ResolvedType(), nullptr);
    // Both names are registered, and the short name given to the binder must lead to the qualified
    // one.
    EXPECT_EQ(binder->get_ResolvedType()->name(), "Glider, Game");
    EXPECT_EQ(binder->get_Target(), gliderComponent.get());
    EXPECT_TRUE(binder->BoundToField());

    binder->SetValueAt(0.5f);
    EXPECT_FLOAT_EQ(gliderComponent->speed, 5.0f);
    // Still zero, so the setter of the property was not called as well.
    EXPECT_FLOAT_EQ(gliderComponent->speedThroughProperty, 0.0f);
}

TEST_F(MemberBinderTest, PropertyIsSetWhenThereIsNoField) {
    binder->set_TypeName("Glider");
    binder->set_MemberName("pace");
    EXPECT_TRUE(binder->IsBound());
    // Bound but not to a field means the value goes through the property's setter.
    EXPECT_FALSE(binder->BoundToField());
    binder->SetValueAt(1.0f);
    EXPECT_FLOAT_EQ(gliderComponent->pace, 10.0f);
}

TEST_F(MemberBinderTest, PlatformTypeResolvesUnderItsPlainName) {
    binder->set_TypeName("Transform");
    ASSERT_NE(binder->get_ResolvedType(), nullptr);
    EXPECT_EQ(binder->get_ResolvedType()->name(), "Transform");
    // For the transform type the target is the affected object itself, and no member name is
    // needed to find it.
    EXPECT_EQ(binder->get_Target(), binder->GetAffectedObject());
}

TEST_F(MemberBinderTest, MemberThatIsNeitherLeavesItUnboundAndEvaluationDoesNothing) {
    binder->set_TypeName("Glider");
    // Neither a field nor a property has this name. The type still resolves, but evaluating the
    // unbound event must leave the other members alone.
    binder->set_MemberName("altitude");
    EXPECT_FALSE(binder->IsBound());
    binder->SetValueAt(1.0f);
    EXPECT_EQ(gliderComponent->speed, 0.0f);
    EXPECT_EQ(gliderComponent->pace, 0.0f);
}

TEST_F(MemberBinderTest, UnknownTypeBindsNothing) {
    binder->set_TypeName("NoSuchType");
    // A member name that exists on Glider does not help: with no type resolved there is nothing to
    // look it up in.
    binder->set_MemberName("speed");
    EXPECT_EQ(binder->get_ResolvedType(), nullptr);
    EXPECT_FALSE(binder->IsBound());
}

TEST_F(MemberBinderTest, AMemberNotRegisteredAsWritableStaysUnbound) {
    platform::TypeRegistry::instance().add<Kite>("Kite, Game").base<platform::Behaviour>().field("lift", &Kite::lift);
    // The component must be on the affected object for the target to be found. That shows the
    // binding is refused because of the member and not for want of a target.
    Ref<Kite> kite = binder->GetAffectedObject()->gameObject().AddComponent<Kite>();
    binder->set_TypeName("Kite");
    binder->set_MemberName("lift");
    EXPECT_EQ(binder->get_Target(), kite.get());
    EXPECT_FALSE(binder->IsBound());
    binder->SetValueAt(1.0f);
    EXPECT_EQ(kite->lift, 0.0f);
}

TEST_F(MemberBinderTest, AStaticFieldIsWrittenWithoutATarget) {
    Kite::gusts = 0.0f;
    auto kiteType = platform::TypeRegistry::instance().add<Kite>("Kite, Game");
    // The field is registered as static and non-public, so the binder must accept more than public
    // instance members once the name is allowed.
    kiteType.base<platform::Behaviour>().staticField("gusts", &Kite::gusts, platform::kStatic | platform::kNonPublic);
    SequenceWritable::Allow(kiteType, "gusts");
    binder->GetAffectedObject()->gameObject().AddComponent<Kite>();
    binder->set_TypeName("Kite");
    binder->set_MemberName("gusts");
    ASSERT_TRUE(binder->BoundToField());
    binder->SetValueAt(0.5f);
    EXPECT_FLOAT_EQ(Kite::gusts, 5.0f);
}

TEST_F(MemberBinderTest, RenamingTheMemberTakesEffectAtOnce) {
    binder->set_TypeName("Glider");
    binder->set_MemberName("speed");
    binder->SetValueAt(0.5f);
    // The new name must replace the old binding before the next evaluation. Speed staying at 5
    // while pace becomes 10 shows that the second value went to the new member alone.
    binder->set_MemberName("pace");
    binder->SetValueAt(1.0f);
    EXPECT_FLOAT_EQ(gliderComponent->speed, 5.0f);
    EXPECT_FLOAT_EQ(gliderComponent->pace, 10.0f);
}

}  // namespace
