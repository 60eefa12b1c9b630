/*
 * Checks two small components. The first fills a name field from the stored player preferences,
 * creating and saving a random name and id where none is stored. The second keeps an interface
 * object over a world target, by taking the target's viewport point in the world camera and
 * placing the follower at that point in the interface camera. Both do their first work at Start,
 * so the helpers set the fields before the first tick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/debug/components/local_player_name_field.h"
#include "game/debug/components/screen_space_follower.h"
#include "platform/core/game_object.h"
#include "platform/core/player_prefs.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/input_field.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using platform::Ref;

class PlayerNameFieldTest : public platform::testing::RuntimeTest {
protected:
    // The input field is attached before the tick because Start writes the name into it. Calling
    // this twice in a test acts as a second start on the same stored values.
    Ref<LocalPlayerNameField> Field() {
        const Ref<GameObject> object = GameObject::Create("Name");
        const Ref<LocalPlayerNameField> field = object->AddComponent<LocalPlayerNameField>();
        field->Field = object->AddComponent<platform::InputField>();
        tick();  // Start
        return field;
    }
    // An empty text passes as well, so the tests check the length separately.
    static bool FromAlphabet(const std::string& text) {
        return text.find_first_not_of(LocalPlayerNameField::kAlphabet) == std::string::npos;
    }
};

TEST_F(PlayerNameFieldTest, ACleanStoreGetsARandomNameAndIdBothSaved) {
    const Ref<LocalPlayerNameField> field = Field();
    const std::string name = PlayerPrefs::GetString(LocalPlayerNameField::NameKey);
    const std::string id = PlayerPrefs::GetString(LocalPlayerNameField::IdKey);
    EXPECT_EQ(name.size(), 5u);
    EXPECT_EQ(id.size(), 10u);
    EXPECT_TRUE(FromAlphabet(name));
    EXPECT_TRUE(FromAlphabet(id));
    EXPECT_EQ(field->Field->text(), name);
    // Saved: a restarted runtime on the same data directory reads them back.
    restart();
    EXPECT_EQ(PlayerPrefs::GetString(LocalPlayerNameField::NameKey), name);
    EXPECT_EQ(PlayerPrefs::GetString(LocalPlayerNameField::IdKey), id);
    const Ref<LocalPlayerNameField> again = Field();
    EXPECT_EQ(again->Field->text(), name);
    // The second start must find the stored id and leave it alone, not draw a new one.
    EXPECT_EQ(PlayerPrefs::GetString(LocalPlayerNameField::IdKey), id);
}

TEST_F(PlayerNameFieldTest, StoredEmptyValuesAreReplacedAtTheNextStart) {
    // An empty stored value counts as no value: Start replaces it with a new id of ten characters.
    PlayerPrefs::SetString(LocalPlayerNameField::IdKey, "");
    const Ref<LocalPlayerNameField> field = Field();
    field->Field->setText("");
    // Saving takes the field's text as it is, even when empty. The replacement happens at Start,
    // not here.
    field->SaveName();
    EXPECT_EQ(PlayerPrefs::GetString(LocalPlayerNameField::NameKey), "");
    EXPECT_EQ(PlayerPrefs::GetString(LocalPlayerNameField::IdKey).size(), 10u);
    PlayerPrefs::SetString(LocalPlayerNameField::IdKey, "");
    // Name and id are both stored empty by now, so this one start has to fill both.
    Field();
    EXPECT_EQ(PlayerPrefs::GetString(LocalPlayerNameField::NameKey).size(), 5u);
    EXPECT_EQ(PlayerPrefs::GetString(LocalPlayerNameField::IdKey).size(), 10u);
    EXPECT_EQ(LocalPlayerNameField::RandomText(0), "");
    // A length of zero or less gives an empty text.
    EXPECT_EQ(LocalPlayerNameField::RandomText(-3), "");
}

class ScreenSpaceFollowerTest : public platform::testing::RuntimeTest {
protected:
    // The interface camera stands 100 units to the side, so a follower that merely copied the
    // target's position would end at x = 0 and not at 100. The target lies straight ahead of the
    // world camera, which puts it in the middle of the view.
    ScreenSpaceFollowerTest() {
        worldCamera = GameObject::Create("WorldCamera")->AddComponent<platform::Camera>();
        uiCamera = GameObject::Create("UiCamera")->AddComponent<platform::Camera>();
        uiCamera->transform().setPosition({100.0f, 0.0f, -10.0f});
        targetObject = GameObject::Create("Target");
        targetObject->transform().setPosition({0.0f, 0.0f, 5.0f});
    }
    // The object is inactive while its fields are set, so the component does not start before it
    // has its target and cameras. The tick then runs its start. The returned handle tests false if
    // the follower destroyed itself in that frame.
    Ref<ScreenSpaceFollower> Follower(bool withTarget, bool destroyWhenNoTarget = true) {
        const Ref<GameObject> object = GameObject::Create("Label");
        object->SetActive(false);
        object->transform().setPosition({0.0f, 0.0f, -6.0f});
        const Ref<ScreenSpaceFollower> follower = object->AddComponent<ScreenSpaceFollower>();
        if (withTarget) follower->target = &targetObject->transform();
        follower->uiCamera = uiCamera;
        follower->worldCamera = worldCamera;
        follower->destroyWhenNoTarget = destroyWhenNoTarget;
        object->SetActive(true);
        tick();
        return follower;
    }
    Ref<platform::Camera> worldCamera;
    Ref<platform::Camera> uiCamera;
    Ref<GameObject> targetObject;
};

TEST_F(ScreenSpaceFollowerTest, TheFollowerSitsAtTheTargetsViewportPointAtItsStartDepth) {
    const Ref<ScreenSpaceFollower> follower = Follower(true);
    // The depth is the follower's distance in front of the interface camera at the start: -6 -
    // (-10) = 4.
    EXPECT_FLOAT_EQ(follower->get_Depth(), 4.0f);
    // The target is centred in the world camera: the follower is centred in the interface camera.
    const platform::Vector3 at = follower->transform().position();
    EXPECT_NEAR(at.x, 100.0f, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 1e-3f);
    EXPECT_NEAR(at.z, -6.0f, 1e-3f);
    EXPECT_FALSE(follower->get_IsModeOne());
    follower->mode = 1;
    EXPECT_TRUE(follower->get_IsModeOne());
}

TEST_F(ScreenSpaceFollowerTest, ALostTargetDestroysTheFollowerEvenWithTheFlagOff) {
    // The flag is off here, yet losing a target that was once set still destroys the follower. The
    // flag only decides what happens when there is no target at the start.
    const Ref<ScreenSpaceFollower> follower = Follower(true, false);
    ASSERT_TRUE(follower);
    platform::Object::Destroy(targetObject);
    tick(2);
    // The handle tests false once its object is destroyed.
    EXPECT_FALSE(follower);
}

TEST_F(ScreenSpaceFollowerTest, StartingWithoutATargetDestroysOrDisablesByTheFlag) {
    const Ref<ScreenSpaceFollower> gone = Follower(false, true);
    EXPECT_FALSE(gone);
    const Ref<ScreenSpaceFollower> kept = Follower(false, false);
    ASSERT_TRUE(kept);
    // With the flag off the component disables itself and its object stays.
    EXPECT_FALSE(kept->enabled());
    tick(2);
    ASSERT_TRUE(kept);
    // Two more frames have passed, and the disabled follower has neither moved nor gone.
    EXPECT_FLOAT_EQ(kept->transform().position().z, -6.0f);
}

}  // namespace
