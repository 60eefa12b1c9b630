// The fighter's per-frame update on the real animation component: a builder-made skeleton rooted at
// "CENTER_RT" and its animations move the fighter by root motion along its facing, and a fighter in
// a hit reaction whose animation lays it on the floor queues the down effects once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "../../../tools/datatool/omo_writer.h"
#include "../../../tools/datatool/vbn_writer.h"
#include "../presentation/skeleton_list_fixture.h"
#include "scripted_fighter.h"

namespace {

using fighter_test::kWalkPerFrame;
using testing::ElementsAre;
using Vector = PlayerCharacter::Vector;

constexpr int kFrames = 100;
constexpr float kNeckHeight = 0.6f;
// Standing, the root is at the hips.
constexpr float kHipHeight = 0.9f;

// The bones of the fake's skeleton: "CENTER_RT", "Neck" one above it, "THROW_NULL" and the weapons.
std::vector<uint8_t> skeleton() {
    datatool::VbnSource source;
    for (const auto& [name, parent] : fighter_test::centreRootedBones()) {
        datatool::VbnBone bone;
        bone.name = name;
        bone.id = static_cast<uint32_t>(source.bones.size());
        bone.parent = parent;
        if (bone.id != 0) bone.translation = {0.0f, kNeckHeight, 0.0f};
        source.bones.push_back(bone);
    }
    return datatool::writeBoneData(source);
}

// The root at `rootStep` · frame and the neck at `neck` above it.
std::vector<uint8_t> animation(const kvAnimation::vgVector& rootStep, float rootHeight, float neck) {
    datatool::OmoSource source;
    source.frameCount = kFrames;
    datatool::OmoTrack root;
    datatool::OmoChannel moved;
    for (int f = 0; f < kFrames; ++f) {
        const float t = static_cast<float>(f);
        moved.frames.push_back({rootStep.x * t, rootHeight + rootStep.y * t, rootStep.z * t, 1.0f});
    }
    root.components[datatool::kOmoTranslation] = moved;
    datatool::OmoTrack neckTrack;
    neckTrack.boneId = 1;
    datatool::OmoChannel raised;
    raised.encoding = 1;
    raised.frames.assign(kFrames, {0.0f, neck, 0.0f, 1.0f});
    neckTrack.components[datatool::kOmoTranslation] = raised;
    source.tracks = {root, neckTrack};
    return datatool::writeOmo(source);
}

class FighterSkeletonTest : public fighter_test::ScriptedFighterTest {
protected:
    void SetUp() override {
        kvAnimation::initialize();
        ASSERT_NE(kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr), nullptr);
        script_ = R"(
TICKS = 0
LIE = false
script = {}
function script.hdrOnTick___common_script__() SetInitShift("walk") end
function script.hdrOnTick_walk()
    TICKS = TICKS + 1
    if LIE then Shift("lie") end
end
function script.hdrOnTick_stand() TICKS = TICKS + 1 end
function script.hdrOnTick_lie() end
)";
        extraHeaders_ = {fighter_test::motionHeader("lie", "lie", 60)};
        const std::string set = characterIdString(5);
        skeletonList_ = {
            skeleton_test::boneResource(skeleton(), set),
            skeleton_test::animationResource("walk",
                                             animation({0, 0, kWalkPerFrame, 1}, kHipHeight, kNeckHeight)),
            skeleton_test::animationResource("stand", animation({0, 0, 0, 1}, kHipHeight, kNeckHeight)),
            // On the floor: the root 0.1 up, the neck 0.05 above it.
            skeleton_test::animationResource("lie", animation({0, 0, 0, 1}, 0.1f, 0.05f))};
        ScriptedFighterTest::SetUp();
    }
    void TearDown() override {
        ScriptedFighterTest::TearDown();
        kvAnimation::finalize();
    }
    void setGlobal(const char* name, bool value) {
        lua_State* L = fighter_->motHead->engine().luaState();
        lua_pushboolean(L, value ? 1 : 0);
        lua_setglobal(L, name);
    }
};

TEST_F(FighterSkeletonTest, TheBoundSkeletonIsTheFightersOwn) {
    EXPECT_EQ(fighter_->poseBoneCount(), 5);
    EXPECT_EQ(fighter_->rootBone, 0);
    EXPECT_EQ(fighter_->neckBone, 1);
    EXPECT_EQ(fighter_->throwBone, 2);
}

// The fighter walks as the animation's root does, along its facing: 0.1 per frame.
struct FacingCase {
    const char* name;
    float facing;
    float dx, dz;
};

class FighterSkeletonFacing : public FighterSkeletonTest, public testing::WithParamInterface<FacingCase> {};

TEST_P(FighterSkeletonFacing, TheRootMotionMovesTheFighter) {
    const FacingCase& c = GetParam();
    fighter_->facing = c.facing;
    fighter_->setRotation({0.0f, c.facing, 0.0f, 0.0f});
    step(1.0f, 3);
    const Vector before = fighter_->position;
    step(1.0f, 10);
    EXPECT_EQ(ticks(), 13);
    EXPECT_NEAR(fighter_->position.x - before.x, 10 * kWalkPerFrame * c.dx, 1e-4f);
    EXPECT_NEAR(fighter_->position.z - before.z, 10 * kWalkPerFrame * c.dz, 1e-4f);
    EXPECT_NEAR(fighter_->position.y, 0.0f, 1e-6f);
    // The root bone stands where the fighter does.
    const kvAnimation::vgMatrix44& root = fighter_->getBoneMatrices()[fighter_->rootBone];
    EXPECT_NEAR(root.m[3][0], fighter_->basePosition.x, 1e-4f);
    EXPECT_NEAR(root.m[3][2], fighter_->basePosition.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Facings, FighterSkeletonFacing,
                         testing::Values(FacingCase{"Ahead", 0.0f, 0.0f, 1.0f},
                                         FacingCase{"QuarterTurn", 0.25f, 1.0f, 0.0f}),
                         [](const testing::TestParamInfo<FacingCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FighterSkeletonTest, AFighterLaidOnTheFloorQueuesItsDownEffectsOnce) {
    step(1.0f, 2);
    flush();
    // In a hit reaction with a heavy down pending: standing, nothing reaches the floor.
    fighter_->status->setBit(9, true);
    fighter_->downKind = 1;
    fighter_->update(1.0f);
    EXPECT_TRUE(flush().sent.empty());
    EXPECT_EQ(fighter_->downLatch, 0);
    // The lying animation has the root and the neck below 0.2.
    fighter_->status->setBit(9, false);
    setGlobal("LIE", true);
    step(1.0f, 2);
    flush();
    fighter_->status->setBit(9, true);
    fighter_->downKind = 1;
    fighter_->update(1.0f);
    fighter_->downKind = 0;
    fighter_->update(1.0f);
    EXPECT_THAT(flush().sent, ElementsAre("evt_effect_down_light 1", "evt_effect_down_heavy 1"));
    EXPECT_EQ(fighter_->downKind, 0);
    EXPECT_EQ(fighter_->downLatch, 1);
}

}  // namespace
