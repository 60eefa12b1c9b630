// Motion lines: set-up from header line entries, speed adjustment, frame advance, posing for root
// motion, and the root-motion mix of several lines.
#include "fighter/motion/motion_line.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fake_animation_component.h"
#include "fighter/motion/blend_line_manager.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/player_status.h"
#include "fighter/motion/script_engine.h"
#include "motion_head_fixture.h"

namespace {

using motion_test::FakeAnimationComponent;
using Line = CharacterMotHeadMotionLine;
using Lines = CharacterMotHeadBlendLineManager;
using Op = FakeAnimationComponent::Op;

// On the fake: these cases check the order of the line's layer calls (a pose between a full weight
// and its reset, rates set after a play), which the real component's state does not show.
class MotionLineTest : public ::testing::Test {
protected:
    MotionLineTest() : lines(4) {
        anim.addAnimation("chr", "walk60", 60.0f);
        anim.addAnimation("chr", "punch30", 30.0f);
        anim.addAnimation("000", "common", 45.0f);
    }

    Line::Entry entry(const char* motion, float start, float end, float speed = 1.0f, float weight = 1.0f,
                      int32_t flags = 0) {
        Line::Entry e;
        e.motion = motion;
        e.start = start;
        e.end = end;
        e.speed = speed;
        e.weight = weight;
        e.flags = flags;
        return e;
    }

    FakeAnimationComponent anim;
    Lines lines;
};

struct SetUpCase {
    const char* name;
    const char* motion;
    float start, end, speed;
    float maxFrame;  // for adjust
    // expected
    bool active;
    const char* set;
    float duration;
    float startAfter, endAfter, speedAfter;
};

TEST_F(MotionLineTest, SetUpAndAdjustFollowTheEntry) {
    const SetUpCase cases[] = {
        {"negative range counts from the end", "walk60", -10, -1, 1, 9, true, "chr", 9, 50, 59, 1},
        {"end clamped to the length", "punch30", 0, 100, 2, 15, true, "chr", 15, 0, 30, 2},
        {"negative start clamps to zero", "punch30", -40, 10, 1, 10, true, "chr", 10, 0, 10, 1},
        {"speed zero spans the header", "walk60", 0, 30, 0, 60, true, "chr", -30, 0, 30, 0.5f},
        {"speed against the range plays backwards", "punch30", 0, 30, -1, 30, true, "chr", 30, 29, -1, -1},
        {"explicit set", "000/common", 0, 45, 1, 45, true, "000", 45, 0, 45, 1},
        {"unknown motion", "nothing", 0, 10, 1, 1, false, "", 0, 0, 0, 0},
        {"unknown set", "xyz/walk60", 0, 10, 1, 1, false, "", 0, 0, 0, 0},
        {"empty motion text", "", 0, 10, 1, 1, false, "", 0, 0, 0, 0},
        {"no motion text", nullptr, 0, 10, 1, 1, false, "", 0, 0, 0, 0},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        Lines layers(4);
        Line line;
        const float duration = line.setUp(entry(c.motion, c.start, c.end, c.speed), "chr", &anim, layers);
        EXPECT_FLOAT_EQ(duration, c.duration);
        EXPECT_EQ(line.hasLayer(), c.active);
        EXPECT_EQ(line.setName, c.set);
        if (!c.active) continue;
        line.adjust(c.maxFrame, &anim);
        EXPECT_FLOAT_EQ(line.start, c.startAfter);
        EXPECT_FLOAT_EQ(line.end, c.endAfter);
        EXPECT_FLOAT_EQ(line.baseSpeed, c.speedAfter);
        EXPECT_FLOAT_EQ(line.speed, c.speedAfter);
    }
}

TEST_F(MotionLineTest, SetUpWithoutComponentReleasesTheLine) {
    Line line;
    line.setUp(entry("walk60", 0, 60), "chr", &anim, lines);
    ASSERT_EQ(line.layer, 0);
    EXPECT_FLOAT_EQ(line.setUp(entry("walk60", 0, 60), "chr", nullptr, lines), 0.0f);
    EXPECT_EQ(line.layer, -1);
    EXPECT_EQ(lines.usedMask(), 0);
}

TEST_F(MotionLineTest, LinesTakeTheLowestFreeLayerAndExtraLinesShareTheLast) {
    Line l[6];
    for (Line& line : l) line.setUp(entry("walk60", 0, 60), "chr", &anim, lines);
    EXPECT_EQ(l[0].layer, 0);
    EXPECT_EQ(l[1].layer, 1);
    EXPECT_EQ(l[2].layer, 2);
    EXPECT_EQ(l[3].layer, 3);
    EXPECT_EQ(l[4].layer, 3);
    EXPECT_EQ(l[5].layer, 3);
    EXPECT_EQ(lines.usedMask(), 0xF);

    // A line that keeps its motion keeps its layer; flags move to previous flags.
    l[1].flags = 3;
    l[1].setUp(entry("punch30", 0, 30, 1, 0.5f, 4), "chr", &anim, lines);
    EXPECT_EQ(l[1].layer, 1);
    EXPECT_EQ(l[1].previousFlags, 3);
    EXPECT_EQ(l[1].flags, 4);
    EXPECT_FLOAT_EQ(l[1].weight, 0.5f);

    anim.clearLog();
    l[1].rootPosition = {1, 2, 3, 1};
    l[1].frame = 7;
    l[1].release(&anim, lines);
    EXPECT_EQ(l[1].layer, -1);
    EXPECT_TRUE(l[1].motionName.empty());
    EXPECT_FLOAT_EQ(l[1].speed, 0.0f);
    EXPECT_FLOAT_EQ(l[1].rootPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(l[1].frame, 7.0f);  // frame and range stay
    EXPECT_EQ(lines.usedMask(), 0xD);
    ASSERT_EQ(anim.calls.size(), 1u);
    EXPECT_EQ(anim.calls[0].op, Op::Clear);
    EXPECT_EQ(anim.calls[0].layer, 1);

    Line again;
    again.setUp(entry("walk60", 0, 60), "chr", &anim, lines);
    EXPECT_EQ(again.layer, 1);
}

TEST_F(MotionLineTest, StartPlayingShowsTheStartFrameWithBothRatesZero) {
    Line line;
    line.setUp(entry("walk60", 10, 50, 0.5f), "chr", &anim, lines);
    line.adjust(80, &anim);
    anim.clearLog();
    line.startPlaying(4, &anim);
    EXPECT_FLOAT_EQ(line.frame, 12.0f);
    ASSERT_EQ(anim.calls.size(), 3u);
    EXPECT_EQ(anim.calls[0].op, Op::Play);
    EXPECT_EQ(anim.calls[0].motion, "walk60");
    EXPECT_FLOAT_EQ(anim.calls[0].value, 12.0f);
    EXPECT_EQ(anim.calls[1].op, Op::PrimaryRate);
    EXPECT_FLOAT_EQ(anim.calls[1].value, 0.0f);
    EXPECT_EQ(anim.calls[2].op, Op::SecondaryRate);
    EXPECT_FLOAT_EQ(anim.calls[2].value, 0.0f);
}

TEST_F(MotionLineTest, AdvanceRoundsToThousandthsAndStaysInTheRange) {
    Line forward;
    forward.setUp(entry("walk60", 0, 10, 1), "chr", &anim, lines);
    forward.adjust(10, &anim);
    forward.frame = 0;
    forward.advance(1.0f / 3.0f);
    EXPECT_FLOAT_EQ(forward.frame, 0.333f);
    forward.frame = 9.5f;
    forward.advance(1.0f);
    EXPECT_FLOAT_EQ(forward.frame, 10.0f);
    forward.frame = 1.0f;
    forward.advance(-5.0f);
    EXPECT_FLOAT_EQ(forward.frame, 0.0f);

    Line backward;
    backward.setUp(entry("punch30", 0, 30, -1), "chr", &anim, lines);
    backward.adjust(30, &anim);
    backward.frame = 29;
    for (int i = 0; i < 40; ++i) backward.advance(1.0f);
    EXPECT_FLOAT_EQ(backward.frame, -1.0f);
    backward.advance(-100.0f);
    EXPECT_FLOAT_EQ(backward.frame, 29.0f);

    Line idle;
    idle.frame = 3;
    idle.speed = 1;
    idle.advance(1.0f);
    EXPECT_FLOAT_EQ(idle.frame, 3.0f);  // no layer, no advance
}

TEST_F(MotionLineTest, PosePlaysTheLineAloneAndQueuesItsWeight) {
    Line line;
    line.setUp(entry("walk60", 0, 60, 1, 0.8f), "chr", &anim, lines);
    line.frame = 5;
    anim.clearLog();
    Line::PoseArgs args;
    args.blendRate = 0.5f;
    line.pose(args, anim, lines);

    const Op expected[] = {Op::Play,          Op::Weight,   Op::PrimaryRate,
                           Op::SecondaryRate, Op::PoseUpTo, Op::Weight};
    ASSERT_EQ(anim.calls.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(anim.calls[i].op, expected[i]) << i;
    EXPECT_FLOAT_EQ(anim.calls[0].value, 5.0f);
    EXPECT_FLOAT_EQ(anim.calls[1].value, 1.0f);
    EXPECT_FLOAT_EQ(anim.calls[5].value, 0.0f);

    ASSERT_EQ(lines.blends().size(), 1u);
    EXPECT_EQ(lines.blends()[0].layer, 0);
    EXPECT_FLOAT_EQ(lines.blends()[0].weight, 0.4f);
    EXPECT_FLOAT_EQ(line.rootPosition.x, 5.0f);
    EXPECT_FLOAT_EQ(line.rootDelta.x, 5.0f);  // from the origin
    // Without a move bone the move position is root position + delta.
    EXPECT_FLOAT_EQ(line.movePosition.x, 10.0f);
}

// A component without a skeleton poses nothing; the line reads the origin instead of a null buffer.
TEST_F(MotionLineTest, PoseOnAComponentWithoutOutputReadsTheOrigin) {
    external_component::CAnimationComponent bare(2, 4);
    Line line;
    line.setName = "chr";
    line.motionName = "walk60";
    line.layer = 0;
    line.rootPosition = {3, 0, 0, 1};
    line.pose({}, bare, lines);
    EXPECT_FLOAT_EQ(line.rootDelta.x, -3.0f);
    EXPECT_FLOAT_EQ(line.rootPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(line.rootYaw, 0.0f);
}

// The motion head's own mix of a state tree's root motion.
using MixResult = CharacterMotHead::UpdateResult;
using MixState = CharacterMotHead::State;

Line activeLine(int layer, float weight, float yaw, float dx, float px) {
    Line line;
    line.layer = layer;
    line.motionName = "m";
    line.weight = weight;
    line.rootYaw = yaw;
    line.rootDelta = {dx, 0, 0, 1};
    line.rootPosition = {px, 0, 0, 1};
    return line;
}

std::shared_ptr<MixState> mixState(Line first, Line second, float blendRate, bool changed = false,
                                   float elapsed = 0.0f, float duration = 0.0f) {
    auto state = std::make_shared<MixState>();
    state->lines[0] = std::move(first);
    state->lines[1] = std::move(second);
    state->blendRate = blendRate;
    state->changed = changed ? 1 : 0;
    state->blendElapsed = elapsed;
    state->blendDuration = duration;
    return state;
}

MixResult mixed(const MixState& root) {
    const CharacterMotHead head(4);
    MixResult mix;
    head.mixRootMotion(root, mix);
    return mix;
}

// The yaw turns the short way round to each line's yaw, across the half turn too.
TEST(RootMotionMix, YawMixesTheShortWayRound) {
    struct Case {
        float from;  // the first line's yaw, taken whole
        float to;    // the second line's yaw, half taken
        float expected;
    };
    const Case cases[] = {
        {0.45f, -0.45f, 0.5f},   // 0.1 turn ahead, not 0.9 back
        {-0.45f, 0.45f, -0.5f},  // 0.1 turn back
        {0.1f, 0.3f, 0.2f},     {0.0f, 1.25f, 0.125f}, {0.0f, -1.75f, 0.125f},
        {0.0f, 0.75f, -0.125f}, {0.0f, 0.5f, -0.25f},
    };
    for (const Case& c : cases) {
        const auto root = mixState(activeLine(0, 1.0f, c.from, 0, 0), activeLine(1, 0.5f, c.to, 0, 0), 1.0f);
        EXPECT_NEAR(mixed(*root).rootYaw, c.expected, 1e-6f) << c.from << " to " << c.to;
    }
}

// Children blend over their parent by their lines' weights times their blend rates; only a state
// whose blend rate is above 0.5 decides whether the header changed.
TEST(RootMotionMix, LaterLinesBlendOverEarlierOnes) {
    struct Case {
        float childRate;
        bool changed;
    };
    for (const Case& c : {Case{0.25f, true}, Case{0.5f, true}, Case{0.75f, false}}) {
        const auto root = mixState(activeLine(0, 1.0f, 0, 2, 10), Line{}, 1.0f, true);
        root->children.push_back(mixState(activeLine(1, 1.0f, 0, 6, 20), Line{}, c.childRate, false));
        const MixResult mix = mixed(*root);
        EXPECT_FLOAT_EQ(mix.rootDelta.x, 2.0f + 4.0f * c.childRate) << c.childRate;
        EXPECT_FLOAT_EQ(mix.rootPosition.x, 10.0f + 10.0f * c.childRate) << c.childRate;
        EXPECT_FLOAT_EQ(mix.rootDelta.w, 1.0f);
        EXPECT_EQ(mix.changed != 0, c.changed) << c.childRate;
    }
    // A killed child and its children are left out.
    const auto root = mixState(activeLine(0, 1.0f, 0, 2, 10), Line{}, 1.0f);
    auto killed = mixState(activeLine(1, 1.0f, 0.25f, 6, 20), Line{}, 1.0f, true);
    killed->id = CharacterMotHead::kKilledId;
    killed->children.push_back(mixState(activeLine(2, 1.0f, 0, 8, 30), Line{}, 1.0f, true));
    root->children.push_back(killed);
    const MixResult mix = mixed(*root);
    EXPECT_FLOAT_EQ(mix.rootDelta.x, 2.0f);
    EXPECT_FLOAT_EQ(mix.rootYaw, 0.0f);
    EXPECT_EQ(mix.changed, 0);
}

TEST(RootMotionMix, BlendWeightIsTheLargestFadeLeftAndZeroWithoutFade) {
    const auto root = mixState(activeLine(0, 1.0f, 0, 0, 0), Line{}, 1.0f, false, 2.0f, 8.0f);
    root->children.push_back(mixState(activeLine(1, 1.0f, 0, 0, 0), Line{}, 1.0f, false, 6.0f, 8.0f));
    // Without a line a state changes nothing.
    root->children.push_back(mixState(Line{}, Line{}, 1.0f, true, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(mixed(*root).blendWeight, 0.75f);
    EXPECT_EQ(mixed(*root).changed, 0);
    // A later state with a line and no fade sets it back to 0.
    root->children.push_back(mixState(activeLine(2, 1.0f, 0, 0, 0), Line{}, 0.0f, false, 0.0f, 0.0f));
    const MixResult mix = mixed(*root);
    EXPECT_FLOAT_EQ(mix.blendWeight, 0.0f);
    EXPECT_FLOAT_EQ(mix.rootDelta.x, 0.0f);
    EXPECT_FLOAT_EQ(mix.rootDelta.w, 1.0f);
}

// ---- lines driven by the motion head's update ----------------------------------------------------

// The root walks along x one unit per frame; a sub-state waves along z two units per frame, at half
// weight. Both reach the fake component as layer weights and come back as root motion.
class LinesInUpdateTest : public ::testing::Test {
protected:
    LinesInUpdateTest() : head(4) {
        head.setDefaultScriptName("main");
        head.setAnimationSetName("chr");
        anim.addAnimation("chr", "walk60", 60.0f);
        anim.addAnimation("000", "wave", 30.0f);
        anim.setPose([](const std::string&, const std::string& motion, float frame, int) {
            kvAnimation::vgMatrix44 m;
            if (motion == "walk60") {
                m.m[3][0] = frame;
            } else {
                m.m[3][2] = 2.0f * frame;
            }
            return m;
        });
        auto walk = motion_test::header("walk", datatool::MhdHandlers::kBoth, 0);
        walk.lines[0].motion = "walk60";
        walk.lines[0].end = 60.0f;
        walk.lines[0].speed = 1.0f;
        auto wave = motion_test::header("wave", datatool::MhdHandlers::kBoth, 0);
        wave.lines[0].motion = "000/wave";
        wave.lines[0].end = 30.0f;
        wave.lines[0].speed = 1.0f;
        const char* script = R"(
script = {}
script.hdrOnTick___common_script__ = function() SetInitShift("walk") end
script.hdrOnEnter_walk = function() CreateSub("wave", true) end
script.hdrOnEnter_wave = function() SetBlendRate(0.5) end
)";
        EXPECT_TRUE(head.loadScript("main", motion_test::scriptHandle(script, {walk, wave}), &status));
        head.reset(&status);
    }

    CharacterMotHead::UpdateResult step() {
        CharacterMotHead::UpdateArgs args;
        args.position = position;
        args.rotation = rotation;
        args.status = &status;
        args.animation = &anim;
        args.advanceLines = 1;
        CharacterMotHead::UpdateResult result;
        anim.clearLog();
        head.update(args, &result, 1.0f);
        return result;
    }

    CharacterMotHead head;
    PlayerStatus status;
    FakeAnimationComponent anim;
    float position[3] = {0.0f, 0.0f, 0.0f};
    float rotation[3] = {0.0f, 0.0f, 0.0f};
};

TEST_F(LinesInUpdateTest, LayerWeightsReachTheComponent) {
    step();
    const auto root = head.getCurrentState();
    ASSERT_EQ(root->children.size(), 1u);
    const auto sub = root->children[0];
    EXPECT_EQ(root->lines[0].layer, 0);
    EXPECT_EQ(sub->lines[0].layer, 1);
    EXPECT_EQ(head.blendLines().usedMask(), 3);
    EXPECT_FLOAT_EQ(root->maxFrame, 60.0f);

    step();
    const auto weights = anim.callsOf(Op::Weight);
    // Every layer starts the update at 0; each line is posed alone (1, then 0); then the mix.
    ASSERT_EQ(weights.size(), 4u + 4u + 2u);
    for (int layer = 0; layer < 4; ++layer) {
        EXPECT_EQ(weights[layer].layer, layer);
        EXPECT_FLOAT_EQ(weights[layer].value, 0.0f);
    }
    EXPECT_EQ(weights[4].layer, 0);
    EXPECT_FLOAT_EQ(weights[4].value, 1.0f);
    EXPECT_FLOAT_EQ(weights[5].value, 0.0f);
    EXPECT_EQ(weights[6].layer, 1);
    EXPECT_FLOAT_EQ(weights[6].value, 1.0f);
    EXPECT_EQ(weights[8].layer, 0);
    EXPECT_FLOAT_EQ(weights[8].value, 1.0f);
    EXPECT_EQ(weights[9].layer, 1);
    EXPECT_FLOAT_EQ(weights[9].value, 0.5f);
    // Rates stay at 0 after every play.
    for (const auto& rate : anim.callsOf(Op::PrimaryRate)) EXPECT_FLOAT_EQ(rate.value, 0.0f);
    for (const auto& rate : anim.callsOf(Op::SecondaryRate)) EXPECT_FLOAT_EQ(rate.value, 0.0f);
}

TEST_F(LinesInUpdateTest, RootMotionMixesTheLinesAndTurnsIntoTheWorld) {
    const CharacterMotHead::UpdateResult first = step();
    // The shift of the first step shows no movement yet.
    EXPECT_FLOAT_EQ(first.rootDelta.x, 0.0f);
    EXPECT_FLOAT_EQ(first.rootDelta.z, 0.0f);

    step();
    const CharacterMotHead::UpdateResult steady = step();
    // Root: 1 along x per step at weight 1; the sub-state: 2 along z at 0.5.
    EXPECT_NEAR(steady.rootDelta.x, 0.5f, 1e-5f);
    EXPECT_NEAR(steady.rootDelta.z, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(steady.rootDelta.w, 1.0f);

    rotation[1] = 0.25f;  // a quarter turn about y: x goes to -z, z to x
    const CharacterMotHead::UpdateResult turned = step();
    EXPECT_NEAR(turned.rootDelta.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.rootDelta.z, -0.5f, 1e-5f);
}

TEST_F(LinesInUpdateTest, ResetGivesEveryLayerBack) {
    step();
    EXPECT_NE(head.blendLines().usedMask(), 0);
    head.reset(&status);
    EXPECT_EQ(head.blendLines().usedMask(), 0);
    step();
    EXPECT_EQ(head.getCurrentState()->lines[0].layer, 0);
}

}  // namespace
