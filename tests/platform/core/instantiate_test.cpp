/*
 * Checks what cloning copies, what it shares and when the copy wakes. The fixture writes JSON
 * documents as resources and loads one as a prefab, and the tests instantiate that or objects made
 * in code. References inside the cloned tree must lead to the clone's own parts, while references
 * to assets keep pointing at the shared asset. Probes count their Awake calls and can run a hook
 * inside them, which lets a test look at the tree while it is waking.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/transform.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/test_types.h"

namespace platform::testing {
namespace {

// The root's Probe refers to ids 31 and 3, which appear later in the document, so references
// cannot be resolved in a single pass from the top. Settings is named by resource path instead of
// by id.
constexpr const char* kSquad = R"({"kind": "prefab", "root": {"id": 1, "name": "Squad",
    "components": [{"type": "Probe", "id": 2, "fields": {"label": "root", "peer": {"ref": 31},
                    "target": {"ref": 3}, "settings": {"asset": "Settings/main"}}}],
    "children": [{"id": 3, "name": "Unit", "transform": {"fields": {"localPosition": [1, 0, 0]}},
        "children": [{"name": "Leaf", "transform": {"fields": {"localPosition": [0, 2, 0]}},
            "components": [{"type": "Probe", "id": 31, "fields": {"label": "leaf", "number": 42}}]}]}]}})";

class InstantiateTest : public DocumentTest {
protected:
    // The documents are written before the prefab is loaded, since the prefab refers to the
    // Settings asset by path.
    InstantiateTest() {
        writeResource("Units/Squad.json", kSquad);
        writeResource("Settings/main.json", R"({"kind": "asset", "type": "Settings", "fields": {"level": 3}})");
        writeResource("Units/Sleeper.json",
                      R"({"kind": "prefab", "root": {"name": "Sleeper", "active": false, "components": [{"type": "Probe"}]}})");
        prefab = Resources::Load<GameObject>("Units/Squad");
    }
    Ref<GameObject> prefab;
};

TEST_F(InstantiateTest, ThreeLevelPrefabWakesCompleteWithReferencesRepointed) {
    ASSERT_NE(prefab, nullptr);
    // Stays -1 if the root never wakes and becomes -2 if the leaf cannot be found, so a failure
    // tells the two apart.
    int leafNumberSeen = -1;
    Probe::awakeHook = [&](Probe& probe) {
        if (probe.label != "root") return;
        // Runs inside the root's Awake. Finding the leaf with its number already 42 shows that the
        // whole tree and its fields are in place by then.
        Ref<GameObject> leaf = GameObject::Find("Squad(Clone)/Unit/Leaf");
        leafNumberSeen = leaf ? leaf->GetComponent<Probe>()->number : -2;
    };
    Ref<GameObject> clone = Object::Instantiate(prefab);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(leafNumberSeen, 42);
    EXPECT_EQ(clone->name(), "Squad(Clone)");
    Ref<Probe> root = clone->GetComponent<Probe>();
    Ref<GameObject> leaf(&clone->transform().Find("Unit/Leaf")->gameObject());
    EXPECT_EQ(root->peer, leaf->GetComponent<Probe>());  // into the clone
    EXPECT_EQ(root->target, &clone->transform().GetChild(0).gameObject());
    EXPECT_EQ(root->settings, prefab->GetComponent<Probe>()->settings);  // an asset stays
    EXPECT_EQ(leaf->name(), "Leaf");
    // The offsets add up along the chain: (1, 0, 0) for Unit plus (0, 2, 0) for Leaf.
    EXPECT_EQ(leaf->transform().position(), Vector3(1, 2, 0));
    EXPECT_EQ(prefab->GetComponent<Probe>()->awakes, 0);
}

TEST_F(InstantiateTest, ComponentOriginalAnswersTheClonesComponent) {
    Ref<Probe> original = prefab->GetComponent<Probe>();
    // The whole object is cloned, and the handle returned is the matching component on the clone.
    Ref<Probe> copy = Object::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->gameObject().name(), "Squad(Clone)");
    EXPECT_EQ(copy->label, "root");
    EXPECT_EQ(copy->awakes, 1);
}

TEST_F(InstantiateTest, AnInactiveOriginalWakesOnlyWhenActivated) {
    Ref<GameObject> sleeper = Object::Instantiate(Resources::Load<GameObject>("Units/Sleeper"));
    ASSERT_NE(sleeper, nullptr);
    EXPECT_FALSE(sleeper->activeSelf());
    // A frame passes first, to show that time alone does not wake it. SetActive then does so at
    // once, without another tick.
    tick();
    Ref<Probe> probe = sleeper->GetComponent<Probe>();
    EXPECT_EQ(probe->awakes, 0);
    sleeper->SetActive(true);
    EXPECT_EQ(probe->awakes, 1);
}

TEST_F(InstantiateTest, PlacementFormsKeepLocalOrWorldValues) {
    Ref<GameObject> parent = GameObject::Create("parent");
    parent->transform().setPosition({10, 0, 0});
    Ref<GameObject> original = GameObject::Create("unit");
    original->transform().setLocalPosition({1, 2, 3});

    // False keeps the local values, so under a parent at x = 10 the world x becomes 11.
    Ref<GameObject> local = Object::Instantiate(original, &parent->transform(), false);
    EXPECT_EQ(local->transform().parent(), &parent->transform());
    EXPECT_EQ(local->transform().localPosition(), Vector3(1, 2, 3));
    // True keeps the world values, so the local x has to become 1 - 10 = -9.
    Ref<GameObject> world = Object::Instantiate(original, &parent->transform(), true);
    EXPECT_EQ(world->transform().position(), Vector3(1, 2, 3));
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    // The given position is in world space even with a parent, so the local x is -5.
    Ref<GameObject> placed = Object::Instantiate(original, Vector3{5, 5, 5}, turn, &parent->transform());
    EXPECT_EQ(placed->transform().parent(), &parent->transform());
    EXPECT_EQ(placed->transform().position(), Vector3(5, 5, 5));
    EXPECT_NEAR(placed->transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(InstantiateTest, ScriptableObjectsCopyFieldsAndWake) {
    Ref<Settings> original = Resources::Load<Settings>("Settings/main");
    original->setName("main");
    // The list is static, so anything recorded earlier is dropped before the copy is made.
    Settings::calls.clear();
    Ref<Settings> copy = Object::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "main(Clone)");
    EXPECT_EQ(copy->level, 3);
    // The clone has its new name before Awake runs, as the first entry shows.
    EXPECT_THAT(Settings::calls, ::testing::ElementsAre("main(Clone).Awake", "main(Clone).OnEnable"));
    LogCapture log;
    EXPECT_EQ(Object::Instantiate(Ref<GameObject>()), nullptr);
    EXPECT_EQ(log.count(LogType::Error), 1u);
}

}  // namespace
}  // namespace platform::testing
