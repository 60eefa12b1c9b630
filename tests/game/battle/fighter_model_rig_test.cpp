// The fighter rig against a fake bone feed: binding bones by name, the pose copied from the engine's
// records onto the model, bone queries, the level of detail the battle events ask for, the tint and
// the attachment.
#include "game/battle/fighter_model_rig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/battle_render_names.h"
#include "game/battle/character_lighting_receiver.h"
#include "game/battle/character_lighting_settings.h"
#include "game/services/battle_event_hub.h"
#include "platform/render/lod_group.h"
#include "platform/render/renderer.h"
#include "tests/game/battle/fighter_rig_fixture.h"

namespace {

using platform::Quaternion;
using platform::Ref;
using platform::Vector3;

// Scene tests for a single rig. Bone records go in through Feed(), Rig() puts the component on a
// model and lets it start, and events are raised for the rig to react to.
class FighterModelRigTest : public fighter_rig_testing::RigSceneTest {
protected:
    // The model for player 0, bound by its start.
    Ref<FighterModelRig> Rig(const Ref<platform::GameObject>& model) {
        const Ref<FighterModelRig> rig = model->AddComponent<FighterModelRig>();
        // The index must be set before the tick, because the start binds the bones of that player.
        rig->PlayerIndex = 0;
        tick();
        return rig;
    }
    // Call it before Rig() when the records have to be there for the first pose.
    void Feed(std::vector<BoneTransformRecord> records) { scene->SetBoneTransforms(0, std::move(records)); }
    static void Raise(std::string_view event) { BattleEventHub::get_Instance().Dispatch(event, 0, nullptr, 0); }

    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
        EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    }
};

TEST_F(FighterModelRigTest, TheEnginePoseLandsOnTheModelMirroredInXAndCarriedByTheModel) {
    struct Case {
        Vector3 modelPosition;
        Vector3 worldPosition;
    };
    // The engine's (1, 2, 3) becomes (-1, 2, 3) by the mirroring, and a model moved by 5 along X
    // carries it to (4, 2, 3).
    const Case cases[] = {{{0, 0, 0}, {-1, 2, 3}}, {{5, 0, 0}, {4, 2, 3}}};
    for (const Case& c : cases) {
        const Ref<platform::GameObject> model = Chain("Model", {"Root", "Arm"});
        model->transform().setPosition(c.modelPosition);
        // The squares of this rotation sum to 0.999329, not quite 1. Normalising it would move w
        // to about 0.9273, outside the tolerance, so the values have to arrive as they were fed.
        Feed({FakeBoneFeed::Bone({0, 0, 0}), FakeBoneFeed::Bone({1, 2, 3}, {0.1f, 0.2f, 0.3f, 0.927f}, {2, 2, 2})});
        const Ref<FighterModelRig> rig = Rig(model);
        ASSERT_EQ(rig->boneTransforms().size(), 2u);
        const platform::Transform* arm = rig->boneTransforms()[1];
        ASSERT_NE(arm, nullptr);
        ExpectNear(arm->position(), c.worldPosition);
        // Mirroring in X keeps x and w of a rotation and negates y and z.
        const Quaternion q = arm->rotation();
        EXPECT_NEAR(q.x, 0.1f, 1e-5f);
        EXPECT_NEAR(q.y, -0.2f, 1e-5f);
        EXPECT_NEAR(q.z, -0.3f, 1e-5f);
        EXPECT_NEAR(q.w, 0.927f, 1e-5f);
        // Scale has no direction, so the mirroring leaves it alone.
        ExpectNear(arm->localScale(), {2, 2, 2});
        // Removed at once, so the next case starts without a second rig for the same player.
        platform::Object::DestroyImmediate(model.get());
    }
}

TEST_F(FighterModelRigTest, OfTwoTransformsOfOneNameTheLaterIsBound) {
    // Chain nests each name under the one before, so the second Arm is a child of the first.
    const Ref<platform::GameObject> model = Chain("Model", {"Root", "Arm", "Arm"});
    const Ref<FighterModelRig> rig = Rig(model);
    const platform::Transform* later = model->transform().Find("Root/Arm/Arm");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(rig->boneTransforms()[1], later);
}

TEST_F(FighterModelRigTest, BoneQueriesAnswerTheFramesRecordsOrZero) {
    Feed({FakeBoneFeed::Bone({7, 8, 9}), FakeBoneFeed::Bone({1, 2, 3})});
    const Ref<FighterModelRig> rig = Rig(Chain("Model", {"Root", "Arm"}));
    EXPECT_EQ(rig->GetBoneTransform("Arm").position, (std::array<float, 3>{1, 2, 3}));
    // An unknown name answers with the first record, here the root's, whereas an index out of
    // range answers with zeros.
    EXPECT_EQ(rig->GetBoneTransform("unknown").position, (std::array<float, 3>{7, 8, 9}));
    // The two indices lie just outside the two records, one on each side.
    for (const int index : {-1, 2}) {
        const BoneTransformRecord zero = rig->GetBoneTransform(index);
        EXPECT_EQ(zero.position, (std::array<float, 3>{}));
        EXPECT_EQ(zero.rest, (std::array<float, 9>{}));
    }
}

// Pack data decides the parent map and the record count: neither may read past the records or divide
// by a zero scale.
TEST_F(FighterModelRigTest, ParentsAndRecordsFromPackDataAreUsedOnlyWhereTheyHold) {
    struct Case {
        const char* what;
        std::vector<int> parents;
        std::vector<BoneTransformRecord> records;
        Vector3 armScale;
    };
    // In the first case the parent 5 has no record, so the arm keeps its scale of 1 instead of
    // taking 3. In the second, the arm's (3, 4, 5) is divided by the parent's (0, 2, 0): Y gives 4
    // / 2 = 2, and the axes with a zero divisor give 1. In the third the arm has no record and
    // keeps its scale.
    const std::vector<Case> cases = {
        {"parent beyond the records", {-1, 5}, {FakeBoneFeed::Bone({0, 0, 0}), FakeBoneFeed::Bone({1, 0, 0}, {0, 0, 0, 1}, {3, 3, 3})}, {1, 1, 1}},
        {"zero parent scale", {-1, 0}, {FakeBoneFeed::Bone({0, 0, 0}, {0, 0, 0, 1}, {0, 2, 0}), FakeBoneFeed::Bone({1, 0, 0}, {0, 0, 0, 1}, {3, 4, 5})}, {1, 2, 1}},
        {"records shorter than the map", {-1, 0}, {FakeBoneFeed::Bone({0, 0, 0})}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The parent map and the records are in place before the rig starts and reads them.
        feed.parents = c.parents;
        Feed(c.records);
        const Ref<platform::GameObject> model = Chain("Model", {"Root", "Arm"});
        const Ref<FighterModelRig> rig = Rig(model);
        const platform::Transform* arm = rig->boneTransforms()[1];
        ASSERT_NE(arm, nullptr);
        ExpectNear(arm->localScale(), c.armScale);
        // A division by zero would show up here as an infinity or a NaN.
        for (const float v : {arm->position().x, arm->position().y, arm->position().z}) EXPECT_TRUE(std::isfinite(v));
        platform::Object::DestroyImmediate(model.get());
    }
}

TEST_F(FighterModelRigTest, LevelOfDetailIsForcedOnlyWhenTheRequestChangesInTheFollowingFrame) {
    const Ref<platform::GameObject> prefab = Chain("Model", {"Root", "Arm"});
    prefab->AddComponent<FighterModelRig>();
    prefab->AddComponent<platform::LODGroup>();
    host().SetPlayerModel(0, prefab);
    // The test watches the model the host returns, not the prefab that was passed in.
    const Ref<platform::GameObject> model = host().GetPlayerModel(0);
    const Ref<platform::LODGroup> lod = model->GetComponent<platform::LODGroup>();
    tick();
    // Steps without any request, to show that the rig does not force a level on its own.
    for (int i = 0; i < 3; ++i) scene->BattleStep(1.0f / 60.0f);
    EXPECT_EQ(lod->forceCount(), 0) << "a fresh rig leaves the level alone";

    Raise(BattleRenderNames::kLodEvents[0]);
    Raise(BattleRenderNames::kLodEvents[0]);
    EXPECT_EQ(lod->forceCount(), 0) << "the handler only stores the request";
    // The first step applies the stored request; the second finds it unchanged, so the count stays
    // at one although the event was raised twice.
    scene->BattleStep(1.0f / 60.0f);
    scene->BattleStep(1.0f / 60.0f);
    EXPECT_EQ(lod->forceCount(), 1);
    EXPECT_EQ(lod->forcedLod(), 0);

    Raise(BattleRenderNames::kLodEvents[2]);
    scene->BattleStep(1.0f / 60.0f);
    EXPECT_EQ(lod->forceCount(), 2);
    // The third event asks for -1 where the first asked for level 0, so the request has changed
    // and is applied again.
    EXPECT_EQ(lod->forcedLod(), -1);
}

TEST_F(FighterModelRigTest, ATintChangeInRedAloneReachesTheReceiverAndTheAttachmentFollowsItsFlag) {
    platform::GameObject::Create(std::string(BattleRenderNames::kLightingSettingsObject))
        ->AddComponent<CharacterLightingSettings>();
    // The attachment is found by this object name in the model's hierarchy.
    const Ref<platform::GameObject> model = Chain("Model", {"Root", std::string(BattleRenderNames::kAttachmentObject)});
    const Ref<platform::Renderer> body = model->AddComponent<platform::MeshRenderer>();
    model->AddComponent<CharacterLightingReceiver>();
    const Ref<FighterModelRig> rig = Rig(model);
    ASSERT_TRUE(rig->attachment());

    // Only red differs from zero, so a change test that left out the red channel would miss this
    // tint.
    feed.tint = {0.5f, 0.0f, 0.0f, 0.0f};
    feed.attachmentShown = 0;
    // The update is called directly, so the new values are applied without running a whole frame.
    rig->FrameUpdate();
    // The feed's fourth value is 0, but the color on the renderer has to have an alpha of 1.
    EXPECT_EQ(body->propertyBlock().GetColor(BattleRenderNames::kTintProperty), platform::Color(0.5f, 0, 0, 1));
    EXPECT_FALSE(rig->attachment()->activeSelf());
    feed.attachmentShown = 1;
    rig->FrameUpdate();
    EXPECT_TRUE(rig->attachment()->activeSelf());
}

TEST_F(FighterModelRigTest, TheBridgeSubscribesTheRigAndShowingAHiddenModelPosesItAtOnce) {
    const Ref<platform::GameObject> prefab = Chain("Model", {"Root", "Arm"});
    prefab->AddComponent<FighterModelRig>();
    host().SetPlayerModel(1, prefab);
    const Ref<FighterModelRig> rig = host().GetPlayerModel(1)->GetComponent<FighterModelRig>();
    // The prefab's rig was given no index, so the 1 was set while the model was being installed.
    EXPECT_EQ(rig->PlayerIndex, 1);
    EXPECT_TRUE(rig->IsSubscribed());
    tick();
    // Taken after the first tick, so the poses of the start are not counted.
    const int applied = rig->ApplyCount();
    host().SetPlayerModelActive(1, false);
    host().SetPlayerModelActive(1, true);
    // There is no tick between hiding and showing, so the one extra pose comes from the showing
    // itself; the model does not appear in an outdated pose.
    EXPECT_EQ(rig->ApplyCount(), applied + 1);
}

}  // namespace
