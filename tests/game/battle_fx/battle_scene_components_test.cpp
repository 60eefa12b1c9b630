/*
 * Checks the small scene components around a battle: stage decorations hidden at the walls,
 * delayed destruction, position following, the screen fade, the bridge switch and a tuning asset.
 * Several of them find their partner by a fixed object name, so the tests create objects under
 * exactly those names. Where events drive a component, one frame runs first and the event is then
 * dispatched straight through the hub. State set by a handler is read at once, and work done per
 * frame is read after a further tick.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/battle_bridge_toggle.h"
#include "game/battle_fx/battle_fade_relay.h"
#include "game/battle_fx/battle_fx_names.h"
#include "game/battle_fx/destroy_after_delay.h"
#include "game/battle_fx/follow_named_object.h"
#include "game/battle_fx/screen_fade_overlay.h"
#include "game/battle_fx/stage_side_decorations.h"
#include "game/battle_fx/tuning_values_asset.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/game_object.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Dispatches for player 0 with no payload; the handlers have run by the time it returns.
void Raise(const char* event) { BattleEventHub::get_Instance().Dispatch(event, 0, nullptr, 0); }

class StageSideDecorationsTest : public platform::testing::RuntimeTest {
protected:
    StageSideDecorationsTest() {
        decorations = GameObject::Create("Stage")->AddComponent<StageSideDecorations>();
        // Two objects a side, so that switching only the first entry of a list would be noticed.
        for (int i = 0; i < 2; ++i) {
            decorations->FirstSide.push_back(GameObject::Create("First" + std::to_string(i)));
            decorations->SecondSide.push_back(GameObject::Create("Second" + std::to_string(i)));
        }
    }
    // The object stays in the scene when the caller drops the returned reference, as the negative
    // wall test does.
    Ref<GameObject> Tracked(float x) {
        const Ref<GameObject> tracked = GameObject::Create(std::string(BattleFxNames::kWallTrackedObject));
        tracked->transform().setPosition({x, 0, 0});
        return tracked;
    }
    // Asks whether every object's own active flag equals the wanted value, so a mixed list fails
    // for both values. An empty list passes for either.
    static bool AllShown(const std::vector<Ref<GameObject>>& objects, bool shown) {
        for (const Ref<GameObject>& object : objects) {
            if (object->activeSelf() != shown) return false;
        }
        return true;
    }
    Ref<StageSideDecorations> decorations;
};

TEST_F(StageSideDecorationsTest, HidesTheFirstSideBeyondTheWallUntilReleased) {
    const Ref<GameObject> tracked = Tracked(20.0f);
    tick();
    // Arming picks the side by the sign of the tracked x, here 20, and happens within the event.
    // The hiding waits for the next frame.
    Raise(BattleFxNames::kWallArmEvent);
    EXPECT_TRUE(decorations->firstArmed());
    tick();
    EXPECT_TRUE(AllShown(decorations->FirstSide, false));
    EXPECT_TRUE(AllShown(decorations->SecondSide, true));
    // Shown again as soon as the object is back at the wall line, hidden when it leaves again.
    tracked->transform().setPosition({17.0f, 0, 0});
    // The comparison is strict: an x of 17 counts as inside and shows the objects, 18 counts as
    // beyond and hides them.
    tick();
    EXPECT_TRUE(AllShown(decorations->FirstSide, true));
    tracked->transform().setPosition({18.0f, 0, 0});
    tick();
    EXPECT_TRUE(AllShown(decorations->FirstSide, false));

    // Release shows the objects without waiting for a frame. The tracked object is still at 18
    // afterwards, so the tick below proves that a disarmed side no longer reacts to it.
    Raise(BattleFxNames::kWallReleaseEvent);
    EXPECT_TRUE(AllShown(decorations->FirstSide, true));
    EXPECT_FALSE(decorations->firstArmed());
    tick();
    EXPECT_TRUE(AllShown(decorations->FirstSide, true));
}

TEST_F(StageSideDecorationsTest, TheOtherSideArmsBelowZeroAndHidesBeyondTheNegativeWall) {
    // Mirror image of the case above: -18 lies below zero, which arms the second side, and beyond
    // the wall at the negative end.
    Tracked(-18.0f);
    tick();
    Raise(BattleFxNames::kWallArmEvent);
    tick();
    EXPECT_TRUE(decorations->secondArmed());
    EXPECT_TRUE(AllShown(decorations->SecondSide, false));
    EXPECT_TRUE(AllShown(decorations->FirstSide, true));
}

TEST_F(StageSideDecorationsTest, WithoutTheTrackedObjectNothingIsArmed) {
    tick();
    Raise(BattleFxNames::kWallArmEvent);
    tick();
    EXPECT_FALSE(decorations->firstArmed());
    EXPECT_FALSE(decorations->secondArmed());
    EXPECT_TRUE(AllShown(decorations->FirstSide, true));
}

class BattleSceneComponentsTest : public platform::testing::RuntimeTest {};

// Whether the component is told to take its root along, and whether the root is then expected to
// be gone. The child goes in both cases, since destroying a root takes its children with it.
struct DestroyCase {
    bool destroyRoot;
    bool rootGone;
};

class DestroyAfterDelayTest : public platform::testing::RuntimeTest,
                              public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyAfterDelayTest, DestroysAfterOneAndAHalfSeconds) {
    const Ref<GameObject> root = GameObject::Create("Root");
    const Ref<GameObject> child = GameObject::Create("Child");
    child->transform().SetParent(&root->transform());
    child->AddComponent<DestroyAfterDelay>()->DestroyRoot = GetParam().destroyRoot;
    // Six frames for 1.5 s come to 0.25 s a frame. The child must outlive the sixth and be gone
    // after the seventh, which pins the delay from both sides.
    tick(6);  // 1.5 s including the starting frame's
    EXPECT_TRUE(child);
    tick();
    EXPECT_FALSE(child);
    EXPECT_EQ(static_cast<bool>(root), !GetParam().rootGone);
}

INSTANTIATE_TEST_SUITE_P(Targets, DestroyAfterDelayTest,
                         ::testing::Values(DestroyCase{false, false}, DestroyCase{true, true}));

TEST_F(BattleSceneComponentsTest, FollowerCopiesTheNamedObjectsPosition) {
    const Ref<GameObject> target = GameObject::Create("Target");
    const Ref<FollowNamedObject> follower = GameObject::Create("Follower")->AddComponent<FollowNamedObject>();
    follower->TargetName = "Target";
    target->transform().setPosition({1, 2, 3});
    tick();
    EXPECT_EQ(follower->transform().position(), platform::Vector3(1, 2, 3));
    platform::Object::Destroy(target);
    // Two frames, so that the follower also runs with its target already destroyed. It must keep
    // the last position rather than fail or jump to the origin.
    tick(2);
    EXPECT_EQ(follower->transform().position(), platform::Vector3(1, 2, 3));
}

TEST_F(BattleSceneComponentsTest, FadeRelayFadesTheOverlayOnTheEngineEvents) {
    const Ref<GameObject> overlayObject = GameObject::Create(std::string(BattleFxNames::kFadeOverlayObject));
    const Ref<platform::Image> image = overlayObject->AddComponent<platform::Image>();
    const Ref<ScreenFadeOverlay> overlay = overlayObject->AddComponent<ScreenFadeOverlay>();
    GameObject::Create("Relay")->AddComponent<BattleFadeRelay>();
    tick();
    Raise(BattleFxNames::kFadeInEvent);
    // Five frames reach 0.5, about 0.1 a frame, and the image's alpha follows the level.
    tick(5);
    EXPECT_NEAR(overlay->level(), 0.5f, 1e-5f);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-5f);
    // Ten more frames at that rate would pass 1, so the exact 1.0 shows that the level is held
    // there and the fade ends.
    tick(10);
    EXPECT_FLOAT_EQ(overlay->level(), 1.0f);
    EXPECT_FALSE(overlay->fading());
    Raise(BattleFxNames::kFadeOutEvent);
    // Far more frames than the way down needs, which checks the lower end in the same manner.
    tick(40);
    EXPECT_FLOAT_EQ(overlay->level(), 0.0f);
    EXPECT_FALSE(overlay->fading());
}

TEST_F(BattleSceneComponentsTest, FadeRelaySwitchesTheBridge) {
    const Ref<BattleBridgeToggle> toggle =
        GameObject::Create(std::string(BattleFxNames::kBridgeToggleObject))->AddComponent<BattleBridgeToggle>();
    const Ref<BattleFadeRelay> relay = GameObject::Create("Relay")->AddComponent<BattleFadeRelay>();
    // A value other than 0 lets the test see that enabling leaves the counter alone and disabling
    // resets it. No frame runs: the relay reaches the toggle within the call.
    toggle->setCounter(7);
    relay->EnableBridge();
    EXPECT_TRUE(toggle->on());
    EXPECT_EQ(toggle->counter(), 7);
    relay->DisableBridge();
    EXPECT_FALSE(toggle->on());
    EXPECT_EQ(toggle->counter(), 0);
}

TEST_F(BattleSceneComponentsTest, TuningValuesAssetIsCreatedByNameWithItsDefaults) {
    // Must come before the creation below, which looks the type up by its name.
    TuningValuesAsset::RegisterType(platform::TypeRegistry::instance());
    const Ref<TuningValuesAsset> asset =
        platform::ScriptableObject::CreateInstance("TuningValuesAsset").as<TuningValuesAsset>();
    ASSERT_TRUE(asset);
    EXPECT_FLOAT_EQ(asset->Scale, 2.5f);
    EXPECT_EQ(asset->Low, 20);
    EXPECT_EQ(asset->Middle, 50);
    EXPECT_EQ(asset->High, 80);
}

}  // namespace
