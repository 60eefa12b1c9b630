// The fighter object: construction, position and rotation, translation and push-back, the resets of
// a round, binding to loaded resources and the model's display flags.
#include "fighter/player_character.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/character_input.h"
#include "battle/game_parameter_manager.h"
#include "loaded_character_set.h"
#include "null_ext_interface.h"
#include "presentation/animation_component.h"
#include "presentation/event_queue.h"

namespace {

using fighter_test::ResourceManagerTest;
using testing::ElementsAre;
using Vector = BattleCore::Vector;

// Allowance for coordinates and yaws that went through float sums. Values that are merely stored
// are mostly compared with EXPECT_EQ instead.
constexpr float kTolerance = 1e-6f;

// The w part is compared exactly while x, y and z get the tolerance: a point must keep w at
// exactly 1 however it was moved. A not-a-number coordinate never matches, since every comparison
// with it is false.
MATCHER_P4(IsPoint, x, y, z, w, "") {
    return std::fabs(arg.x - x) < kTolerance && std::fabs(arg.y - y) < kTolerance &&
           std::fabs(arg.z - z) < kTolerance && arg.w == w;
}

// Input source that answers no keys and only remembers the last delay it was given.
class RecordingInput : public BattleCore::CharacterInput {
public:
    void update() override {}
    uint32_t getKeyLevel() const override { return 0; }
    uint32_t getKeyTrigger() const override { return 0; }
    uint32_t getKeyOffTrigger() const override { return 0; }
    int32_t getInputType() const override { return kTypeExternal; }
    void setDelay(int32_t frames) override { delay = frames; }
    // -1 means setDelay was never called; the tests only pass 3 and 5.
    int32_t delay = -1;
};

// Host that reduces each event to its name and value, as in "gamesys_instance_chara 1", and drops
// the pointer and the other three numbers. The order of arrival is kept, so a test can compare
// whole sequences.
class EventRecorder : public NullExtInterface {
public:
    void sendEvent(const std::string& name, int value, const void*, int, int, int) override {
        sent.push_back(name + " " + std::to_string(value));
    }
    std::vector<std::string> sent;
};

// The tests tell skills apart by id alone, so the second argument is the same for all.
SkillInfo skill(int32_t id) {
    return SkillInfo(id, 1);
}

// Entries past the list keep the default skill with id 0, which the refill takes as the end of the
// deck. The list must not be longer than the deck, as the index is not checked.
SkillDeck deckOf(std::initializer_list<int32_t> ids) {
    SkillDeck deck{};
    size_t i = 0;
    for (int32_t id : ids) deck[i++] = skill(id);
    return deck;
}

// Ids in slot order; an empty slot shows up as 0, so gaps in the hand stay visible in the
// comparison.
std::vector<int32_t> handIds(const PlayerCharacter& fighter) {
    std::vector<int32_t> ids;
    for (const PlayerCharacter::SkillSlot& slot : fighter.hand) ids.push_back(slot.skill.id);
    return ids;
}

TEST(PlayerCharacter, ConstructionGivesTheStartState) {
    const PlayerCharacter fighter(1);
    EXPECT_EQ(fighter.playerIndex, 1);
    EXPECT_EQ(fighter.characterId, -1);
    ASSERT_NE(fighter.getStatus(), nullptr);
    EXPECT_TRUE(fighter.getStatus()->checkStatus(PlayerStatus::kFriction));
    ASSERT_NE(fighter.animation, nullptr);
    EXPECT_EQ(fighter.animation->animationsPerLayer(), 2);
    EXPECT_EQ(fighter.animation->layerCount(), 12);
    EXPECT_EQ(fighter.physics.gravity, PlayerCharacter::kDefaultGravity);
    // Only the low 32 bits are set, so a 64-bit -1 would not compare equal to this.
    EXPECT_EQ(fighter.gravityOwner, 0x00000000FFFFFFFF);
    EXPECT_EQ(fighter.throwBone, -1);
    EXPECT_EQ(fighter.weaponBone01, PlayerCharacter::kNoBone);
    EXPECT_EQ(fighter.specialGaugeMax, 100);
    EXPECT_EQ(fighter.opponent, nullptr);
    EXPECT_EQ(fighter.input, nullptr);
    EXPECT_TRUE(fighter.deck.empty());
    // A vector may reserve more than it was asked for, so the capacities are checked as lower
    // bounds.
    EXPECT_GE(fighter.deck.capacity(), 10u);
    EXPECT_GE(fighter.intList.capacity(), 8u);
    ASSERT_EQ(fighter.hand.size(), 3u);
    for (const PlayerCharacter::SkillSlot& slot : fighter.hand) {
        EXPECT_TRUE(slot.isEmpty());
        EXPECT_EQ(slot.deckIndex, -1);
    }

    // The fighter's own generator starts where every engine generator starts.
    PlayerCharacter fresh(0);
    RandomGenerator reference(20160421);
    // Drawing a number changes the generator and the fighter above is const, hence the second
    // fighter. Two generators started from the same seed must agree on their first draw.
    EXPECT_EQ(fresh.random.next(), reference.next());
}

// One call has to write all three stored points; a point left behind would still be at its start
// value and fail here.
TEST(PlayerCharacter, SetPositionPlacesBodyGroundAndDisplay) {
    PlayerCharacter fighter(0);
    fighter.setPosition({1.5f, 2.0f, -3.0f, 1.0f});
    EXPECT_THAT(fighter.position, IsPoint(1.5f, 2.0f, -3.0f, 1.0f));
    EXPECT_THAT(fighter.bodyPosition, IsPoint(1.5f, 2.0f, -3.0f, 1.0f));
    EXPECT_THAT(fighter.basePosition, IsPoint(1.5f, 2.0f, -3.0f, 1.0f));
    EXPECT_THAT(fighter.getPosition(), IsPoint(1.5f, 2.0f, -3.0f, 1.0f));
}

// Angles are in turns, 1 being a full circle. The new yaw is the given yaw plus the old distance
// between yaw and motion yaw: in the second case 0.25 + (0.1 - 0.3) = 0.05. The motion yaw itself
// becomes the given yaw.
TEST(PlayerCharacter, SetRotationKeepsTheOffsetToTheMotionYawAndMovesTheTracker) {
    struct Case {
        const char* what;
        float oldYaw;
        float motionYaw;
        float trackerSecond;
        float givenYaw;
        float expectedYaw;
        float expectedSecond;
    };
    // The tracker's middle yaw changes only by whole turns, so it keeps its direction: 0.9 becomes
    // -0.1 and -1.2 becomes -0.2. Exactly half a turn lands on the negative end, 0.5 becoming
    // -0.5.
    const Case cases[] = {
        {"motion yaw equals yaw", 0.1f, 0.1f, 0.0f, 0.3f, 0.3f, 0.0f},
        {"offset kept", 0.1f, 0.3f, 0.0f, 0.25f, 0.05f, 0.0f},
        {"second yaw re-expressed", 0.0f, 0.0f, 0.9f, 0.1f, 0.1f, -0.1f},
        {"second yaw a whole turn away", 0.0f, 0.0f, -1.2f, 0.0f, 0.0f, -0.2f},
        {"second yaw half a turn on", 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerCharacter fighter(0);
        // The fields are written directly, because setRotation would bring the motion yaw in line
        // and the offset under test could not be set up.
        fighter.rotation = {0.0f, c.oldYaw, 0.0f, 0.0f};
        fighter.motionYaw = c.motionYaw;
        // The outer yaws start at 0.7, which no case passes in, so an entry that is not
        // overwritten is noticed.
        fighter.turnTracker.yaws = {0.7f, c.trackerSecond, 0.7f};
        fighter.setRotation({0.02f, c.givenYaw, 0.03f, 0.0f});
        EXPECT_NEAR(fighter.rotation.x, 0.02f, kTolerance);
        EXPECT_NEAR(fighter.rotation.y, c.expectedYaw, kTolerance);
        EXPECT_NEAR(fighter.rotation.z, 0.03f, kTolerance);
        // The given yaw is stored as it is, without arithmetic, so these three comparisons can be
        // exact.
        EXPECT_EQ(fighter.motionYaw, c.givenYaw);
        EXPECT_EQ(fighter.turnTracker.yaws[0], c.givenYaw);
        EXPECT_EQ(fighter.turnTracker.yaws[2], c.givenYaw);
        EXPECT_NEAR(fighter.turnTracker.yaws[1], c.expectedSecond, kTolerance);
    }
}

// The displacement is a direction with w 0, and the moved points must still have w 1. The centre
// has only three parts and moves by the same amount, its height going from 1.0 to 1.25.
TEST(PlayerCharacter, TranslateMovesEveryPointAndKeepsThemPoints) {
    PlayerCharacter fighter(0);
    fighter.setPosition({1.0f, 0.0f, 0.0f, 1.0f});
    // Set after setPosition, so that the expected values hold whatever that call does to the
    // centre.
    fighter.centrePosition = {1.0f, 1.0f, 0.0f};
    fighter.translate({0.5f, 0.25f, -2.0f, 0.0f});
    EXPECT_THAT(fighter.position, IsPoint(1.5f, 0.25f, -2.0f, 1.0f));
    EXPECT_THAT(fighter.bodyPosition, IsPoint(1.5f, 0.25f, -2.0f, 1.0f));
    EXPECT_THAT(fighter.basePosition, IsPoint(1.5f, 0.25f, -2.0f, 1.0f));
    EXPECT_THAT(fighter.centrePosition, ElementsAre(1.5f, 1.25f, -2.0f));
}

// Bits 8 to 12 count as being in damage; 7 and 13 are tested because they lie just outside the
// range. Each case takes a new fighter so that bits from earlier cases do not add up.
TEST(PlayerCharacter, InDamageWhileAnyHitReactionBitOrTheHeldBitIsSet) {
    struct Case {
        uint32_t bit;
        bool inDamage;
    };
    const Case cases[] = {{8, true}, {9, true}, {10, true}, {11, true}, {12, true}, {7, false}, {13, false}};
    for (const Case& c : cases) {
        PlayerCharacter fighter(0);
        fighter.getStatus()->setBit(c.bit, true);
        EXPECT_EQ(fighter.isInDamage(), c.inDamage) << c.bit;
    }
    // A new fighter already has its friction bit set, which must not count as damage.
    EXPECT_FALSE(PlayerCharacter(0).isInDamage());
}

TEST(PlayerCharacter, WallDistanceComesFromTheGameParameters) {
    PlayerCharacter fighter(0);
    // The parameters are a process-wide instance. One left over from another test would hide the
    // default distance of 17, so the test stops here if it finds one.
    ASSERT_EQ(GameParameterManager::getInstance(), nullptr);
    EXPECT_EQ(fighter.getWallDistance(), 17.0f);

    GameParameterManager* parameters = GameParameterManager::createInstance();
    const std::string text = R"({"wall_distance": 12.5})";
    // The message does not carry the text but its address at the start and its length at a fixed
    // offset. The text therefore has to stay alive until applyMessage returns. The remaining bytes
    // are zeroed so that they have a defined value.
    uint8_t payload[GameParameterManager::kMessagePayloadSize] = {};
    const char* pointer = text.c_str();
    const int32_t length = static_cast<int32_t>(text.size());
    // Copied with memcpy because a byte array gives no guarantee of alignment for a pointer or an
    // integer.
    std::memcpy(payload, &pointer, sizeof pointer);
    std::memcpy(payload + GameParameterManager::kMessageLengthOffset, &length, sizeof length);
    parameters->applyMessage(payload, sizeof payload);
    EXPECT_EQ(fighter.getWallDistance(), 12.5f);
    // Without this the instance, with its distance of 12.5, would stay for the tests that follow
    // in the same process.
    GameParameterManager::destroyInstance();
}

TEST(PlayerCharacter, ARawInputIsKeptWithoutOwningIt) {
    // Lives on the stack, so a fighter that tried to delete it would corrupt memory instead of
    // passing.
    RecordingInput source;
    {
        PlayerCharacter fighter(0);
        fighter.setInput(&source);
        EXPECT_EQ(fighter.input.get(), &source);
        fighter.setInputDelay(3);
        EXPECT_EQ(source.delay, 3);
        // The cast states that the raw pointer form is meant, as a shared_ptr can be made from
        // nullptr too.
        fighter.setInput(static_cast<BattleCore::CharacterInput*>(nullptr));
        EXPECT_EQ(fighter.input, nullptr);
        // With no input attached the delay goes nowhere. The source is detached at this point and
        // must keep the 3 it got before.
        fighter.setInputDelay(5);
        // Attached again so that the fighter is destroyed while it still holds the source, which
        // is the moment a wrong owner would delete it.
        fighter.setInput(&source);
    }
    // The fighter has gone and never deleted the source.
    EXPECT_EQ(source.delay, 3);

    auto shared = std::make_shared<RecordingInput>();
    PlayerCharacter fighter(0);
    fighter.setInput(shared);
    // One count for the test and one for the fighter: handed over as a shared_ptr, the input is
    // owned by both.
    EXPECT_EQ(shared.use_count(), 2);
}

TEST(PlayerCharacter, ResetStateClearsStatusPhysicsAndCombos) {
    PlayerCharacter fighter(0);
    PlayerStatus& status = *fighter.getStatus();
    // Construction sets friction, so it is cleared first; otherwise the check below would pass
    // even if the reset did nothing.
    status.setBit(PlayerStatus::kFriction, false);
    status.setBit(PlayerStatus::kAirborne, true);
    fighter.physics.gravity = -0.5f;
    fighter.physics.grounded = 1;
    fighter.physics.velocity = {1.0f, 2.0f, 3.0f, 1.0f};
    fighter.physics.pendingDisplacement = {1.0f, 0.0f, 0.0f, 1.0f};
    fighter.speedRate = 0.0f;
    fighter.comboCount = fighter.airComboCount = fighter.comboHits = fighter.skillHits = 4;
    fighter.hp = 10.0f;

    fighter.resetState();
    EXPECT_TRUE(status.checkStatus(PlayerStatus::kFriction));
    EXPECT_FALSE(status.checkStatus(PlayerStatus::kAirborne));
    EXPECT_EQ(fighter.physics.gravity, 0.0f);
    // The reset leaves negative zero. That equals 0.0f in the comparison above, so only the sign
    // bit can tell the two apart.
    EXPECT_TRUE(std::signbit(fighter.physics.gravity));
    EXPECT_EQ(fighter.physics.grounded, 0);
    EXPECT_THAT(fighter.physics.velocity, IsPoint(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_THAT(fighter.physics.pendingDisplacement, IsPoint(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(fighter.speedRate, 1.0f);
    EXPECT_EQ(fighter.comboCount + fighter.airComboCount + fighter.comboHits + fighter.skillHits, 0);
    EXPECT_EQ(fighter.poseReset, 1);
    // Hit points belong to the round reset.
    EXPECT_EQ(fighter.hp, 10.0f);
}

// A fighter in the middle of a round, with a deck of five.
class RoundResetTest : public testing::Test {
protected:
    // The fields get values that differ from what the reset must leave, so one that the reset
    // skips shows up. The first slot holds a charged skill 14: a reset that only filled empty
    // slots would keep it instead of dealing 11.
    void SetUp() override {
        fighter_.setDeck(deckOf({11, 12, 13, 14, 15}));
        fighter_.startHp = 350.0f;
        fighter_.hp = 20.0f;
        fighter_.barrier = 5.0f;
        fighter_.specialGauge = 80;
        fighter_.pinchFilled = fighter_.specialReady = fighter_.damaged = 1;
        fighter_.specialEnabled = 0;
        fighter_.frameCount = fighter_.scaledFrameCount = fighter_.scaledTime = 300.0f;
        fighter_.pendingDamage = 12.0f;
        fighter_.intList = {3, 4};
        fighter_.timeCardPoints = 1;
        fighter_.deckReadPosition = 4;
        fighter_.hand[0].skill = skill(14);
        fighter_.hand[0].charge = 70;
        fighter_.sequenceQueue = {"a"};
        fighter_.lateSequenceQueue = {"b"};
        fighter_.buffRequests[0] = {1};
        fighter_.buffRequests[1] = {2};
        fighter_.eventSequenceId = 4;
    }

    PlayerCharacter fighter_{0};
};

TEST_F(RoundResetTest, StartsTheRoundFromTheFirstDeckEntries) {
    fighter_.resetForRound();
    EXPECT_EQ(fighter_.hp, 350.0f);
    EXPECT_EQ(fighter_.barrier, 0.0f);
    EXPECT_EQ(fighter_.specialGauge, 0);
    EXPECT_EQ(fighter_.pinchFilled + fighter_.specialReady + fighter_.damaged, 0);
    EXPECT_EQ(fighter_.specialEnabled, 1);
    EXPECT_EQ(fighter_.frameCount + fighter_.scaledFrameCount + fighter_.scaledTime, 0.0f);
    EXPECT_EQ(fighter_.pendingDamage, 0.0f);
    EXPECT_TRUE(fighter_.intList.empty());
    EXPECT_EQ(fighter_.timeCardPoints, 0);
    EXPECT_TRUE(fighter_.sequenceQueue.empty());
    EXPECT_TRUE(fighter_.lateSequenceQueue.empty());
    EXPECT_TRUE(fighter_.buffRequests[0].empty());
    EXPECT_TRUE(fighter_.buffRequests[1].empty());
    EXPECT_EQ(fighter_.eventSequenceId, -1);
    EXPECT_EQ(fighter_.poseReset, 1);

    EXPECT_THAT(handIds(fighter_), ElementsAre(11, 12, 13));
    // Three entries were dealt, so the next one to be read is entry 3, skill 14.
    EXPECT_EQ(fighter_.deckReadPosition, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fighter_.hand[i].deckIndex, i);
        EXPECT_EQ(fighter_.hand[i].charge, 0);
    }
}

TEST_F(RoundResetTest, TheHandFollowsTheSlotCount) {
    struct Case {
        int32_t slots;
        std::vector<int32_t> hand;
    };
    // The slot count is held between 0 and 9: -4 gives an empty hand and 40 gives nine slots.
    // Slots beyond the five deck entries exist but stay empty.
    const Case cases[] = {
        {1, {11}},
        {5, {11, 12, 13, 14, 15}},
        {7, {11, 12, 13, 14, 15, 0, 0}},  // the deck is shorter than the hand
        {0, {}},
        {-4, {}},
        {40, {11, 12, 13, 14, 15, 0, 0, 0, 0}},
    };
    // The same fighter goes through all the cases, so the hand has to shrink as well as grow, for
    // example from seven slots to none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots);
        fighter_.skillSlotCount = c.slots;
        fighter_.resetForRound();
        EXPECT_EQ(handIds(fighter_), c.hand);
    }
}

// A fixed hand only stops the dealing. The old skill 14 is still thrown out and the deck position
// still goes back to 0.
TEST_F(RoundResetTest, AFixedHandIsNotRefilled) {
    fighter_.fixedHand = 1;
    fighter_.resetForRound();
    EXPECT_THAT(handIds(fighter_), ElementsAre(0, 0, 0));
    EXPECT_EQ(fighter_.deckReadPosition, 0);
}

// After the reset the hand is 11, 12, 13 and the next entry is 14. Emptying the middle slot draws
// 14 into it and leaves its neighbours alone. Emptying all three then finds only 15, so the last
// two slots stay empty.
TEST_F(RoundResetTest, RefillSkipsFilledSlotsAndStopsAtTheDeckEnd) {
    fighter_.resetForRound();
    fighter_.hand[1] = PlayerCharacter::SkillSlot{};
    fighter_.refillHand();
    EXPECT_THAT(handIds(fighter_), ElementsAre(11, 14, 13));
    // The index is the place in the deck, not in the hand: slot 1 now holds entry 3.
    EXPECT_EQ(fighter_.hand[1].deckIndex, 3);
    fighter_.hand[0] = fighter_.hand[1] = fighter_.hand[2] = PlayerCharacter::SkillSlot{};
    fighter_.refillHand();
    EXPECT_THAT(handIds(fighter_), ElementsAre(15, 0, 0));
}

// A fighter bound to a loaded set of character 5.
class BoundFighterTest : public ResourceManagerTest {
protected:
    void SetUp() override {
        ResourceManagerTest::SetUp();
        makeLoaded(set_, 5);
        ASSERT_TRUE(set_.isLoaded());
    }
    void TearDown() override {
        // Members are destroyed only after TearDown has finished, so the fighter and the set are
        // let go by hand here, before the base fixture takes down what they were loaded from.
        fighter_.reset();
        set_ = CharacterResourceSet{};
        EventQueue::destroyInstance();
        GameParameterManager::destroyInstance();
        ResourceManagerTest::TearDown();
    }

    // Empties the queue into a recorder. Without a queue the list is simply empty, so the caller
    // has to create one before the action it wants to observe.
    std::vector<std::string> flushEvents() {
        EventRecorder host;
        if (EventQueue* queue = EventQueue::getInstance()) queue->flush(&host);
        return host.sent;
    }

    CharacterResourceSet set_;
    // Index 1 is the number that appears at the end of this fighter's events.
    std::unique_ptr<PlayerCharacter> fighter_ = std::make_unique<PlayerCharacter>(1);
};

TEST_F(BoundFighterTest, BindingASetThatIsNotLoadedChangesNothing) {
    CharacterResourceSet loading;
    // A successful load call only starts the loading; the set does not count as loaded yet, which
    // is the state this test needs.
    ASSERT_TRUE(loading.load(6, 0, {}));
    EXPECT_FALSE(fighter_->bindResources(loading));
    EXPECT_FALSE(fighter_->adoptOpponentResources(loading));
    EXPECT_EQ(fighter_->characterId, -1);
    EXPECT_EQ(fighter_->resources.model, nullptr);
    EXPECT_EQ(fighter_->opponentResources.model, nullptr);
    EXPECT_FALSE(fighter_->isResourceLoaded());
}

TEST_F(BoundFighterTest, BindingTakesTheSetAndHasTheHostInstanceTheModel) {
    // Must exist before the binding, as the event is queued during that call.
    EventQueue::createInstance();
    ASSERT_TRUE(fighter_->bindResources(set_));
    EXPECT_EQ(fighter_->characterId, 5);
    EXPECT_EQ(fighter_->resources.model, set_.model);
    EXPECT_TRUE(fighter_->isResourceLoaded());
    EXPECT_EQ(fighter_->isBigCharacter, 0);
    // A model without bone data has scale 1; a skeleton without the named bones binds none.
    EXPECT_EQ(fighter_->modelScale, 1.0f);
    EXPECT_EQ(fighter_->rootBone, PlayerCharacter::kNoBone);
    EXPECT_EQ(fighter_->centreBone, PlayerCharacter::kNoBone);
    EXPECT_EQ(set_.model->instancedPlayer(), 1);
    // The voice bank failed to load, and no item was chosen: only the model is instanced.
    EXPECT_THAT(flushEvents(), ElementsAre("gamesys_instance_chara 1"));
}

TEST_F(BoundFighterTest, BigCharactersAreThoseTheGameParametersList) {
    CharacterResourceSet big;
    makeLoaded(big, 213);
    // No message is applied, so the list comes from the parameters' built-in values: 213 is in it
    // and 5 is not.
    GameParameterManager::createInstance();
    ASSERT_TRUE(fighter_->bindResources(big));
    EXPECT_EQ(fighter_->isBigCharacter, 1);
    // Binding again has to clear the mark left by the previous character, not just set it for big
    // ones.
    ASSERT_TRUE(fighter_->bindResources(set_));
    EXPECT_EQ(fighter_->isBigCharacter, 0);
}

TEST_F(BoundFighterTest, ReleaseUnbindsTheCharacter) {
    ASSERT_TRUE(fighter_->bindResources(set_));
    ASSERT_TRUE(fighter_->adoptOpponentResources(set_));
    // The test model gives scale 1, so these values are written by hand after binding; otherwise
    // the release would have nothing to undo.
    fighter_->modelScale = 1.2f;
    fighter_->isBigCharacter = 1;
    fighter_->previousPose.resize(3);
    fighter_->boneParents = {0x0FFFFFFF, 0};
    fighter_->releaseResources();
    EXPECT_EQ(fighter_->characterId, -1);
    EXPECT_EQ(fighter_->isBigCharacter, 0);
    EXPECT_EQ(fighter_->modelScale, 1.0f);
    EXPECT_EQ(fighter_->rootBone, -1);
    EXPECT_EQ(fighter_->moveBone, -1);
    EXPECT_EQ(fighter_->centreBone, -1);
    EXPECT_TRUE(fighter_->previousPose.empty());
    EXPECT_TRUE(fighter_->boneParents.empty());
    EXPECT_FALSE(fighter_->isResourceLoaded());
    EXPECT_EQ(fighter_->opponentResources.model, nullptr);
    // The record's set is untouched.
    EXPECT_TRUE(set_.isLoaded());
}

TEST_F(BoundFighterTest, OpponentResourcesAreACopyOfTheLoadedSet) {
    ASSERT_TRUE(fighter_->adoptOpponentResources(set_));
    // The same model pointer: copying the set shares the model and does not duplicate it.
    EXPECT_EQ(fighter_->opponentResources.model, set_.model);
    EXPECT_EQ(fighter_->opponentResources.characterId, 5);
    // Adopting does not bind the fighter itself.
    EXPECT_FALSE(fighter_->isResourceLoaded());
}

TEST_F(BoundFighterTest, PushBackMovesAgainstTheFacingOnlyWhenItMayRun) {
    ASSERT_TRUE(fighter_->bindResources(set_));
    fighter_->setPosition({2.0f, 0.0f, 0.0f, 1.0f});
    // A quarter turn faces +x, so the push goes to -x and 2.0 becomes 1.5. Facing 0 is +z, which
    // the second push below uses.
    fighter_->facing = 0.25f;
    fighter_->pushBack = 0.5f;
    EXPECT_THAT(fighter_->applyPushBack(true), IsPoint(-0.5f, 0.0f, 0.0f, 1.0f));
    EXPECT_THAT(fighter_->position, IsPoint(1.5f, 0.0f, 0.0f, 1.0f));
    EXPECT_THAT(fighter_->basePosition, IsPoint(1.5f, 0.0f, 0.0f, 1.0f));
    EXPECT_THAT(fighter_->bodyPosition, IsPoint(1.5f, 0.0f, 0.0f, 1.0f));
    // The centre was still at 0 before the push, so it shows the displacement alone and not the
    // position.
    EXPECT_NEAR(fighter_->centrePosition[0], -0.5f, kTolerance);

    fighter_->facing = 0.0f;
    EXPECT_THAT(fighter_->applyPushBack(true), IsPoint(0.0f, 0.0f, -0.5f, 1.0f));

    struct Case {
        const char* what;
        bool flag;
        float pushBack;
        uint8_t active;
    };
    // Each case breaks a single condition and leaves the others fulfilled, so every condition is
    // shown to stop the push by itself. The answer is then a zero displacement, still with w 1.
    const Case stays[] = {
        {"flag cleared", false, 0.5f, 1},
        {"no push-back", true, 0.0f, 1},
        {"negative push-back", true, -0.5f, 1},
        {"inactive", true, 0.5f, 0},
    };
    for (const Case& c : stays) {
        SCOPED_TRACE(c.what);
        const Vector before = fighter_->position;
        fighter_->pushBack = c.pushBack;
        fighter_->active = c.active;
        EXPECT_THAT(fighter_->applyPushBack(c.flag), IsPoint(0.0f, 0.0f, 0.0f, 1.0f));
        EXPECT_THAT(fighter_->position, IsPoint(before.x, before.y, before.z, 1.0f));
    }
}

// Without resources postUpdate returns before clearing anything. With them it clears the push-back
// and the requests even for an inactive fighter, whereas applyPushBack needs the fighter active.
TEST_F(BoundFighterTest, WithoutLoadedResourcesTheStepSlotsLeaveTheFighterAlone) {
    PlayerCharacter unbound(0);
    unbound.pushBack = 0.5f;
    unbound.landRequest = 1;
    unbound.noDamageHit = 1;
    EXPECT_THAT(unbound.applyPushBack(true), IsPoint(0.0f, 0.0f, 0.0f, 1.0f));
    unbound.postUpdate();
    EXPECT_EQ(unbound.pushBack, 0.5f);
    EXPECT_EQ(unbound.landRequest, 1);

    ASSERT_TRUE(fighter_->bindResources(set_));
    fighter_->pushBack = 0.5f;
    fighter_->landRequest = 1;
    fighter_->noDamageHit = 1;
    fighter_->active = 0;
    fighter_->postUpdate();
    EXPECT_EQ(fighter_->pushBack, 0.0f);
    EXPECT_EQ(fighter_->landRequest, 0);
    EXPECT_EQ(fighter_->noDamageHit, 0);
}

TEST_F(BoundFighterTest, ShowingAHiddenModelSettlesThePose) {
    fighter_->setModelVisible(true);
    EXPECT_EQ(set_.model->visible, 0) << "not bound: ignored";

    ASSERT_TRUE(fighter_->bindResources(set_));
    // Cleared first, so that a 1 afterwards can only come from showing the model. The pose reset
    // is asked for on the change from hidden to visible, not when the model is shown again or
    // hidden.
    fighter_->poseReset = 0;
    fighter_->setModelVisible(true);
    EXPECT_EQ(set_.model->visible, 1);
    EXPECT_EQ(fighter_->poseReset, 1);

    fighter_->poseReset = 0;
    fighter_->setModelVisible(true);
    EXPECT_EQ(fighter_->poseReset, 0);
    fighter_->setModelVisible(false);
    EXPECT_EQ(set_.model->visible, 0);
    EXPECT_EQ(fighter_->poseReset, 0);

    fighter_->setModelFlag2(true);
    EXPECT_EQ(set_.model->flag2, 1);
    fighter_->setModelHighlight({1.0f, 1.0f, 1.0f, 0.5f});
    EXPECT_THAT(set_.model->highlight, ElementsAre(1.0f, 1.0f, 1.0f, 0.5f));
}

}  // namespace
