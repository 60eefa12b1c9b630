// The sample fighter's skeleton through the C entry points: the host sees every bone and its name,
// the jab strikes with the fist on the hand bone (it reaches a close opponent and misses a far one),
// the walks move the fighter by their root motion, and a knock-down lays the body on the floor. The
// battle camera frames the two sample fighters from the side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "apps/battle_runner_host.h"

namespace {

using BattleRunner::BattleSetup;
using BattleRunner::DataFolder;
using BattleRunner::EventRecord;
using BattleRunner::FighterPosition;
using BattleRunner::Host;
using BattleRunner::KeyScript;

constexpr int64_t kStepLimit = 20000;
// Bones of data/anim/002/skeleton.json.
constexpr int kSkeletonBones = 93;
constexpr int kRightHand = 18;
constexpr int kNeck = 5;
// The first battle frame of the fight, after the round's call; the fighters stand 2 apart until then.
constexpr int64_t kFightStart = 122;

KeyScript keys(const std::string& text) {
    std::string error;
    std::optional<KeyScript> script = KeyScript::parse(text, error);
    EXPECT_TRUE(script.has_value()) << error;
    return script.value_or(KeyScript{});
}

// A battle without its intro between two sample fighters, driven by key scripts.
class SkeletonFight {
public:
    SkeletonFight(const std::string& firstKeys, const std::string& secondKeys, float secondHp = 450.0f)
        : data_(BATTLE_DATA_DIR), host_(data_, 7), first_(keys(firstKeys)), second_(keys(secondKeys)) {
        if (!host_.initialise(kStepLimit)) {
            ADD_FAILURE() << "the common data did not load";
            return;
        }
        BattleSetup setup;
        setup.mode = BattleRunner::kModeBattleWithoutIntro;
        setup.hp[1] = secondHp;
        setup.rules[0] = BattleRunner::plainRules();
        setup.rules[1] = BattleRunner::plainRules();
        host_.startBattle(setup, &first_, &second_);
    }

    // One battle frame on; false once the battle has finished.
    bool next() {
        const int64_t frame = host_.frame();
        for (int64_t step = 0; step < kStepLimit && host_.frame() == frame && !host_.finished(); ++step)
            host_.advance(true);
        for (EventRecord& event : host_.takeEvents()) events_.push_back(std::move(event));
        return !host_.finished();
    }
    void runTo(int64_t frame) {
        while (host_.frame() < frame && next()) {
        }
    }
    int64_t frame() const { return host_.frame(); }
    // The payloads of the events of that name, as bytes.
    std::vector<std::string> payloads(const std::string& name) const {
        std::vector<std::string> out;
        for (const EventRecord& e : events_)
            if (e.name == name) out.emplace_back(e.payload.begin(), e.payload.end());
        return out;
    }
    int count(const std::string& name) const {
        return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                              [&](const EventRecord& e) { return e.name == name; }));
    }

private:
    DataFolder data_;
    Host host_;
    KeyScript first_;
    KeyScript second_;
    std::vector<EventRecord> events_;
};

std::vector<BattleBoneTransform> bones(int side) {
    int count = 0;
    const auto* data =
        static_cast<const BattleBoneTransform*>(BattleCorePlayerGetBoneTransforms(side, &count));
    if (!data || count <= 0) return {};
    return std::vector<BattleBoneTransform>(data, data + count);
}

TEST(SampleSkeleton, TheHostSeesEveryBoneByName) {
    SkeletonFight fight("", "");
    fight.runTo(5);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(bones(side).size(), static_cast<size_t>(kSkeletonBones)) << side;
        std::set<std::string> names;
        for (int bone = 0; bone < kSkeletonBones; ++bone) {
            const char* name = BattleCorePlayerGetBoneName(side, bone);
            ASSERT_NE(name, nullptr) << bone;
            names.insert(name);
        }
        EXPECT_STREQ(BattleCorePlayerGetBoneName(side, 0), "POSITION");
        EXPECT_STREQ(BattleCorePlayerGetBoneName(side, kRightHand), "R_Hand");
        // The bones the fighter and its face and finger controllers look up.
        for (const char* name : {"KOSHI_jnt", "KUBI", "BASE", "L_Mayu1_Joint", "R_LipE_Joint", "L_FingerBase",
                                 "L_Pinky3", "R_FingerBase", "R_Pinky3", "EXTRA05"})
            EXPECT_EQ(names.count(name), 1u) << name;
    }
}

// The jab's fist is the sphere on the right hand: it hits a fighter the walk has brought into reach
// and misses one at the starting distance. Either way the hand goes out well in front of the body.
struct JabCase {
    const char* name;
    const char* keys;
    int64_t jabFrame;
    bool hits;
};

class SampleJab : public testing::TestWithParam<JabCase> {};

TEST_P(SampleJab, StrikesWithTheHand) {
    const JabCase& c = GetParam();
    SkeletonFight fight(c.keys, "");
    fight.runTo(c.jabFrame);
    float reach = 0.0f;
    const FighterPosition start = FighterPosition::read(0);
    const float towards = FighterPosition::read(1).x > start.x ? 1.0f : -1.0f;
    while (fight.frame() < c.jabFrame + 24 && fight.next()) {
        const std::vector<BattleBoneTransform> pose = bones(0);
        ASSERT_GT(pose.size(), static_cast<size_t>(kRightHand));
        reach = std::max(reach, (pose[kRightHand].Position[0] - start.x) * towards);
    }
    // Arm's length towards the opponent, where the guard holds the fist at about 0.3.
    EXPECT_GT(reach, 0.55f);
    EXPECT_LT(reach, 0.9f);
    EXPECT_EQ(fight.count("evt_damage"), c.hits ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(SampleFighter, SampleJab,
                         testing::Values(JabCase{"InReach", "0-160: 6\n170: LT\n", 170, true},
                                         JabCase{"TooFar", "130: LT\n", 130, false}),
                         [](const testing::TestParamInfo<JabCase>& info) {
                             return std::string(info.param.name);
                         });

// No script sets a walking speed: the fighter moves by the walk's root motion, 0.045 a frame forward
// and 0.03 back (less the first frame of a cycle, which starts from where the last one ended).
struct WalkCase {
    const char* name;
    const char* keys;
    float perFrame;
    std::string motion;
};

class SampleWalk : public testing::TestWithParam<WalkCase> {
protected:
    static constexpr int64_t kFrames = 24;
};

TEST_P(SampleWalk, MovesByRootMotion) {
    const WalkCase& c = GetParam();
    SkeletonFight fight(c.keys, "");
    fight.runTo(kFightStart + 4);
    const FighterPosition before = FighterPosition::read(0);
    const FighterPosition opponent = FighterPosition::read(1);
    // Before the fighter reaches its opponent.
    fight.runTo(kFightStart + 4 + kFrames);
    const FighterPosition after = FighterPosition::read(0);
    ASSERT_TRUE(before.known && after.known);
    const float towards = opponent.x > before.x ? 1.0f : -1.0f;
    const float moved = (after.x - before.x) * towards;
    EXPECT_NEAR(moved, c.perFrame * static_cast<float>(kFrames), std::fabs(c.perFrame) + 0.001f);
    EXPECT_NEAR(after.z, before.z, 0.01f);
    // The host reads the motion names behind the addresses the motion events carry.
    const std::vector<std::string> started = fight.payloads("battle_player_start_mothead");
    EXPECT_NE(std::find(started.begin(), started.end(), c.motion), started.end());
}

INSTANTIATE_TEST_SUITE_P(SampleFighter, SampleWalk,
                         testing::Values(WalkCase{"Forward", "0-300: 6\n", 0.045f, "walk_forward"},
                                         WalkCase{"Back", "0-300: 4\n", -0.03f, "walk_back"}),
                         [](const testing::TestParamInfo<WalkCase>& info) {
                             return std::string(info.param.name);
                         });

// The launcher throws the opponent up and it falls to the floor: its neck comes below the height at
// which the fighter reports reaching the floor.
TEST(SampleSkeleton, AKnockDownLaysTheNeckOnTheFloor) {
    SkeletonFight fight("0-160: 6\n170: 2+RT\n", "");
    fight.runTo(170);
    float lowest = 10.0f;
    while (fight.frame() < 330 && fight.next()) {
        const std::vector<BattleBoneTransform> pose = bones(1);
        ASSERT_GT(pose.size(), static_cast<size_t>(kNeck));
        lowest = std::min(lowest, pose[kNeck].Position[1]);
    }
    EXPECT_GE(fight.count("evt_damage"), 1);
    EXPECT_LT(lowest, 0.2f);
}

// A knock-out plays the common set's fall ("000/000_ko"): the loser ends on the floor.
TEST(SampleSkeleton, AKnockOutLaysTheLoserOnTheFloor) {
    SkeletonFight fight("0-160: 6\n170: LT\n", "", 30.0f);
    fight.runTo(170);
    float lowest = 10.0f;
    // The fall comes some way after the hit: wait for it, within the battle.
    while (fight.frame() < 900 && lowest >= 0.2f && fight.next()) {
        const std::vector<BattleBoneTransform> pose = bones(1);
        if (pose.size() > static_cast<size_t>(kNeck)) lowest = std::min(lowest, pose[kNeck].Position[1]);
    }
    EXPECT_EQ(fight.count("gamesys_ko"), 1);
    EXPECT_LT(lowest, 0.2f);
}

// The side camera through the C entry points: its look target lies between the fighters, 0.6 above
// their smoothed height of 0.5, at the distance of the default distance curve (3 at 0, 8 at 3, 13 at
// 6 and 18 from 12 apart).
float defaultSideDistance(float x) {
    const float keys[][2] = {{0.0f, 3.0f}, {3.0f, 8.0f}, {6.0f, 13.0f}, {12.0f, 18.0f}};
    for (size_t k = 1; k < 4; ++k) {
        if (x <= keys[k][0])
            return keys[k - 1][1] +
                   (keys[k][1] - keys[k - 1][1]) * (x - keys[k - 1][0]) / (keys[k][0] - keys[k - 1][0]);
    }
    return 18.0f;
}

TEST(SampleCamera, TheSideCameraFramesBothFighters) {
    SkeletonFight fight("", "");
    fight.runTo(100);
    const FighterPosition a = FighterPosition::read(0);
    const FighterPosition b = FighterPosition::read(1);
    ASSERT_TRUE(a.known && b.known);
    float eye[4] = {}, q[4] = {}, fov = 0.0f;
    BattleCoreEngineGetCameraData(eye, q, &fov);
    EXPECT_NEAR(fov, 36.0f, 1e-4f);
    // The camera's back axis, the third row of its rotation.
    const float back[3] = {2.0f * (q[0] * q[2] + q[3] * q[1]), 2.0f * (q[1] * q[2] - q[3] * q[0]),
                           1.0f - 2.0f * (q[0] * q[0] + q[1] * q[1])};
    const float distance = defaultSideDistance(std::fabs(b.x - a.x));
    EXPECT_NEAR(eye[0] - distance * back[0], (a.x + b.x) * 0.5f, 1e-3f);
    EXPECT_NEAR(eye[1] - distance * back[1], 1.1f, 1e-3f);
    EXPECT_NEAR(eye[2] - distance * back[2], 0.0f, 1e-3f);
}

}  // namespace
