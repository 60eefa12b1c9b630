#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/battle_fx/timed_effect_script.h"
#include "game/debug/components/category_text_table.h"
#include "game/debug/components/flat_on_ground.h"
#include "game/debug/components/keyed_entry_asset.h"
#include "game/debug/components/parent_timed_effect_trigger.h"
#include "game/debug/components/path_pose.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

class SmallComponentsTest : public platform::testing::RuntimeTest {};

TEST_F(SmallComponentsTest, TheParentTriggerFiresOnStartAndOnLaterEnablesOnly) {
    const Ref<GameObject> grand = GameObject::Create("Effect");
    const Ref<TimedEffectScript> effect = grand->AddComponent<TimedEffectScript>();
    int fired = 0;
    effect->add_Triggered(TimedEffectScript::TriggeredHandler(
        [&fired](TimedEffectScript&, const TimedEffectEventArgs&) { ++fired; }));
    const Ref<GameObject> middle = GameObject::Create("Middle");
    middle->transform().SetParent(&grand->transform());
    const Ref<GameObject> leaf = GameObject::Create("Leaf");
    leaf->transform().SetParent(&middle->transform());
    // An effect on the trigger's own object is not searched.
    leaf->AddComponent<TimedEffectScript>();
    const Ref<ParentTimedEffectTrigger> trigger = leaf->AddComponent<ParentTimedEffectTrigger>();
    EXPECT_EQ(fired, 0);  // the first enable comes before Start
    tick();
    EXPECT_EQ(trigger->effect(), effect.get());
    EXPECT_EQ(fired, 1);
    leaf->SetActive(false);
    leaf->SetActive(true);
    EXPECT_EQ(fired, 2);
}

TEST(PathPoseTest, TheIdentityRotationOnlyShiftsAndARotationTurns) {
    const PathPose still(1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.5f);
    EXPECT_EQ(still.TransformPoint({1.0f, 1.0f, 1.0f}), (Vector3{2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(still.InverseTransformPoint({1.0f, 1.0f, 1.0f}), (Vector3{0.0f, -1.0f, -2.0f}));
    EXPECT_EQ(still.value, 0.5f);
    PathPose turned;
    turned.rotation = platform::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Vector3 right = turned.Rotate({0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(right.x, 1.0f, 1e-6f);
    EXPECT_NEAR(right.z, 0.0f, 1e-6f);
    const Vector3 back = turned.InverseTransformPoint(turned.TransformPoint({0.3f, 0.0f, 2.0f}));
    EXPECT_NEAR(back.x, 0.3f, 1e-5f);
    EXPECT_NEAR(back.z, 2.0f, 1e-5f);
}

TEST_F(SmallComponentsTest, KeyedEntriesBuildALookupAndRefuseADuplicateKey) {
    const auto asset = platform::ScriptableObject::CreateInstance<KeyedEntryAsset>();
    EXPECT_FALSE(asset->ToDictionary().has_value());
    asset->EnsureEntries();
    ASSERT_TRUE(asset->ToDictionary().has_value());
    EXPECT_TRUE(asset->ToDictionary()->empty());
    asset->entries->push_back({"12", "first"});
    asset->entries->push_back({"7", "second"});
    EXPECT_EQ(asset->ToDictionary()->at("12").content, "first");
    asset->entries->push_back({"12", "again"});
    try {
        (void)asset->ToDictionary();
        FAIL() << "a duplicate key was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("\"12\""), std::string::npos);
    }
}

TEST_F(SmallComponentsTest, CategoryTextsPickByCategory) {
    platform::Random::InitState(3);
    const Ref<CategoryTextTable> table = GameObject::Create("Texts")->AddComponent<CategoryTextTable>();
    EXPECT_EQ(table->PickText(1, 0), "");  // nothing while the first array is empty
    table->texts1 = {"a"};
    table->texts3 = {"c1", "c2"};
    table->texts6 = {"x", "y"};
    struct Case {
        int category;
        int index;
        std::string expected;
    };
    const Case cases[] = {{0, 0, ""}, {7, 0, ""}, {1, 5, "a"}, {6, 1, "y"}, {6, 2, ""}, {6, -1, ""}};
    for (const Case& c : cases) EXPECT_EQ(table->PickText(c.category, c.index), c.expected) << c.category;
    const std::string third = table->PickText(3, 0);
    EXPECT_TRUE(third == "c1" || third == "c2");
    platform::testing::LogCapture log;
    EXPECT_EQ(table->PickText(2, 0), "");
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    table->SetSelectedValue(nullptr, 9);
    EXPECT_EQ(table->selectedValue, 9);
}

TEST_F(SmallComponentsTest, FlatOnGroundResetsTheRotationAndSnapsWhenAsked) {
    const Ref<GameObject> object = GameObject::Create("Crate");
    object->transform().setPosition({1.0f, 2.0f, 3.0f});
    object->transform().setRotation(platform::Quaternion::Euler(10.0f, 20.0f, 30.0f));
    const Ref<FlatOnGround> flat = object->AddComponent<FlatOnGround>();
    flat->Apply();
    EXPECT_EQ(object->transform().rotation(), platform::Quaternion::identity());
    EXPECT_EQ(object->transform().position(), (Vector3{1.0f, 2.0f, 3.0f}));
    flat->snapToGround = true;
    tick();
    EXPECT_EQ(object->transform().position(), (Vector3{1.0f, 0.04f, 3.0f}));
}

}  // namespace
