// The stage holder: which asset it asks the host for, when it counts as loaded, and its floor in
// the hit-check manager.
#include "presentation/stage_model_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "base/resource/type_codes.h"
#include "battle_core.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_group.h"
#include "test_host.h"

namespace {

// The asset is just the id as raw bytes of an int. The handle reads the same number back, so a
// test can tell which asset was loaded.
std::vector<uint8_t> assetId(int id) {
    std::vector<uint8_t> bytes(sizeof id);
    std::memcpy(bytes.data(), &id, sizeof id);
    return bytes;
}

class StageModelControllerTest : public testing::Test {
protected:
    void SetUp() override {
        host_ = std::make_unique<TestHost>(TestHost::Mode::Synchronous);
        // Stage 7 is the only one the host knows at the start. Its asset name is the id padded to
        // three digits after an s.
        host_->addResource(static_cast<int>(vesk::kTypeStage), "s007", assetId(77));
        hits_ = HitCheckManager::createInstance();
    }
    void TearDown() override {
        HitCheckManager::destroyInstance();
        host_.reset();
        BattleCoreEngineDestroy();
    }

    bool waitLoaded(const StageModelController& stage) {
        // The load may finish after setStage has returned, so this polls up to 2000 times with
        // pauses of at least 1 ms. The state is asked once more at the end, so a load that
        // completes during the last pause still counts.
        for (int i = 0; i < 2000 && !stage.isLoaded(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return stage.isLoaded();
    }
    int requestsFor(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for each matching call, so repeated requests for one asset are
        // noticed.
        for (const TestHost::LoadCall& call : host_->loads()) n += call.path == name;
        return n;
    }
    size_t stageGroups() const { return hits_->getGroupCount(4); }

    std::unique_ptr<TestHost> host_;
    HitCheckManager* hits_ = nullptr;
};

TEST_F(StageModelControllerTest, SetStageRequestsTheAssetAndRegistersAFloor) {
    StageModelController stage;
    EXPECT_FALSE(stage.isLoaded());
    stage.setStage(7);
    EXPECT_EQ(stage.stageId(), 7);
    ASSERT_TRUE(waitLoaded(stage));
    EXPECT_EQ(requestsFor("s007"), 1);
    EXPECT_EQ(stage.handle().getEngineAssetId(), 77);
    EXPECT_EQ(stageGroups(), 1u);
    ASSERT_NE(stage.floorGroup(), nullptr);
    EXPECT_EQ(stage.floorGroup()->getType(), CHitGroup::kStageFloor);
    // The id kept by the stage must lead the manager to the very group that the stage returns.
    EXPECT_EQ(hits_->findGroup(static_cast<uint32_t>(stage.floorGroupId())), stage.floorGroup());

    stage.setStage(7);
    EXPECT_EQ(stageGroups(), 1u) << "the same stage changes nothing";
    EXPECT_TRUE(stage.isLoaded());
}

TEST_F(StageModelControllerTest, ANegativeIdReleasesTheStageAndItsFloor) {
    StageModelController stage;
    stage.setStage(7);
    ASSERT_TRUE(waitLoaded(stage));
    stage.setStage(-1);
    EXPECT_EQ(stage.stageId(), -1);
    EXPECT_FALSE(stage.isLoaded());
    EXPECT_EQ(stage.floorGroup(), nullptr);
    EXPECT_EQ(stageGroups(), 0u);
}

// A pending stage replaces the current one at the next negative id, once.
TEST_F(StageModelControllerTest, ANegativeIdLoadsThePendingStageInPlaceOfTheCurrentOne) {
    host_->addResource(static_cast<int>(vesk::kTypeStage), "s009", assetId(99));
    StageModelController stage;
    stage.setStage(7);
    ASSERT_TRUE(waitLoaded(stage));
    stage.setPendingStage(9);
    EXPECT_EQ(stage.pendingStageId(), 9);
    // The negative id is used up by the change to 9, so the stage does not pass through an empty
    // state that the caller can see.
    stage.setStage(-1);
    EXPECT_EQ(stage.stageId(), 9);
    EXPECT_EQ(stage.pendingStageId(), -1);
    ASSERT_TRUE(waitLoaded(stage));
    EXPECT_EQ(stage.handle().getEngineAssetId(), 99);
    EXPECT_EQ(stageGroups(), 1u) << "the floor of stage 7 went with it";
    EXPECT_EQ(hits_->findGroup(static_cast<uint32_t>(stage.floorGroupId())), stage.floorGroup());
    // Used once: the next negative id releases.
    stage.setStage(-1);
    EXPECT_EQ(stage.stageId(), -1);
    EXPECT_EQ(stageGroups(), 0u);

    // Setting the current stage again forgets the pending one; so does a negative pending id.
    stage.setStage(7);
    stage.setPendingStage(9);
    stage.setStage(7);
    EXPECT_EQ(stage.pendingStageId(), -1);
    stage.setPendingStage(9);
    // Any negative pending id means none, so the release that follows ends at -1 and not at stage
    // 9.
    stage.setPendingStage(-3);
    stage.setStage(-1);
    EXPECT_EQ(stage.stageId(), -1);
}

TEST_F(StageModelControllerTest, AnotherStageReplacesTheFirstAndAMissingAssetNeverLoads) {
    StageModelController stage;
    stage.setStage(7);
    ASSERT_TRUE(waitLoaded(stage));
    stage.setStage(8);
    EXPECT_EQ(stage.stageId(), 8);
    // The floor does not depend on the asset: stage 8 has one although its asset is missing, and
    // the floor of stage 7 is gone.
    EXPECT_EQ(stageGroups(), 1u);
    // The short wait gives a wrongly accepted load time to finish. Without it the check could pass
    // merely because it came too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(stage.isLoaded()) << "the host has no s008";
}

TEST_F(StageModelControllerTest, DestructionReleasesTheStage) {
    {
        StageModelController stage;
        stage.setStage(7);
        // The floor is registered as soon as setStage returns, so this does not wait for the
        // asset. The end of the inner block then runs the destructor.
        EXPECT_EQ(stageGroups(), 1u);
    }
    EXPECT_EQ(stageGroups(), 0u);
}

TEST_F(StageModelControllerTest, WithoutAHitCheckManagerTheFloorStaysUnregistered) {
    // The manager goes before the stage exists, so there is nowhere to register a floor and its id
    // stays -1. The asset must load all the same.
    HitCheckManager::destroyInstance();
    StageModelController stage;
    stage.setStage(7);
    EXPECT_EQ(stage.floorGroupId(), -1);
    ASSERT_TRUE(waitLoaded(stage));
    // The stage is released while there is still no manager, which has to work too. A new manager
    // is created afterwards, so that hits_ points to a live object again and TearDown finds one to
    // destroy.
    stage.release();
    hits_ = HitCheckManager::createInstance();
}

}  // namespace
