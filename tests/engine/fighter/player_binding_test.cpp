// The fighter's binding to its character: the bones each kind of skeleton names, the bone parents
// handed to the model, the hand and face controllers, the opponent's animations, motion switches
// from outside the script, the hold placement and the presentation forwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "presentation/face_controller.h"
#include "presentation/finger_controller.h"
#include "scripted_fighter.h"

namespace {

using fighter_test::FakeSkeletonAnimation;
using fighter_test::ScriptedFighterTest;
using testing::Contains;
using testing::ElementsAre;
using Bone = FakeSkeletonAnimation::Bone;

constexpr uint32_t kRoot = 0x0FFFFFFF;
constexpr int32_t kNone = PlayerCharacter::kNoBone;

// Tests use the fixture's own fighter_, skeleton_ and set_, or call bindWith when they need other
// bones or a changed set.
class PlayerBindingTest : public ScriptedFighterTest {
protected:
    // A second fighter bound to the same set with its own skeleton.
    std::unique_ptr<PlayerCharacter> bindWith(std::vector<Bone> bones) {
        auto fighter = std::make_unique<PlayerCharacter>(0);
        // The skeleton has to be in place before bindResources, because binding looks the bones up
        // in it.
        fighter->setAnimationComponent(std::make_shared<FakeSkeletonAnimation>(std::move(bones)));
        // This has to be an EXPECT: the ASSERT macros return without a value and do not compile in
        // a function that returns the fighter. set_ is read at the time of the call, so a test can
        // change it first.
        EXPECT_TRUE(fighter->bindResources(set_));
        return fighter;
    }
};

TEST_F(PlayerBindingTest, EachSkeletonKindBindsItsOwnBoneNames) {
    struct Case {
        const char* what;
        std::vector<Bone> bones;
        std::array<int32_t, 7> expected;  // root, move, throw, centre, neck, weapon01, weapon09
    };
    // Each bone is a name and the index of its parent, and the expected numbers are positions in
    // that list. In the second skeleton the throw bone is BASE at 1 and not THROW_NULL at 5, and
    // the neck is KUBI at 3 and not Neck at 4, so the kind of skeleton decides which name counts
    // even when both are present.
    const Case cases[] = {
        {"rooted at CENTER_RT",
         {{"POSITION", kRoot},
          {"CENTER_RT", 0},
          {"THROW_NULL", 1},
          {"Neck", 1},
          {"weapon01", 3},
          {"weapon09", 3}},
         {1, 1, 2, 1, 3, 4, 5}},
        {"rooted at POSITION",
         {{"POSITION", kRoot}, {"BASE", 0}, {"KOSHI_jnt", 0}, {"KUBI", 2}, {"Neck", 3}, {"THROW_NULL", 0}},
         {0, 0, 1, 2, 3, kNone, kNone}},
        {"without the optional bones",
         {{"ROOT", kRoot}, {"weapon09", 0}},
         {kNone, kNone, kNone, kNone, kNone, kNone, 1}},
    };
    for (const Case& c : cases) {
        const auto fighter = bindWith(c.bones);
        // The order has to match that of Case::expected, since the two arrays are compared slot by
        // slot.
        const std::array<int32_t, 7> bound{fighter->rootBone,    fighter->moveBone, fighter->throwBone,
                                           fighter->centreBone,  fighter->neckBone, fighter->weaponBone01,
                                           fighter->weaponBone09};
        EXPECT_EQ(bound, c.expected) << c.what;
        // Whatever the skeleton lacks, a step reads only the bones it has.
        fighter->update(1.0f);
        // The last skeleton makes this the hard case: its root, move and centre bones are all
        // kNone, so neither the step nor the pose may use those values as an index.
        fighter->outputPose();
        EXPECT_TRUE(std::isfinite(fighter->position.x)) << c.what;
    }
}

TEST_F(PlayerBindingTest, TheModelGetsTheBoneParentsWithRootsAsMinusOne) {
    EXPECT_THAT(fighter_->boneParents, ElementsAre(kRoot, 0u, 0u, 1u, 1u));
    // The buffer is larger than the skeleton and filled with 99, so the returned 5 is the number
    // of bones and not the room offered. Only those first five entries are compared.
    std::vector<int> map(8, 99);
    EXPECT_EQ(set_.model->getBoneMap(map.data(), static_cast<int>(map.size())), 5);
    EXPECT_THAT(std::vector<int>(map.begin(), map.begin() + 5), ElementsAre(-1, 0, 0, 1, 1));
}

TEST_F(PlayerBindingTest, BindingSetsUpTheSkeletonScriptHandsAndFace) {
    // ElementsAre with one name also checks that the fixture's skeleton was bound exactly once.
    EXPECT_THAT(skeleton_->boundSkeletons, ElementsAre("005"));
    const auto fighter = bindWith(fighter_test::centreRootedBones());
    EXPECT_EQ(fighter->motHead->animationSetName(), "005");
    EXPECT_EQ(fighter->motHead->defaultScriptName(), "main");
    EXPECT_NE(fighter->motHead->scriptData("main"), nullptr);
    // The stand-in skeleton has neither hand nor face bones: the controllers keep their state only.
    EXPECT_FALSE(fighter->fingers->isBound());
    // Pose 4 is what both hands hold straight after binding, before any pose is set.
    EXPECT_EQ(fighter->fingers->hand(FingerController::kLeft).pose, 4);
    EXPECT_EQ(fighter->fingers->hand(FingerController::kRight).pose, 4);
    EXPECT_FALSE(fighter->face->isBound());
    EXPECT_EQ(fighter->face->animationSetName, "005");
    EXPECT_EQ(fighter->face->faceAnimationName, "system_face_005");
    EXPECT_EQ(fighter->face->expression(), 0);
    EXPECT_EQ(fighter->face->blendFrames(), 10.0f);
}

TEST_F(PlayerBindingTest, ASetWithoutMotionDataLeavesTheFighterWithoutScript) {
    // The list is replaced before bindWith, so the new fighter binds to a set that holds a single
    // kTypeHumanHit resource and no script.
    set_.commonList = fighter_test::loadedList({fighter_test::loadedResource(vesk::kTypeHumanHit, "005")});
    const auto fighter = bindWith(fighter_test::centreRootedBones());
    EXPECT_EQ(fighter->motHead->scriptData("main"), nullptr);
    // With no script to switch in, the call must leave no request behind.
    fighter->changeMotHead("stand");
    EXPECT_FALSE(fighter->motHead->getCurrentState()->shiftRequest.hasName());
    // Without a script the fighter still updates its body.
    fighter->update(1.0f);
    fighter->outputPose();
}

TEST_F(PlayerBindingTest, TheOpponentsAnimationsAreRegisteredAsEnemy) {
    // The fighter's own set plays the opponent here. What matters is the name it is registered
    // under, not its content.
    ASSERT_TRUE(fighter_->adoptOpponentResources(set_));
    EXPECT_THAT(skeleton_->registeredSets, Contains("enemy"));
}

TEST_F(PlayerBindingTest, ChangeMotHeadQualifiesABareNameWithTheMainScript) {
    struct Case {
        const char* name;
        const char* prefix;
        const char* motion;
    };
    // A name with a slash is split there into prefix and motion, while a bare one gets "main" as
    // its prefix. No update runs in between, so the request can still be read as it was stored.
    const Case cases[] = {{"idle", "main", "idle"}, {"other/idle", "other", "idle"}};
    for (const Case& c : cases) {
        fighter_->changeMotHead(c.name);
        const auto& request = fighter_->motHead->getCurrentState()->shiftRequest;
        EXPECT_EQ(request.prefix, c.prefix) << c.name;
        EXPECT_EQ(request.name, c.motion) << c.name;
        EXPECT_EQ(request.startFrame, 0.0f);
        EXPECT_EQ(request.atFrame, 0.0f);
        EXPECT_EQ(request.blendFrames, -1.0f);
    }
    // Clears the request left by the loop. Otherwise "other/idle" would still be there and the
    // null check below would fail for the wrong reason.
    fighter_->motHead->getCurrentState()->shiftRequest.reset();
    fighter_->changeMotHead(nullptr);
    EXPECT_FALSE(fighter_->motHead->getCurrentState()->shiftRequest.hasName());
    // A name longer than the room is cut, not overrun.
    fighter_->changeMotHead(std::string(300, 'x').c_str());
    // The limit of 127 characters covers the qualified name. "main/" takes 5 of them, so 122 of
    // the 300 remain.
    EXPECT_EQ(fighter_->motHead->getCurrentState()->shiftRequest.name.size(), 127u - 5u);
}

TEST_F(PlayerBindingTest, AHeldFighterIsPlacedOnItsHolderInsideTheWalls) {
    struct Case {
        const char* what;
        BattleCore::Vector holderBody;
        float holderYaw;
        float expectedX;
        float expectedCorrection;
    };
    // In the first case the holder stands at x = 18 and the fighter ends at 17, a correction of 17
    // - 18 = -1. In the second, x = 2 needs none.
    const Case cases[] = {
        {"beyond the wall", {18.0f, 0.5f, 1.0f, 1.0f}, 0.25f, 17.0f, -1.0f},
        {"inside the walls", {2.0f, 0.0f, -3.0f, 1.0f}, -0.25f, 2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        PlayerCharacter holder(0);
        holder.bodyPosition = c.holderBody;
        holder.rotation = {0.0f, c.holderYaw, 0.0f, 0.0f};
        // Starting from 0.5 shows that the correction is added and not assigned: 0.5 - 1 = -0.5 in
        // the first case. It is set again for each case because fighter_ is shared between them.
        fighter_->wallCorrection = 0.5f;
        fighter_->placeOnHolder(holder);
        EXPECT_NEAR(fighter_->basePosition.x, c.expectedX, 1e-5f) << c.what;
        EXPECT_NEAR(fighter_->basePosition.z, c.holderBody.z, 1e-5f) << c.what;
        EXPECT_NEAR(fighter_->wallCorrection, 0.5f + c.expectedCorrection, 1e-5f) << c.what;
        // The holder's yaw has to reach all three places that keep a facing: motionYaw, rotation
        // and the newest entry checked in the turn tracker.
        EXPECT_NEAR(fighter_->motionYaw, c.holderYaw, 1e-5f) << c.what;
        EXPECT_NEAR(fighter_->rotation.y, c.holderYaw, 1e-5f) << c.what;
        EXPECT_NEAR(fighter_->turnTracker.yaws[0], c.holderYaw, 1e-5f) << c.what;
        // The root bone of the stand-in pose sits at the origin: the body lands on the ground point.
        EXPECT_NEAR(fighter_->bodyPosition.x, c.expectedX, 1e-5f) << c.what;
        EXPECT_NEAR(fighter_->position.x, c.expectedX, 1e-5f) << c.what;
        EXPECT_NEAR(fighter_->position.y, fighter_->bodyPosition.y, 1e-6f) << c.what;
        // Row 3 of the matrix holds the translation. No update runs after placeOnHolder, so the
        // call itself must also move the bone matrices.
        EXPECT_NEAR(fighter_->getBoneMatrices()[fighter_->rootBone].m[3][0], c.expectedX, 1e-5f) << c.what;
    }
}

TEST_F(PlayerBindingTest, PresentationForwardsReachTheHandAndFaceControllers) {
    fighter_->setHandPose(51, FingerController::kLeft);
    // setHandPose takes 51 but ignores 60, so the hand stays at 51. setHandPoseIndex below does
    // accept 60.
    fighter_->setHandPose(60, FingerController::kLeft);
    EXPECT_EQ(fighter_->fingers->hand(FingerController::kLeft).pose, 51);
    fighter_->setHandPoseIndex(60, FingerController::kRight);
    EXPECT_EQ(fighter_->fingers->hand(FingerController::kRight).pose, 60);
    fighter_->setHandPoseByName("", FingerController::kBoth, 0);
    // A null name changes nothing: the right hand still has pose 60.
    fighter_->setHandPoseByName(nullptr, FingerController::kBoth, 0);
    EXPECT_EQ(fighter_->fingers->hand(FingerController::kRight).pose, 60);
    fighter_->setHandPoseByName("001_fist", FingerController::kBoth, 0);
    // A named animation replaces the pose number with a marker value, on both hands because of
    // kBoth.
    EXPECT_EQ(fighter_->fingers->hand(FingerController::kLeft).pose, FingerController::kNamedAnimation);
    EXPECT_EQ(fighter_->fingers->hand(FingerController::kRight).pose, FingerController::kNamedAnimation);

    fighter_->setFaceExpression(3, 12);
    EXPECT_EQ(fighter_->face->expression(), 3);
    EXPECT_EQ(fighter_->face->blendFrames(), 12.0f);
    fighter_->playFaceAnimation("system_face_005_smile");
    EXPECT_EQ(fighter_->face->expression(), FaceController::kNamedAnimation);
    // The arguments are the mode and then the two parameters, which are given as integers and read
    // back as floats.
    fighter_->setFaceParameters(2, 5, -7);
    EXPECT_EQ(fighter_->face->parameterMode(), 2);
    EXPECT_EQ(fighter_->face->parameterA(), 5.0f);
    EXPECT_EQ(fighter_->face->parameterB(), -7.0f);
    fighter_->requestGarbageStep();
}

TEST_F(PlayerBindingTest, AResetReplaysHandsAndFace) {
    // Pose 7 and expression 3 differ from the 4 and 0 that binding leaves, so a reset that merely
    // restored the starting values would be noticed.
    fighter_->setHandPose(7, FingerController::kBoth);
    fighter_->setFaceExpression(3, 12);
    fighter_->resetState();
    // Hands and face are replayed as they were.
    EXPECT_EQ(fighter_->fingers->hand(FingerController::kLeft).pose, 7);
    EXPECT_EQ(fighter_->fingers->hand(FingerController::kRight).pose, 7);
    EXPECT_EQ(fighter_->face->expression(), 3);
}

}  // namespace

namespace {

TEST_F(PlayerBindingTest, WithoutActiveAttacksTheVoiceQueriesAnswerTheirDefaults) {
    // Covers a negative index, the first one and a later one. With no active attack each must give
    // the default answer instead of reading an entry.
    for (int32_t n : {-1, 0, 2}) {
        EXPECT_EQ(fighter_->getActiveAttack(n), nullptr) << n;
        EXPECT_EQ(fighter_->getActiveAttackDamage(n), 0.0f) << n;
        EXPECT_EQ(fighter_->getActiveAttackPart(n), 0) << n;
        EXPECT_FALSE(fighter_->hasActiveAttackStarted(n)) << n;
        EXPECT_FALSE(fighter_->isActiveAttackDamageMode1(n)) << n;
    }
    // The set has no attack records: the manager holds none.
    EXPECT_FALSE(fighter_->attackManager->attackData());
    EXPECT_FALSE(fighter_->attackManager->hitData());
}

}  // namespace
