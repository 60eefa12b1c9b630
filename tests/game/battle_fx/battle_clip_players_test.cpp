/*
 * Drives the battle's clip players and freeze shot frame by frame and checks which camera shows,
 * where the rig stands and which clip runs. The shared fixture builds one scene, one presentation
 * camera and one rig, and each test adds the component it needs. A frame passes after a player is
 * added and before it is started or sent an event. Calls and events go in between frames, and the
 * checks tell apart what changes at once from what changes on the next frame. The presentation
 * camera and the rig's own camera trade places when a clip starts and trade back when it ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle_fx/battle_clip_player.h"
#include "game/battle_fx/battle_freeze_shot.h"
#include "game/battle_fx/battle_fx_names.h"
#include "game/battle_fx/battle_side_clip_player.h"
#include "game/battle_fx/battle_speed_clip_player.h"
#include "game/services/battle_event_hub.h"
#include "game/services/mode_behaviour_switch.h"
#include "platform/anim/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Ref;
using platform::Vector3;

// Sets only the position; the record's other members keep what its default construction gives
// them.
BoneTransformRecord Bone(float x, float y, float z) {
    BoneTransformRecord record;
    record.position = {x, y, z};
    return record;
}

// A battle scene with both fighters' ground bones, the normal presentation camera under kind 4 and a
// rig carrying an animation and its own (switched-off) camera.
class BattleClipTest : public platform::testing::RuntimeTest {
protected:
    BattleClipTest() {
        // The ground bone gets index 1, so the second record of each side below is the one that
        // counts. Record 0 holds (9, 9, 9), which would show up in the expected positions if the
        // wrong bone were read.
        BattleNativeBridge::SetBoneNames({"Root", std::string(BattleFxNames::kGroundBone)});
        scene = platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        scene->SetBoneTransforms(0, {Bone(9, 9, 9), Bone(3, 5, 2)});
        scene->SetBoneTransforms(1, {Bone(9, 9, 9), Bone(-4, 5, 6)});
        presentation = platform::GameObject::Create("MainCamera")->AddComponent<platform::Camera>();
        ModeBehaviourSwitch::get_Instance()->Register(BattleFxNames::kPresentationKind, presentation);
        rig = platform::GameObject::Create("Rig");
        animation = rig->AddComponent<platform::Animation>();
        own = rig->AddComponent<platform::Camera>();
        // Starts off, so that finding it enabled later proves a player switched it on.
        own->setEnabled(false);
    }

    static std::shared_ptr<platform::AnimationClip> Clip(const char* name, float length = 1.0f) {
        return std::make_shared<platform::AnimationClip>(name, length);
    }
    // Sends the event for player 0 with an empty payload. The handlers run before this returns, as
    // the end event test relies on.
    static void Raise(const char* event) { BattleEventHub::get_Instance().Dispatch(event, 0, nullptr, 0); }

    Ref<BattleSceneController> scene;
    Ref<platform::Camera> presentation;
    Ref<platform::GameObject> rig;
    Ref<platform::Animation> animation;
    Ref<platform::Camera> own;
};

TEST_F(BattleClipTest, FirstShotPlaysUnderTheLocalFighterWithThePresentationOff) {
    const Ref<BattleClipPlayer> player = rig->AddComponent<BattleClipPlayer>();
    tick();
    player->Initialize(Clip("SpecialA"), Clip("SpecialB"));
    player->Begin();
    // Checked before any frame has run: the presentation goes dark inside Begin, while the clip,
    // the own camera and the position are read one frame later.
    EXPECT_FALSE(presentation->enabled());
    tick();
    EXPECT_EQ(player->state(), BattleClipPlayer::kFirstShot);
    EXPECT_TRUE(animation->IsPlaying("SpecialA"));
    EXPECT_TRUE(own->enabled());
    // The fighter's ground bone (3, 5, 2) with x negated and the height dropped to 0.
    EXPECT_EQ(rig->transform().position(), Vector3(-3, 0, 2));

    // The state is read only after the next frame, in which the second clip replaces the first.
    Raise(BattleFxNames::kSecondShotEvent);
    tick();
    EXPECT_EQ(player->state(), BattleClipPlayer::kSecondShot);
    EXPECT_TRUE(animation->IsPlaying("SpecialB"));
    EXPECT_FALSE(animation->IsPlaying("SpecialA"));
    // The second shot moves to the other fighter: bone (-4, 5, 6) gives (4, 0, 6).
    EXPECT_EQ(rig->transform().position(), Vector3(4, 0, 6));
    EXPECT_EQ(player->lastClipName(), "SpecialB");
}

TEST_F(BattleClipTest, WithoutASecondClipTheRequestSwapsOut) {
    const Ref<BattleClipPlayer> player = rig->AddComponent<BattleClipPlayer>();
    tick();
    // A null second clip is accepted. The request still moves the state on to the second shot, but
    // the cameras swap back instead of a clip playing.
    player->Initialize(Clip("SpecialA"), nullptr);
    player->Begin();
    tick();
    // The counter event asks for the second shot just as the second shot event does.
    Raise(BattleFxNames::kCounterShotEvent);
    tick();
    EXPECT_EQ(player->state(), BattleClipPlayer::kSecondShot);
    EXPECT_TRUE(presentation->enabled());
    EXPECT_FALSE(own->enabled());
}

TEST_F(BattleClipTest, ARequestWhileNoSecondShotCanStartIsDropped) {
    const Ref<BattleClipPlayer> player = rig->AddComponent<BattleClipPlayer>();
    tick();
    Raise(BattleFxNames::kSecondShotEvent);  // idle: nothing to extend
    tick();
    player->Initialize(Clip("SpecialA"), Clip("SpecialB"));
    player->Begin();
    // Had the idle request been kept, one of these frames would have gone on to the second shot,
    // since a second clip is there to play.
    tick(3);
    EXPECT_EQ(player->state(), BattleClipPlayer::kFirstShot);
}

TEST_F(BattleClipTest, StopPutsThePresentationBack) {
    const Ref<BattleClipPlayer> player = rig->AddComponent<BattleClipPlayer>();
    tick();
    player->Initialize(Clip("SpecialA"), nullptr);
    player->Begin();
    tick();
    // No frame follows, so Stop has to halt the animation and swap the cameras before it returns.
    player->Stop();
    EXPECT_EQ(player->state(), BattleClipPlayer::kIdle);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_TRUE(presentation->enabled());
    EXPECT_FALSE(own->enabled());
}

TEST_F(BattleClipTest, LocalSideOneTurnsTheRigAround) {
    scene->set_LocalPlayerIndex(1);
    const Ref<BattleSideClipPlayer> player = rig->AddComponent<BattleSideClipPlayer>();
    tick();
    player->SetClip(Clip("Side"));
    // The local index and this argument are both 1, and the rig is expected at side 1's bone, (-4,
    // 5, 6) turned into (4, 0, 6).
    player->Begin(1);
    tick();
    EXPECT_EQ(player->state(), BattleSideClipPlayer::kPlaying);
    EXPECT_EQ(rig->transform().position(), Vector3(4, 0, 6));
    const Vector3 forward = rig->transform().forward();
    // An unturned transform looks along +z, so -1 means half a turn about the vertical. The
    // tolerance absorbs the rounding of the rotation.
    EXPECT_NEAR(forward.z, -1.0f, 1e-5f);
    EXPECT_TRUE(own->enabled());
    EXPECT_FALSE(presentation->enabled());
}

TEST_F(BattleClipTest, SpeedPlayerHoldsStillWhileThePhaseIsDoneAndAppliesTheSpeedOnceBack) {
    scene->set_GameSpeed(0.5f);
    const Ref<BattleSpeedClipPlayer> player = rig->AddComponent<BattleSpeedClipPlayer>();
    tick();
    // Ten seconds keep the clip from running out during the few frames below, which would end the
    // playing state.
    player->SetClip(Clip("Speed", 10.0f));
    // There is no Begin for this player: Initialize arms it and the next frame finds it playing,
    // at the scene's game speed of 0.5.
    player->Initialize(0.0f, 0);
    tick();
    EXPECT_EQ(player->state(), BattleSpeedClipPlayer::kPlaying);
    EXPECT_FLOAT_EQ(animation->GetState("Speed")->speed(), 0.5f);
    EXPECT_TRUE(own->enabled());
    EXPECT_FALSE(presentation->enabled());

    scene->set_PhaseDone(true);
    tick();
    EXPECT_FLOAT_EQ(animation->GetState("Speed")->speed(), 0.0f);
    // Applied once: a speed set meanwhile stays until the target changes.
    animation->GetState("Speed")->setSpeed(3.0f);
    tick();
    EXPECT_FLOAT_EQ(animation->GetState("Speed")->speed(), 3.0f);
    // The target goes from 0 back to 0.5, and that change makes the player write the speed again,
    // over the 3.0 set by hand.
    scene->set_PhaseDone(false);
    tick();
    EXPECT_FLOAT_EQ(animation->GetState("Speed")->speed(), 0.5f);
    // Overrides the scene's game speed, which is still 0.5, with a target of 1.
    player->SetSpeedOne(true);
    tick();
    EXPECT_FLOAT_EQ(animation->GetState("Speed")->speed(), 1.0f);
}

TEST_F(BattleClipTest, SpeedPlayerSwapsOutWhenTheClipEnds) {
    const Ref<BattleSpeedClipPlayer> player = rig->AddComponent<BattleSpeedClipPlayer>();
    tick();
    player->SetClip(Clip("Short", 0.5f));
    player->Initialize(0.0f, 0);
    tick(4);
    // A clip that runs out leaves the player finished, whereas the end event leaves it idle.
    EXPECT_EQ(player->state(), BattleSpeedClipPlayer::kFinished);
    EXPECT_TRUE(presentation->enabled());
    EXPECT_FALSE(own->enabled());
}

TEST_F(BattleClipTest, SpeedPlayerEndEventStopsAndSwapsOut) {
    const Ref<BattleSpeedClipPlayer> player = rig->AddComponent<BattleSpeedClipPlayer>();
    tick();
    player->SetClip(Clip("Speed", 10.0f));
    player->Initialize(0.0f, 0);
    tick();
    // The checks follow without a frame, so the handler itself must stop the clip and swap the
    // cameras.
    Raise(BattleFxNames::kSpeedClipEndEvent);
    EXPECT_EQ(player->state(), BattleSpeedClipPlayer::kIdle);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_TRUE(presentation->enabled());
}

// One placement: the side handed to the player, which of the two initialisers is used, and the x
// scale and position expected after a frame.
struct MirrorCase {
    int side;
    bool centred;
    float scaleX;
    Vector3 position;
};

class SpeedPlayerPlacement : public BattleClipTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(SpeedPlayerPlacement, MirrorsTheFarSideAndCentresOnce) {
    const MirrorCase& c = GetParam();
    const Ref<BattleSpeedClipPlayer> player = rig->AddComponent<BattleSpeedClipPlayer>();
    tick();
    player->SetClip(Clip("Speed", 10.0f));
    if (c.centred) {
        player->InitializeCentred(0.0f, c.side);
    } else {
        player->Initialize(0.0f, c.side);
    }
    tick();
    EXPECT_EQ(rig->transform().localScale(), Vector3(c.scaleX, 1, 1));
    EXPECT_EQ(rig->transform().position(), c.position);
}

// Side 0 keeps its scale and side 1 is mirrored by an x scale of -1. The centred row stands midway
// between the two converted ground bones: (-3, 0, 2) and (4, 0, 6) give (0.5, 0, 4).
INSTANTIATE_TEST_SUITE_P(Sides, SpeedPlayerPlacement,
                         ::testing::Values(MirrorCase{0, false, 1.0f, {-3, 0, 2}},
                                           MirrorCase{1, false, -1.0f, {4, 0, 6}},
                                           MirrorCase{1, true, -1.0f, {0.5f, 0, 4}}));

// The freeze shot on a child of the shot's root, whose camera takes the presentation's pose.
class FreezeShotTest : public BattleClipTest {
protected:
    // Returns the child but keeps the root in a member, so a test can see the root go when the
    // shot ends. The child is parented before the shot is added, so the component sits under its
    // root from the start.
    Ref<platform::GameObject> AddShot() {
        root = platform::GameObject::Create("ShotRoot");
        root->AddComponent<platform::Camera>();
        const Ref<platform::GameObject> child = platform::GameObject::Create("Shot");
        child->transform().SetParent(&root->transform());
        child->AddComponent<BattleFreezeShot>();
        return child;
    }
    Ref<platform::GameObject> root;
};

TEST_F(FreezeShotTest, FreezesFromTheSecondToTheThirtiethFrame) {
    presentation->transform().setLocalPosition({0, 2, -10});
    const Ref<platform::GameObject> focus = platform::GameObject::Create(std::string(BattleFxNames::kFreezeFocusObject));
    focus->transform().setPosition({4, 2, 0});
    AddShot();
    tick();
    // Halfway between the presentation camera at (0, 2, -10) and the focus object at (4, 2, 0).
    EXPECT_EQ(root->transform().localPosition(), Vector3(2, 2, -5));
    // The first frame only places the camera; time stops on the second.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    tick();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_FALSE(presentation->enabled());
    tick(28);  // frame 30
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    ASSERT_TRUE(root);
    // Frame 31 ends the shot: time runs again, the presentation returns and the root is destroyed.
    // The span is checked in frames because scaled time stands still at a scale of 0.
    tick();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(presentation->enabled());
    EXPECT_FALSE(root);
}

TEST_F(FreezeShotTest, WithoutItsFocusObjectItEndsAtOnce) {
    // A scale other than 1 beforehand makes the check below prove that the ending shot writes 1.
    platform::Time::setTimeScale(0.5f);
    AddShot();
    tick();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(presentation->enabled());
    EXPECT_FALSE(root);
}

TEST_F(BattleClipTest, TeardownWithdrawsEverySubscription) {
    rig->AddComponent<BattleClipPlayer>();
    rig->AddComponent<BattleSpeedClipPlayer>();
    tick();
    // Both players are on the rig, yet just one of them listens for the second shot.
    EXPECT_EQ(BattleEventHub::get_Instance().ListenerCount(BattleFxNames::kSecondShotEvent), 1);
    platform::Object::Destroy(rig);
    // Destroy takes effect with the frame, so the counts are read after it. A subscription left
    // behind would let the hub call into a destroyed component.
    tick();
    EXPECT_EQ(BattleEventHub::get_Instance().ListenerCount(BattleFxNames::kSecondShotEvent), 0);
    EXPECT_EQ(BattleEventHub::get_Instance().ListenerCount(BattleFxNames::kSpeedClipEndEvent), 0);
}

}  // namespace
