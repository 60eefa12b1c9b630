// The battle camera manager with fake fighters: the intro waits for both motion lists, the
// smoothing of the fighters' positions and heights, the side camera's distance from the curves and
// height responses, the output's field of view and rotation; camera animations of a builder-made
// "camerabone" rig start, end and queue their events, fail on an unknown name and do nothing under
// the lock flag; a fighter-relative animation is mirrored into the fighter's frame.
#include "presentation/battle_camera_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../../tools/datatool/vbn_writer.h"
#include "null_ext_interface.h"
#include "presentation/battle_camera_param.h"
#include "presentation/camera_target.h"
#include "presentation/event_queue.h"
#include "skeleton_list_fixture.h"

namespace {

using BattleCore::Vector;
using zl::draw::CameraComponent;
using zl::draw::CameraSide;
using namespace skeleton_test;

// The getters read the public fields on every call, so a test moves, turns or changes the state of
// a fighter by assigning a field, and the manager sees it at its next read.
class FakeFighter : public CameraTarget {
public:
    Vector getPosition() const override { return position; }
    Vector getRotation() const override { return rotation; }
    int32_t getCameraStateNumber() const override { return state; }
    bool checkCameraStatus(uint32_t id) const override { return statuses.count(id) != 0; }
    // Hands out a borrowed pointer that is null once list is empty; replacing list ends the old
    // one's life unless something else shares it.
    const vesk::ResourceList* getCameraMotionList() const override { return list.get(); }

    Vector position{0.0f, 0.0f, 0.0f, 1.0f};
    // Angles count in whole turns, not radians or degrees: the quarter-turn case below sets y to
    // 0.25.
    Vector rotation{0.0f, 0.0f, 0.0f, 0.0f};
    int32_t state = 0;
    std::set<uint32_t> statuses;
    std::shared_ptr<vesk::ResourceList> list;
};

class RecordingHost : public NullExtInterface {
public:
    void sendEvent(const std::string& name, int value, const void*, int, int, int) override {
        // rfind with position 0 can match only at the start, so this is a prefix test. Other
        // events the queue delivers are dropped, which lets tests compare the whole recorded list
        // exactly.
        if (name.rfind("evt_cameraanim", 0) == 0) sent.emplace_back(name, value);
    }
    std::vector<std::pair<std::string, int>> sent;
};

std::vector<uint8_t> rig() {
    return datatool::writeBoneData(datatool::cameraRigSource());
}

// frames frames with the camera at (1, 1, 5) and its target at the origin.
std::vector<uint8_t> shot(uint32_t frames) {
    // Every frame repeats the same translation, so expected positions don't depend on which frame
    // is showing. The two bones share x and y and lie 5 apart in z, which is where the distance of
    // 5 in the animation test comes from.
    datatool::OmoSource source;
    source.frameCount = frames;
    datatool::OmoTrack camera;
    datatool::OmoChannel at;
    at.frames.assign(frames, {1.0f, 1.0f, 5.0f, 1.0f});
    camera.components[datatool::kOmoTranslation] = at;
    datatool::OmoTrack target;
    target.boneId = 1;
    datatool::OmoChannel there;
    there.frames.assign(frames, {1.0f, 1.0f, 0.0f, 1.0f});
    target.components[datatool::kOmoTranslation] = there;
    source.tracks = {camera, target};
    return datatool::writeOmo(source);
}

// The start shows the first frame, so three updates keep the animation active and the fourth ends
// it.
constexpr uint32_t kShotFrames = 4;

class BattleCameraManagerTest : public LibraryHeapCase {
protected:
    // The base fixture goes first and the event queue second, before any manager exists; TearDown
    // undoes this in reverse.
    void SetUp() override {
        LibraryHeapCase::SetUp();
        EventQueue::createInstance();
        for (auto& fighter : fighters_) {
            fighter = std::make_shared<FakeFighter>();
            // Each fighter gets its own list with the same animation, so one list's loading state
            // can be changed without touching the other's.
            fighter->list = std::make_shared<vesk::ResourceList>(
                listOf({animationResource("intro_CAM", shot(kShotFrames))}));
        }
        // The fighters start 2 apart around x = 0, so the intro's look target has x = 0.
        fighters_[0]->position = {-1.0f, 0.0f, 0.0f, 1.0f};
        fighters_[1]->position = {1.0f, 0.0f, 0.0f, 1.0f};
        bones_.bind(vesk::ResourceHandleBase<vesk::ResourceData>(boneResource(rig(), "camerabone")));
    }
    void TearDown() override {
        // The manager goes before the queue it posts its events to.
        manager_.reset();
        EventQueue::destroyInstance();
        LibraryHeapCase::TearDown();
    }
    // Replaces any earlier manager, so a reference from a previous call dangles afterwards. The
    // parameter handle is left empty, and side picks which side of the stage line the camera
    // stands on.
    BattleCameraManager& make(bool side = false) {
        manager_ = std::make_unique<BattleCameraManager>(fighters_[0], fighters_[1],
                                                         CameraParamDataResourceHandle{}, bones_, side);
        return *manager_;
    }
    // One update is enough to leave the waiting state because both lists are already loaded. That
    // update also takes a first sample of the starting positions, which later smoothing still sees
    // until it ages out or the histories are reset.
    BattleCameraManager& running(bool side = false) {
        BattleCameraManager& manager = make(side);
        manager.update();
        EXPECT_TRUE(manager.isRunning());
        return manager;
    }
    // Clears the recorder before flushing, so each call returns only what was queued since the
    // last one. Tests also call it and ignore the result, to drop events left over from getting
    // the manager running.
    std::vector<std::pair<std::string, int>> events() {
        host_.sent.clear();
        EventQueue::getInstance()->flush(&host_);
        return host_.sent;
    }
    // Needs a manager from make() or running(), since it dereferences manager_ without a check.
    Vector outputPosition() const {
        float position[4], rotation[4], fov;
        manager_->getCameraOutput(position, rotation, &fov);
        return {position[0], position[1], position[2], position[3]};
    }

    std::shared_ptr<FakeFighter> fighters_[2];
    vesk::BoneResourceHandle bones_;
    std::unique_ptr<BattleCameraManager> manager_;
    RecordingHost host_;
};

TEST_F(BattleCameraManagerTest, TheIntroWaitsForBothMotionLists) {
    // The list is swapped before make(), so the manager never sees fighter 1 with a loaded one.
    fighters_[1]->list = std::make_shared<vesk::ResourceList>(
        listOf({animationResource("intro_CAM", shot(kShotFrames))}, vesk::ResourceListData::kLoading));
    BattleCameraManager& manager = make();
    manager.update();
    EXPECT_FALSE(manager.isRunning());
    // The state flips inside the same list object, so the manager has to look at it again on each
    // update rather than remember its first answer.
    fighters_[1]->list->data()->setState(vesk::ResourceListData::kLoaded);
    manager.update();
    EXPECT_TRUE(manager.isRunning());
    // The intro frames the fighters from 2.5 away, 0.6 above their middle.
    const Vector target = manager.component.getLookTarget();
    EXPECT_NEAR(target.x, 0.0f, 1e-5f);
    EXPECT_NEAR(target.y, 0.6f, 1e-5f);
    EXPECT_NEAR(manager.component.getDistance(), 2.5f, 1e-5f);
}

TEST_F(BattleCameraManagerTest, AGoneFighterStopsTheCamera) {
    BattleCameraManager& manager = make();
    // Drops the test's own reference. The expectations hold only if the manager doesn't share
    // ownership; otherwise the fighter would live on and the camera would run.
    fighters_[1].reset();
    manager.update();
    EXPECT_FALSE(manager.isRunning());
    EXPECT_FALSE(manager.startCameraAnimation("intro_CAM", 0, 0, false));
}

TEST_F(BattleCameraManagerTest, AFighterOnTheGroundSmoothsToHalfAUnitUp) {
    BattleCameraManager& manager = running();
    fighters_[0]->position = {2.0f, 0.0f, 0.7f, 1.0f};
    for (int step = 0; step < 5; ++step) manager.update();
    // The histories still hold the sample at x = -1 from running(). Clearing them leaves the next
    // update with a single sample, so the smoothed x is exactly 2.
    manager.resetHistories();
    manager.update();
    const Vector smoothed = manager.smoothedPosition(0);
    EXPECT_FLOAT_EQ(smoothed.x, 2.0f);
    EXPECT_FLOAT_EQ(smoothed.y, 0.5f);
    EXPECT_FLOAT_EQ(smoothed.z, 0.0f) << "the camera frames the fighters on the stage line";
    EXPECT_FLOAT_EQ(smoothed.w, 1.0f);
}

TEST_F(BattleCameraManagerTest, TheAirborneBlendRampsByAnEighth) {
    BattleCameraManager& manager = running();
    fighters_[0]->position = {-1.0f, 5.0f, 0.0f, 1.0f};
    // Step 1 gives 0.125 and step 8 gives 1; steps 9 and 10 check that the blend stays clamped
    // there.
    for (int step = 1; step <= 10; ++step) {
        manager.update();
        EXPECT_FLOAT_EQ(manager.airborneBlend(0), std::min(1.0f, 0.125f * static_cast<float>(step)));
    }
    // The blend is kept per fighter: the one still on the ground stays at 0.
    EXPECT_EQ(manager.airborneBlend(1), 0.0f);
    manager.resetHistories();
    EXPECT_EQ(manager.airborneBlend(0), 0.0f);
    EXPECT_EQ(manager.historySize(0), 0u);
}

TEST_F(BattleCameraManagerTest, AHoldingFighterKeepsItsSmoothedPosition) {
    BattleCameraManager& manager = running();
    // Lets the smoothing settle at x = 1 before the hold begins.
    for (int step = 0; step < 30; ++step) manager.update();
    const Vector kept = manager.smoothedPosition(1);
    fighters_[1]->state = 10;
    fighters_[1]->position = {6.0f, 0.0f, 0.0f, 1.0f};
    // Far more updates than the window needs, so a history that kept growing while the fighter
    // holds would break the bound below.
    for (int step = 0; step < 1000; ++step) manager.update();
    EXPECT_EQ(manager.smoothedPosition(1).x, kept.x);
    EXPECT_LE(manager.historySize(1),
              static_cast<size_t>(BattleCameraManager::kLargestWindow) + BattleCameraManager::kHistorySlack);
    // Leaving state 10 lets the very next update move the smoothed x from about 1 towards 6.
    fighters_[1]->state = 0;
    manager.update();
    EXPECT_GT(manager.smoothedPosition(1).x, kept.x);
}

TEST_F(BattleCameraManagerTest, HeightResponsesWidenTheSideDistance) {
    BattleCameraManager& manager = running();
    for (auto& fighter : fighters_) fighter->position = {0.0f, 10.0f, 0.0f, 1.0f};
    // Eight steps take the airborne blend to 1; the height window at distance 0 is empty.
    for (int step = 0; step < 12; ++step) manager.update();
    // With the blend at 1 the real height comes through in full, where a grounded fighter would
    // give 0.5.
    EXPECT_FLOAT_EQ(manager.smoothedPosition(0).y, 10.0f);
    EXPECT_FLOAT_EQ(manager.smoothedPosition(1).y, 10.0f);
    EXPECT_FLOAT_EQ(manager.component.get<CameraSide>().getDistance(), 6.0f);
}

TEST_F(BattleCameraManagerTest, TheSideCameraFollowsBothFighters) {
    BattleCameraManager& manager = running();
    fighters_[0]->position = {-2.0f, 0.0f, 0.0f, 1.0f};
    fighters_[1]->position = {4.0f, 0.0f, 0.0f, 1.0f};
    for (int step = 0; step < 200; ++step) manager.update();
    const Vector a = manager.smoothedPosition(0);
    const Vector b = manager.smoothedPosition(1);
    EXPECT_NEAR(a.x, -2.0f, 1e-4f);
    EXPECT_NEAR(b.x, 4.0f, 1e-4f);
    const Vector target = manager.component.getLookTarget();
    // The target is the middle of the pair, (-2 + 4) / 2 = 1, and their gap of 6 is the curve's
    // input. Taking the expected distance from the parameters keeps this test valid when the curve
    // is retuned.
    EXPECT_NEAR(target.x, 1.0f, 1e-4f);
    EXPECT_NEAR(manager.component.getDistance(), BattleCameraParam::instance().sideDistance(6.0f), 1e-4f);
    EXPECT_EQ(manager.patternIndex(), -1);
}

TEST_F(BattleCameraManagerTest, TheOutputGivesTheFieldOfViewInDegreesAndAUnitRotation) {
    for (const bool side : {false, true}) {
        BattleCameraManager& manager = running(side);
        manager.update();
        float position[4], rotation[4], fov;
        manager.getCameraOutput(position, rotation, &fov);
        // This is the next float above 36; EXPECT_FLOAT_EQ accepts up to four such steps.
        EXPECT_FLOAT_EQ(fov, 36.000004f);
        EXPECT_NEAR(rotation[0] * rotation[0] + rotation[1] * rotation[1] + rotation[2] * rotation[2] +
                        rotation[3] * rotation[3],
                    1.0f, 1e-5f);
        // The camera stands on the primary fighter's side of the stage line.
        EXPECT_EQ(position[2] > 0.0f, !side) << side;
        EXPECT_EQ(position[3], 1.0f);
    }
}

TEST_F(BattleCameraManagerTest, ACameraAnimationRunsToItsLastFrameWithItsEvents) {
    BattleCameraManager& manager = running();
    events();
    // No update follows before the start, so the animation's frame must come from the fighter's
    // current position, not the smoothed one.
    fighters_[1]->position = {3.0f, 0.0f, 0.0f, 1.0f};
    ASSERT_TRUE(manager.startCameraAnimation("intro_CAM", 1, 7, false));
    // The start event carries the fighter slot 1, not the 7 passed after it.
    EXPECT_EQ(events(), (std::vector<std::pair<std::string, int>>{{"evt_cameraanim_start", 1}}));
    EXPECT_EQ(manager.component.currentMode(), CameraComponent::kAnimation);
    EXPECT_TRUE(manager.isAnimationActive());
    // The rig stands in fighter 1's frame: its camera at (1, 1, 5) from (3, 0, 0).
    EXPECT_NEAR(outputPosition().x, 4.0f, 1e-5f);
    EXPECT_NEAR(outputPosition().z, 5.0f, 1e-5f);
    EXPECT_NEAR(manager.component.getDistance(), 5.0f, 1e-5f);

    for (uint32_t frame = 1; frame < kShotFrames; ++frame) {
        manager.update();
        EXPECT_TRUE(manager.isAnimationActive()) << frame;
    }
    EXPECT_TRUE(events().empty());
    manager.update();
    EXPECT_EQ(events(), (std::vector<std::pair<std::string, int>>{{"evt_cameraanim_end", 0}}));
    EXPECT_FALSE(manager.isAnimationActive());
    // The return to the side mode is checked one update after the end event.
    manager.update();
    EXPECT_EQ(manager.component.currentMode(), CameraComponent::kSide);
}

TEST_F(BattleCameraManagerTest, AFighterRelativeAnimationIsMirroredIntoTheFightersFrame) {
    BattleCameraManager& manager = running();
    fighters_[0]->position = {2.0f, 0.0f, 0.0f, 1.0f};
    // The rig's x offset of 1 is negated and added to the fighter's 2, giving 1; z stays 5.
    ASSERT_TRUE(manager.startCameraAnimation("intro_CAM", 0, 0, true));
    EXPECT_TRUE(manager.isFighterRelative());
    EXPECT_NEAR(outputPosition().x, 1.0f, 1e-5f) << "x mirrored, then carried to the fighter";
    EXPECT_NEAR(outputPosition().z, 5.0f, 1e-5f);

    // A quarter turn of the fighter turns its frame.
    fighters_[0]->rotation = {0.0f, 0.25f, 0.0f, 0.0f};
    // A new start is accepted while the previous animation is still active, and it overwrites the
    // relative flag and the base frame.
    ASSERT_TRUE(manager.startCameraAnimation("intro_CAM", 0, 0, false));
    EXPECT_FALSE(manager.isFighterRelative());
    // Row 3 holds the fighter's position and the rows above it the turned axes. The rig's z maps
    // to world x and its x to world -z, so the offset (1, 1, 5) lands at (7, 1, -1).
    const BattleCameraManager::Matrix& base = manager.fighterBaseMatrix();
    EXPECT_NEAR(base[0][2], -1.0f, 1e-6f);
    EXPECT_NEAR(base[2][0], 1.0f, 1e-6f);
    EXPECT_EQ(base[3], (std::array<float, 4>{2.0f, 0.0f, 0.0f, 1.0f}));
    manager.endCameraAnimation();
    EXPECT_FALSE(manager.isAnimationActive());
}

TEST_F(BattleCameraManagerTest, AnUnknownAnimationChangesOnlyTheRelativeFlag) {
    BattleCameraManager& manager = running();
    events();
    EXPECT_FALSE(manager.startCameraAnimation("missing_CAM", 0, 0, true));
    // The flag is stored before the name is looked up, so a failed start still changes it, while
    // mode, events and activity stay as they were.
    EXPECT_TRUE(manager.isFighterRelative());
    EXPECT_FALSE(manager.isAnimationActive());
    EXPECT_EQ(manager.component.requestedMode(), CameraComponent::kSide);
    EXPECT_TRUE(events().empty());
}

TEST_F(BattleCameraManagerTest, TheLockFlagStopsEveryStart) {
    BattleCameraManager& manager = running();
    events();
    manager.lockFlag = 1;
    EXPECT_FALSE(manager.startCameraAnimation("intro_CAM", 0, 0, true));
    // The lock is tested before anything is written, so unlike an unknown name it leaves even the
    // relative flag alone.
    EXPECT_FALSE(manager.isFighterRelative());
    EXPECT_FALSE(manager.isAnimationActive());
    EXPECT_TRUE(events().empty());
}

TEST_F(BattleCameraManagerTest, ShiftingAnOriginMovesThatSlotsBaseFrame) {
    BattleCameraManager& manager = running();
    ASSERT_TRUE(manager.startCameraAnimation("intro_CAM", 0, 0, false));
    const float before = outputPosition().x;
    manager.shiftCameraAnimationOrigin(5, {0.5f, 0.0f, 0.0f, 0.0f});
    manager.update();
    EXPECT_NEAR(outputPosition().x, before + 0.5f, 1e-5f) << "a slot above 1 is slot 0";
    // The animation was started on slot 0, so moving slot 1's frame by 3 must not show in the
    // output.
    manager.shiftCameraAnimationOrigin(1, {3.0f, 0.0f, 0.0f, 0.0f});
    manager.update();
    EXPECT_NEAR(outputPosition().x, before + 0.5f, 1e-5f);
}

}  // namespace
