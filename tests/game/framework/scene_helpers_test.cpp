#include <gtest/gtest.h>

#include "game/framework/game_object_util.h"
#include "game/framework/transform_util.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

class SceneHelpersTest : public platform::testing::RuntimeTest {
protected:
    Ref<GameObject> child(GameObject& parent, const std::string& name) {
        Ref<GameObject> object = GameObject::Create(name);
        object->transform().SetParent(&parent.transform());
        return object;
    }
};

TEST_F(SceneHelpersTest, SetActiveIfChangedFollowsTheOwnFlag) {
    Ref<GameObject> parent = GameObject::Create("parent");
    Ref<GameObject> object = child(*parent, "object");
    parent->SetActive(false);
    GameObjectUtil::SetActiveIfChanged(*object, true);  // own flag already on: stays inactive in hierarchy
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(object->activeInHierarchy());
    GameObjectUtil::SetActiveIfChanged(*object, false);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(SceneHelpersTest, DestroyChildrenTakesEffectAtTheEndOfTheFrame) {
    Ref<GameObject> parent = GameObject::Create("parent");
    Ref<GameObject> a = child(*parent, "a");
    Ref<GameObject> b = child(*parent, "b");
    child(*a, "grandchild");
    GameObjectUtil::DestroyChildren(parent->transform());
    EXPECT_EQ(parent->transform().childCount(), 2);
    tick();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(SceneHelpersTest, FindChildRecursiveWithActiveOnlyMovesOnPastAnInactiveMatch) {
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> first = child(*root, "first");
    Ref<GameObject> hiddenBox = child(*first, "box");
    Ref<GameObject> inner = child(*first, "inner");
    child(*inner, "target");  // active, but its subtree is searched only after first's inactive match
    Ref<GameObject> hiddenTarget = child(*hiddenBox, "target");
    Ref<GameObject> second = child(*root, "second");
    Ref<GameObject> activeTarget = child(*second, "target");
    hiddenBox->SetActive(false);

    // Without the flag the first match in order wins, active or not.
    EXPECT_EQ(TransformUtil::FindChildRecursive(root->transform(), "target", false),
              &hiddenTarget->transform());
    EXPECT_EQ(TransformUtil::FindChildRecursive(root->transform(), "target", true),
              &activeTarget->transform());
    EXPECT_EQ(TransformUtil::FindChildRecursive(root->transform(), "first/box", true),
              &hiddenBox->transform());
    EXPECT_EQ(TransformUtil::FindChildRecursive(root->transform(), "none", false), nullptr);
}

TEST_F(SceneHelpersTest, WorldScaleStopsBelowTheGivenAncestor) {
    Ref<GameObject> top = GameObject::Create("top");
    Ref<GameObject> middle = child(*top, "middle");
    Ref<GameObject> leaf = child(*middle, "leaf");
    top->transform().setLocalScale({2.0f, 2.0f, 2.0f});
    middle->transform().setLocalScale({3.0f, 1.0f, 1.0f});
    leaf->transform().setLocalScale({1.0f, 5.0f, 1.0f});
    EXPECT_EQ(TransformUtil::GetWorldScale(leaf->transform(), nullptr), Vector3(6.0f, 10.0f, 2.0f));
    EXPECT_EQ(TransformUtil::GetWorldScale(leaf->transform(), &top->transform()), Vector3(3.0f, 5.0f, 1.0f));
    EXPECT_EQ(TransformUtil::GetWorldScale(leaf->transform(), &middle->transform()),
              Vector3(1.0f, 5.0f, 1.0f));
}

TEST_F(SceneHelpersTest, SettingOneWorldCoordinateKeepsTheOthers) {
    Ref<GameObject> parent = GameObject::Create("parent");
    Ref<GameObject> object = child(*parent, "object");
    parent->transform().setLocalPosition({1.0f, 2.0f, 3.0f});
    object->transform().setLocalPosition({1.0f, 1.0f, 1.0f});
    TransformUtil::SetPositionY(object->transform(), 10.0f);
    EXPECT_EQ(object->transform().position(), Vector3(2.0f, 10.0f, 4.0f));
    EXPECT_EQ(TransformUtil::GetPositionX(object->transform()), 2.0f);
}

}  // namespace
