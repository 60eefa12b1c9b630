// Attack objects on hand-driven motion states: the active window, hit counting with re-hit spacing,
// the end of an attack when its state changes header or dies, and the private record copies.
#include "combat/attack/player_attack_object.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "attack_object_fixture.h"
#include "combat/attack/player_attack_plain.h"

namespace {

using attacktest::advance;
using attacktest::attackRecord;
using attacktest::hitRecord;
using attacktest::makeState;
using attacktest::State;

// Builds an attack already set up on the given state. The attack does not keep that state alive,
// so the caller has to hold its own pointer for as long as the attack should run. With the
// defaults it has one hit, no re-hit spacing and no frame offset.
std::shared_ptr<PlayerAttackObjectGrapple> startAttack(const std::shared_ptr<State>& state, float start,
                                                       float active, int32_t hitCount = 1, float rehit = 0.0f,
                                                       float offset = 0.0f) {
    auto attack = std::make_shared<PlayerAttackObjectGrapple>(nullptr, state, nullptr);
    attack->setup(attackRecord(hitCount, rehit), hitRecord(start, active), offset);
    return attack;
}

// The expected window is start plus offset, then active frames on top, both limited to maxFrame.
// Offset gives 2 + 4 = 6 and 6 + 3 = 9; ClippedEnd gives 15 and min(15 + 10, 20) = 20.
struct WindowCase {
    const char* name;
    float start, active, offset, maxFrame;
    float expectedStart, expectedEnd;
    // Frames the state steps through from 0; whether the attack is active after each.
    std::vector<float> frames;
    // Needs one entry per frame in frames; the test asserts equal sizes before it indexes both.
    std::vector<bool> activeAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

class AttackWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(AttackWindow, OpensAndClosesAtItsFrames) {
    const WindowCase& c = GetParam();
    auto state = makeState(3, c.maxFrame);
    auto attack = startAttack(state, c.start, c.active, 1, 0.0f, c.offset);
    EXPECT_FLOAT_EQ(attack->getStartFrame(), c.expectedStart);
    EXPECT_FLOAT_EQ(attack->getEndFrame(), c.expectedEnd);
    ASSERT_EQ(c.frames.size(), c.activeAfter.size());
    for (size_t i = 0; i < c.frames.size(); ++i) {
        // Activity depends on the step just made, not only on the frame reached, so the frames
        // must be played in order. In Plain the step from 1 to 2 opens the window and the one from
        // 4 to 5 closes it: the start frame counts, the end frame does not.
        advance(*state, c.frames[i]);
        EXPECT_EQ(attack->isActiveNow(true), c.activeAfter[i]) << "at frame " << c.frames[i];
    }
}

// Each name becomes part of a test name, so it must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttackWindow,
    ::testing::Values(
        WindowCase{"Plain", 2, 3, 0, 100, 2, 5, {1, 2, 3, 4, 5, 6}, {false, true, true, true, false, false}},
        WindowCase{"Offset", 2, 3, 4, 100, 6, 9, {5, 6, 8, 9}, {false, true, true, false}},
        // A window lying wholly between two steps is active in the one step that jumps over it.
        WindowCase{"JumpedOver", 5, 1, 0, 100, 5, 6, {4, 7, 8}, {false, true, false}},
        // Beyond the state's end: start = end = its last frame, active only in the step reaching it.
        WindowCase{"PastMaxFrame", 30, 10, 0, 20, 20, 20, {19, 20, 20}, {false, true, false}},
        WindowCase{"ClippedEnd", 15, 10, 0, 20, 15, 20, {15, 19, 20}, {true, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// All three frames lie inside the window 0 to 10, so only the hit count of 0 can keep the attack
// inactive.
TEST(PlayerAttackObject, WithNoHitsIsNeverActive) {
    auto state = makeState(3);
    auto attack = startAttack(state, 0, 10, 0);
    for (float frame : {0.0f, 1.0f, 5.0f}) {
        advance(*state, frame);
        EXPECT_FALSE(attack->isActiveNow(true));
    }
}

TEST(PlayerAttackObject, SpacesItsHitsByTheRehitInterval) {
    auto state = makeState(3);
    auto attack = startAttack(state, 0, 100, 3, 10.0f);
    advance(*state, 1);
    ASSERT_TRUE(attack->update(nullptr));
    ASSERT_TRUE(attack->isActive());

    attack->onHit();
    EXPECT_EQ(attack->getHitsLeft(), 2);
    EXPECT_FLOAT_EQ(attack->getRehitTimer(), 10.0f);
    EXPECT_TRUE(attack->hasLanded());
    // The timer counts owner frames; the second hit may land 10 frames after the first.
    for (int frame = 2; frame <= 10; ++frame) {
        // The state moves first, then the attack updates, so each pass takes one frame off the
        // timer. Set to 10 at frame 1, it still has 1 left after the nine passes up to frame 10
        // and runs out at frame 11.
        advance(*state, static_cast<float>(frame));
        attack->update(nullptr);
        EXPECT_FALSE(attack->isActive()) << frame;
    }
    advance(*state, 11);
    attack->update(nullptr);
    EXPECT_TRUE(attack->isActive());

    attack->onHit();
    // Ten passes, frames 12 to 21, use up the timer of 10 that the hit at frame 11 started.
    for (int frame = 12; frame <= 21; ++frame) {
        advance(*state, static_cast<float>(frame));
        attack->update(nullptr);
    }
    EXPECT_TRUE(attack->isActive());
    attack->onHit();
    // After the last hit no timer starts, and the attack can no longer hit.
    EXPECT_EQ(attack->getHitsLeft(), 0);
    EXPECT_FLOAT_EQ(attack->getRehitTimer(), 0.0f);
    // Frame 40 is still inside the window of 0 to 100, so the attack is inactive because its hits
    // are spent, not because its time is over.
    advance(*state, 40);
    attack->update(nullptr);
    EXPECT_FALSE(attack->isActive());
    EXPECT_TRUE(attack->hasLanded());
}

TEST(PlayerAttackObject, EndsWhenItsStateChangesHeaderDiesOrGoes) {
    struct Case {
        const char* name;
        // Takes the pointer by reference so that the last case can drop the test's own hold on the
        // state. The lambdas capture nothing, which lets them convert to plain function pointers.
        void (*end)(std::shared_ptr<State>&);
    };
    const Case cases[] = {
        {"header change", [](std::shared_ptr<State>& s) { s->shiftCount += 1; }},
        {"killed", [](std::shared_ptr<State>& s) { s->id = CharacterMotHead::kKilledId; }},
        {"destroyed", [](std::shared_ptr<State>& s) { s.reset(); }},
    };
    for (const Case& c : cases) {
        auto state = makeState(4);
        auto attack = startAttack(state, 0, 50);
        advance(*state, 1);
        EXPECT_TRUE(attack->update(nullptr)) << c.name;
        EXPECT_TRUE(attack->hasStarted());
        c.end(state);
        // In the first two cases the state object still exists, yet the attack must no longer hand
        // it out.
        EXPECT_EQ(attack->lockOwnerState(), nullptr) << c.name;
        EXPECT_FALSE(attack->update(nullptr)) << c.name;
        EXPECT_FALSE(attack->isActiveNow(true)) << c.name;
        EXPECT_TRUE(attack->isWhiffed()) << c.name;
        // The same query was true before the state ended: without a valid owner state the attack
        // no longer counts as started, even though it ran.
        EXPECT_FALSE(attack->hasStarted()) << c.name;
    }
}

TEST(PlayerAttackObject, AnswersTheScriptsQueriesAboutItsWindow) {
    auto state = makeState(3);
    auto attack = startAttack(state, 7.5f, 3);
    // Starts at -1 so that the 5 below can only come from the call.
    int32_t frames = -1;
    advance(*state, 2.25f);
    EXPECT_TRUE(attack->framesToStart(&frames));
    // 7.5 - 2.25 leaves 5.25 frames, reported as 5 and not rounded up.
    EXPECT_EQ(frames, 5);
    EXPECT_FALSE(attack->hasStarted());
    advance(*state, 8);
    EXPECT_FALSE(attack->framesToStart(&frames));
    EXPECT_TRUE(attack->hasStarted());
    EXPECT_FALSE(attack->hasEnded());
    EXPECT_FALSE(attack->isWhiffed());
    // The window runs from 7.5 to 10.5, so frame 11 is the first one here past its end.
    advance(*state, 11);
    EXPECT_TRUE(attack->hasEnded());
    // Closed without a hit.
    EXPECT_TRUE(attack->isWhiffed());

    // With no owner state and no setup, the queries must still answer, with false, kNoOwnerId and
    // null.
    PlayerAttackObjectGrapple orphan(nullptr, nullptr, nullptr);
    EXPECT_FALSE(orphan.framesToStart(&frames));
    EXPECT_EQ(orphan.getOwnerStateId(), PlayerAttackObject::kNoOwnerId);
    EXPECT_EQ(orphan.getOwnerHeaderName(), nullptr);
}

TEST(PlayerAttackObject, TakesItsIdsFromTheLowTwentyBitsOfOneCounter) {
    auto state = makeState(3);
    PlayerAttackObjectGrapple first(nullptr, state, nullptr);
    PlayerAttackObjectGrapple second(nullptr, state, nullptr);
    // The sum is masked as well because the counter may wrap between the two: after 0xFFFFF comes
    // 0. The check also needs that no other attack object is created in between.
    EXPECT_EQ(static_cast<uint32_t>(second.getId()), (static_cast<uint32_t>(first.getId()) + 1) & 0xFFFFF);
    EXPECT_LT(first.getId(), PlayerAttackObject::kEmptyId);
    EXPECT_GE(first.getId(), 0);
}

TEST(PlayerAttackObject, NamesTheHeaderOfTheNearestStatePlayingOnALayer) {
    auto parent = makeState(1, 100, "hdr_parent");
    auto child = makeState(2, 100, "hdr_child");
    // A layer of -1 marks the state as not playing on a layer, so the search passes over the child
    // and goes on to its parent.
    child->lines[0].layer = -1;
    child->parent = parent;
    PlayerAttackObjectGrapple fromChild(nullptr, child, nullptr);
    ASSERT_NE(fromChild.getOwnerHeaderName(), nullptr);
    EXPECT_STREQ(fromChild.getOwnerHeaderName(), "hdr_parent");

    parent->lines[0].layer = -1;
    PlayerAttackObjectGrapple none(nullptr, child, nullptr);
    EXPECT_EQ(none.getOwnerHeaderName(), nullptr);
    // Only the header name is searched for up the parents; the id stays that of the attack's own
    // state.
    EXPECT_EQ(none.getOwnerStateId(), 2u);
}

TEST(PlayerAttackObject, KeepsItsRecordsWhenTheFileTextsGo) {
    auto state = makeState(3);
    std::string name = "a_jab";
    std::string reaction = "y_face";
    std::string follow = "follow_hit";
    PlayerAttackData attack = attackRecord(1);
    attack.name = name.c_str();
    attack.reactionName[3] = reaction.c_str();
    attack.damage = 42.0f;
    PlayerAttackHitData hit = hitRecord(0, 5);
    hit.followHitName = follow.c_str();
    PlayerAttackObjectGrapple object(nullptr, state, nullptr);
    object.setup(attack, hit, 0.0f);
    // A reload rewrites the file's bytes.
    name.assign(name.size(), 'x');
    // Assigning the same length overwrites the text in place, so a pointer kept from the original
    // record would now read as a row of x.
    reaction.assign(reaction.size(), 'x');
    follow.assign(follow.size(), 'x');
    attack.damage = 0.0f;
    ASSERT_NE(object.getAttackData(), nullptr);
    EXPECT_STREQ(object.getAttackData()->name, "a_jab");
    EXPECT_STREQ(object.getAttackData()->reactionName[3], "y_face");
    // Names that were not set stay null in the copy and do not become empty strings.
    EXPECT_EQ(object.getAttackData()->reactionName[0], nullptr);
    EXPECT_EQ(object.getAttackData()->hitEventName, nullptr);
    EXPECT_FLOAT_EQ(object.getAttackData()->damage, 42.0f);
    EXPECT_STREQ(object.getHitData()->followHitName, "follow_hit");
}

TEST(PlayerAttackObject, KeepsNineteenFlagBits) {
    PlayerAttackObjectGrapple object(nullptr, nullptr, nullptr);
    EXPECT_EQ(object.getFlags(), 0u);
    object.setFlag18(true);
    object.setFlag0(true);
    // Valid bits are 0 to 18. Setting 19 or -1 must change nothing, and reading 19 answers false.
    object.setFlag(19, true);
    object.setFlag(-1, true);
    EXPECT_EQ(object.getFlags(), (1u << 18) | 1u);
    EXPECT_TRUE(object.getFlag18());
    object.setFlag18(false);
    EXPECT_FALSE(object.getFlag18());
    EXPECT_FALSE(object.getFlag(19));
}

TEST(PlayerAttackObject, ClearsFlag14OnlyWhenItsGroupsComeOnFromOff) {
    HitCheckManager hitCheck;
    auto group = attacktest::sphereGroup(1, 1.0f);
    group->setEnabled(false);
    PlayerAttackObjectGrapple object(nullptr, nullptr, nullptr);
    // The hit-check manager is handed a bare pointer; the test keeps ownership and must remove the
    // group before it is destroyed.
    object.getHitGroupIds().push_back(static_cast<int32_t>(hitCheck.addAttackGroup(group.get())));
    object.getHitGroupIds().push_back(12345);  // not registered: skipped

    object.setFlag14(true);
    object.setGroupsEnabled(&hitCheck, true);
    EXPECT_TRUE(group->isEnabled());
    EXPECT_FALSE(object.getFlag14());
    // Set again while the group is already on. The second enable is no change from off to on, so
    // the flag has to survive it.
    object.setFlag14(true);
    object.setGroupsEnabled(&hitCheck, true);
    EXPECT_TRUE(object.getFlag14());
    object.setGroupsEnabled(&hitCheck, false);
    EXPECT_FALSE(group->isEnabled());
    hitCheck.removeGroup(static_cast<uint32_t>(object.getHitGroupIds()[0]));
}

TEST(PlayerAttackObjectGrapple, FollowsItsLeadShapeAfterEachCheck) {
    HitCheckManager hitCheck;
    PlayerAttackObjectGrapple object(nullptr, nullptr, nullptr);
    EXPECT_EQ(object.getVelocity().x, 0.0f);
    EXPECT_EQ(object.getVelocity().w, 1.0f);
    EXPECT_EQ(object.getPosition().w, 1.0f);

    // A group with no shape placed ahead of the lead: the object must pass over it and take its
    // position from the next group's shape.
    auto empty = std::make_unique<CHitGroup>(true);
    auto lead = attacktest::sphereGroup(2, 1.0f);
    object.getHitGroupIds().push_back(static_cast<int32_t>(hitCheck.addAttackGroup(empty.get())));
    object.getHitGroupIds().push_back(static_cast<int32_t>(hitCheck.addAttackGroup(lead.get())));
    kvAnimation::vgMatrix44 placed;
    // The fourth row of the matrix holds the translation, so the shape stands at x 1, z 2 for the
    // first check.
    placed.m[3][0] = 1.0f;
    placed.m[3][2] = 2.0f;
    lead->getShape(0)->setWorldMatrix(placed);
    object.postUpdate(&hitCheck);
    placed.m[3][0] = 4.0f;
    lead->getShape(0)->setWorldMatrix(placed);
    // Velocity is the move between two checks: x goes from 1 to 4, giving 3, and z stays at 2,
    // giving 0. The w part stays 1 and is not a difference.
    object.postUpdate(&hitCheck);

    EXPECT_FLOAT_EQ(object.getPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(object.getPosition().z, 2.0f);
    EXPECT_FLOAT_EQ(object.getVelocity().x, 3.0f);
    EXPECT_FLOAT_EQ(object.getVelocity().z, 0.0f);
    EXPECT_FLOAT_EQ(object.getVelocity().w, 1.0f);
    // Both groups must be unregistered here, since they are destroyed before the manager when the
    // test's locals go.
    for (int32_t id : object.getHitGroupIds()) hitCheck.removeGroup(static_cast<uint32_t>(id));
}

}  // namespace
