/*
 * Checks object handles, lookups by name and type, and the transform hierarchy. Handles compare by
 * the object they refer to and read as null once it is gone. Name and type searches depend on
 * whether objects are active, while transform lookups do not. The pose tests work through parent
 * offsets, rotation and scale with small numbers.
 */
#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform::testing {
namespace {

// An empty pair of base and derived behaviour, for lookups and conversions that must respect
// inheritance.
class Marker : public Behaviour {};
class SpecialMarker : public Marker {};

using ObjectTest = RuntimeTest;

TEST_F(ObjectTest, HandlesConvertAndCompareByObject) {
    Ref<GameObject> object = GameObject::Create("x");
    Ref<SpecialMarker> special = object->AddComponent<SpecialMarker>();
    Ref<Marker> base = special;
    Ref<Behaviour> behaviour = base;
    EXPECT_EQ(base, special);
    EXPECT_EQ(behaviour.as<SpecialMarker>(), special);
    // A checked downcast: this component is a plain Marker, so the result is null. The component
    // itself stays attached and makes up the second match two lines below.
    EXPECT_EQ(object->AddComponent<Marker>().as<SpecialMarker>(), nullptr);
    EXPECT_EQ(object->GetComponent<Marker>(), special);  // first match in attach order
    EXPECT_EQ(object->GetComponents<Marker>().size(), 2u);

    // Takes effect within the call, so the handles below are null without a tick.
    Object::DestroyImmediate(object);
    EXPECT_EQ(base, nullptr);
    EXPECT_EQ(behaviour.as<SpecialMarker>(), nullptr);
    EXPECT_EQ(Ref<Behaviour>(special), nullptr);  // converting a dead handle gives a null one
}

TEST_F(ObjectTest, FindSkipsInactiveObjectsAndFollowsPaths) {
    Ref<GameObject> root = GameObject::Create("ui");
    Ref<GameObject> panel = GameObject::Create("panel");
    Ref<GameObject> button = GameObject::Create("button");
    panel->transform().SetParent(&root->transform());
    button->transform().SetParent(&panel->transform());

    // A bare name matches at any depth, while a name with a slash is followed from a root, with or
    // without a leading slash.
    EXPECT_EQ(GameObject::Find("button"), button);
    EXPECT_EQ(GameObject::Find("ui/panel/button"), button);
    EXPECT_EQ(GameObject::Find("/ui/panel"), panel);
    EXPECT_EQ(GameObject::Find("panel/button"), nullptr);  // a path starts at a root
    EXPECT_EQ(root->transform().Find("panel/button"), &button->transform());
    EXPECT_EQ(root->transform().Find("button"), nullptr);  // only direct children by plain name

    panel->SetActive(false);
    // The button's own flag is still on; its inactive parent is enough to hide it from the search.
    EXPECT_EQ(GameObject::Find("button"), nullptr);
    EXPECT_EQ(GameObject::Find("ui/panel/button"), nullptr);
    EXPECT_NE(root->transform().Find("panel/button"), nullptr);  // transform lookup ignores activity
}

TEST_F(ObjectTest, FindObjectsOfTypeSeesOnlyActiveObjects) {
    Ref<GameObject> a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b");
    Ref<Marker> first = a->AddComponent<Marker>();
    Ref<Marker> second = b->AddComponent<SpecialMarker>();
    second->setEnabled(false);  // disabled components still count
    EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), first);

    a->SetActive(false);
    // Must hold before the element access below, as an empty result has no first element.
    ASSERT_EQ(Object::FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>()[0], second);
}

TEST_F(ObjectTest, DestroyingAParentDestroysChildrenAndDetachesFromItsParent) {
    Ref<GameObject> top = GameObject::Create("top");
    Ref<GameObject> middle = GameObject::Create("middle");
    Ref<GameObject> leaf = GameObject::Create("leaf");
    middle->transform().SetParent(&top->transform());
    leaf->transform().SetParent(&middle->transform());
    Object::Destroy(middle);
    tick();
    EXPECT_TRUE(top);
    EXPECT_FALSE(middle);
    EXPECT_FALSE(leaf);
    // The destroyed child also leaves its parent's list, so no dead entry remains to be
    // enumerated.
    EXPECT_EQ(top->transform().childCount(), 0);
}

TEST_F(ObjectTest, WorldPoseComposesThroughParents) {
    Ref<GameObject> parent = GameObject::Create("parent");
    Ref<GameObject> child = GameObject::Create("child");
    Transform& p = parent->transform();
    Transform& c = child->transform();
    p.setLocalPosition({10.0f, 0.0f, 0.0f});
    p.setLocalRotation(Quaternion::AngleAxis(90.0f, {0.0f, 1.0f, 0.0f}));
    p.setLocalScale({2.0f, 2.0f, 2.0f});
    // With false the local values are kept as they are, so the local position set next is relative
    // to the scaled and rotated parent.
    c.SetParent(&p, false);
    c.setLocalPosition({1.0f, 0.0f, 0.0f});

    // The local (1, 0, 0) is scaled to (2, 0, 0), rotated to (0, 0, -2) and moved by the parent's
    // position to (10, 0, -2).
    const Vector3 world = c.position();
    // 90 degrees about y turns +x into -z; scale 2 doubles the offset.
    EXPECT_NEAR(world.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.z, -2.0f, 1e-5f);

    // The reverse direction: the world offset from the parent is 4 along y, which the turn about y
    // leaves alone and the scale of 2 halves to a local 2.
    c.setPosition({10.0f, 4.0f, 0.0f});
    EXPECT_NEAR(c.localPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(c.position().y, 4.0f, 1e-5f);
}

TEST_F(ObjectTest, SetParentKeepsTheWorldPositionUnlessAsked) {
    Ref<GameObject> parent = GameObject::Create("parent");
    Ref<GameObject> child = GameObject::Create("child");
    parent->transform().setLocalPosition({5.0f, 0.0f, 0.0f});
    child->transform().setLocalPosition({1.0f, 2.0f, 3.0f});

    child->transform().SetParent(&parent->transform());
    EXPECT_EQ(child->transform().position(), Vector3(1.0f, 2.0f, 3.0f));
    // The world x of 1 minus the parent's 5 gives a local x of -4.
    EXPECT_EQ(child->transform().localPosition(), Vector3(-4.0f, 2.0f, 3.0f));

    child->transform().SetParent(nullptr, false);
    // With false the local position is kept instead, so -4 becomes the world x once there is no
    // parent.
    EXPECT_EQ(child->transform().position(), Vector3(-4.0f, 2.0f, 3.0f));
}

TEST_F(ObjectTest, ParentingUnderADescendantIsRefused) {
    Ref<GameObject> a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b");
    b->transform().SetParent(&a->transform());
    a->transform().SetParent(&b->transform());
    // Accepting the call would close a loop of parents. The refusal leaves both links as they
    // were, with a still a root and b still below it.
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
}

}  // namespace
}  // namespace platform::testing
