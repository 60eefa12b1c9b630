// The battle voice director: which voice and sound events a fighter's frame queues, from the voice
// codes of its motion scripts and from its active attacks, and what shouts and cries do to its
// face. Fighters are bare (no character bound); attacks are placed on the root motion state by hand.
#include "presentation/battle_voice_director.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../fighter/fake_skeleton_animation.h"
#include "base/sys/random_generator.h"
#include "base/sys/random_instances.h"
#include "battle/battle_sequencer.h"
#include "battle/viewer_sequencer.h"
#include "capi/battle_core.h"
#include "combat/attack/attack_data.h"
#include "combat/attack/attack_hit_data.h"
#include "combat/attack/player_attack_object.h"
#include "combat/attack/player_attack_object_manager.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/player_character.h"
#include "fighter/player_yarare.h"
#include "null_ext_interface.h"
#include "presentation/event_queue.h"
#include "presentation/face_controller.h"
#include "presentation/voice_controller.h"

namespace {

namespace bvd = BattleVoiceDirector;

// One event as the host receives it. The tests read value as the player index, so a voice from the
// second fighter shows 1. The defaulted equality lets whole vectors be compared, order included,
// and the stream operator makes a failed comparison print readable events.
struct Sent {
    std::string name;
    int value;
    int payload;
    bool operator==(const Sent&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Sent& s) {
        return out << s.name << " " << s.value << " " << s.payload;
    }
};

class RecordingHost : public NullExtInterface {
public:
    // The payload is copied out during the call, so the record does not depend on how long the
    // pointer stays valid. A payload that is null or not exactly one int leaves the word at
    // -12345, which no expected event holds, so a wrong payload size shows up as a mismatch.
    void sendEvent(const std::string& name, int value, const void* payload, int size, int, int) override {
        int word = -12345;
        if (payload && size == static_cast<int>(sizeof word)) std::memcpy(&word, payload, sizeof word);
        sent.push_back({name, value, word});
    }
    std::vector<Sent> sent;
};

constexpr const char* kKiai = "evt_sound_voice_kiai";
constexpr const char* kCry = "evt_sound_voice_cry";
constexpr const char* kSe = "evt_sound_characterse";

// The code takes the top byte, the frame bits 12 to 23 and the variant the low 12 bits. Frame 20
// with variant 5 gives 0x14000 | 5 = 0x14005 below the code byte. Nothing is masked, so a frame or
// variant of 4096 or more would spill into the field above it.
uint32_t kiaiAt(uint32_t frame, uint32_t variant) {
    return (bvd::kCodeKiai << 24) | (frame << 12) | variant;
}
uint32_t kiaiNow(uint32_t variant) {
    return kiaiAt(bvd::kAtOnceFrame, variant);
}
// A cry has no frame field; it is voiced by the update that reads it.
uint32_t cry(uint32_t variant) {
    return (bvd::kCodeCry << 24) | variant;
}
uint32_t hitSoundCode(uint32_t id) {
    return (bvd::kCodeHitSound << 24) | id;
}
uint32_t characterSoundCode(uint32_t id) {
    return (bvd::kCodeCharacterSound << 24) | id;
}

// The engine generator seeded so that its next draw is even (a random shout plays) or odd.
void seedNextDraw(bool even) {
    // Seeds are tried on a throwaway generator, so the search draws nothing from the engine's own.
    // Only the first draw after this call has the chosen parity: call it right before the update
    // under test, since a draw in between would use it up.
    for (int32_t seed = 1;; ++seed) {
        RandomGenerator probe(seed);
        if (((probe.next() & 1) == 0) == even) {
            engineRandom.seed(seed);
            return;
        }
    }
}

// Tests fill this by position, so the field order matters: {10.0f, 108, 0.0f, 0} is voice 10, type
// 108, start at frame 0, mode 0. Reordering the fields would change the cases without breaking the
// build.
struct AttackSetup {
    float voice = 10.0f;  // the attack record's damage
    uint32_t type = 0;    // the hit record's part
    float startFrame = 0.0f;
    int32_t damageMode = 0;
};

class VoiceDirectorTest : public testing::Test {
protected:
    // The queue and the director are global, so both are rebuilt here to keep one test's events,
    // hit sound ids and timed voices out of the next.
    void SetUp() override {
        EventQueue::destroyInstance();
        EventQueue::createInstance();
        bvd::clearVoiceDirector();
        bvd::initVoiceDirector();
    }
    // The posted codes live in VoiceController per player index, not in the fighters, so they
    // outlast a test unless they are cleared here.
    void TearDown() override {
        bvd::clearVoiceDirector();
        for (int p = 0; p < VoiceController::kPlayerCount; ++p) VoiceController::clearRequests(p);
        EventQueue::destroyInstance();
    }

    // The attack hangs on the root motion state, so setFrame decides whether it has started. Its
    // window opens at startFrame and lasts 5 frames. Attacks are watched in the order they are
    // added, which the tests with two attacks rely on.
    std::shared_ptr<PlayerAttackObject> addAttack(PlayerCharacter& fighter, const AttackSetup& setup) {
        const auto root = fighter.motHead->getCurrentState();
        auto attack = std::make_shared<PlayerAttackObject>(&fighter, root, fighter.attackManager.get());
        PlayerAttackData record;
        record.name = "voice_attack";
        record.damage = setup.voice;
        record.damageMode = setup.damageMode;
        record.hitCount = 1;
        PlayerAttackHitData hit;
        hit.name = "voice_hit";
        hit.part = setup.type;
        hit.startFrame = setup.startFrame;
        hit.activeFrames = 5.0f;
        attack->setup(record, hit, 0.0f);
        EXPECT_TRUE(fighter.attackManager->activate(attack));
        return attack;
    }

    // Writes the frame straight into the current state, so a test can jump over frames, as from 19
    // to 22, to see what a late update does.
    static void setFrame(PlayerCharacter& fighter, float frame) {
        fighter.motHead->getCurrentState()->frame = frame;
    }

    // One battle frame; answers what it queued.
    std::vector<Sent> step(bool motionStart = false) {
        // Written on every step, so a motion start lasts for one step only and never leaks into
        // the next.
        first.motionChanged = motionStart ? 1 : 0;
        bvd::updateVoiceDirector(&first, &second);
        return drain();
    }

    // The old record is cleared before the flush, so the answer holds just the events queued since
    // the last drain. Tests that run their own fighter call the director directly and then drain.
    std::vector<Sent> drain() {
        host.sent.clear();
        EventQueue::getInstance()->flush(&host);
        return host.sent;
    }

    static std::vector<Sent> named(const std::vector<Sent>& sent, const std::string& name) {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.name == name) out.push_back(s);
        return out;
    }

    // As fixture members these are constructed before SetUp creates the queue and destroyed after
    // TearDown has removed it.
    RecordingHost host;
    PlayerCharacter first{0};
    PlayerCharacter second{1};
};

// Two ladders are checked at their edges. Ordinary types give 14 below 8, 21 from 8, 23 from 15
// and 20 from 25. Types 107 to 110 and those above 112 give 12 below 16, 11 from 16 and 10 from
// 23. Types 106, 111 and 112 stay on the ordinary ladder, so voice 10 with type 112 gives 21. NaN
// lands on the lowest step, 14.
TEST_F(VoiceDirectorTest, HitSoundIdFollowsTheWatchedAttacksVoiceValue) {
    struct Case {
        float voice;
        uint32_t type;
        int32_t expected;
    };
    const Case cases[] = {
        {0.0f, 0, 14},    {-3.0f, 0, 14},   {7.9f, 0, 14},    {8.0f, 0, 21},          {14.9f, 0, 21},
        {15.0f, 0, 23},   {24.9f, 0, 23},   {25.0f, 0, 20},   {200.0f, 0, 20},        {10.0f, 106, 21},
        {10.0f, 111, 21}, {10.0f, 112, 21}, {15.9f, 107, 12}, {16.0f, 108, 11},       {22.9f, 110, 11},
        {23.0f, 109, 10}, {5.0f, 113, 12},  {30.0f, 500, 10}, {std::nanf(""), 0, 14},
    };
    for (const Case& c : cases) {
        PlayerCharacter fighter{0};
        // Not started yet: the hit sound is chosen before the attack's window opens.
        addAttack(fighter, {c.voice, c.type, 50.0f, 0});
        bvd::updateVoiceDirector(&fighter, &second);
        EXPECT_EQ(bvd::getHitSoundId(0), c.expected) << "voice " << c.voice << " type " << c.type;
    }
    drain();
}

// -1 means no id has been chosen: it is the answer before the first update and for an index
// outside the two players. One update gives both fighters the lowest ordinary id, even with no
// attack.
TEST_F(VoiceDirectorTest, WithoutAnAttackTheHitSoundIsTheLightOneAndOtherPlayersHaveNone) {
    EXPECT_EQ(bvd::getHitSoundId(0), -1);
    EXPECT_TRUE(step().empty());
    EXPECT_EQ(bvd::getHitSoundId(0), 14);
    EXPECT_EQ(bvd::getHitSoundId(1), 14);
    EXPECT_EQ(bvd::getHitSoundId(2), -1);
    EXPECT_EQ(bvd::getHitSoundId(-1), -1);
}

TEST_F(VoiceDirectorTest, AHitSoundCodeSetsTheIdAndSkipsTheSwingForThatFrame) {
    // The attack starts at frame 0 and the motion stands at 3, so a swing is due and only the
    // posted code can hold it back. The id 0x123 is not on either ladder, so reading it back shows
    // that it came from the code.
    addAttack(first, {10.0f, 0, 0.0f, 0});
    setFrame(first, 3.0f);
    bvd::pushVoiceCode(&first, hitSoundCode(0x123));
    EXPECT_TRUE(step().empty());
    EXPECT_EQ(bvd::getHitSoundId(0), 0x123);
    // The following frame chooses again and swings.
    EXPECT_EQ(step(), (std::vector<Sent>{{kSe, 0, 39}}));
    EXPECT_EQ(bvd::getHitSoundId(0), 21);
}

TEST_F(VoiceDirectorTest, SwingSoundPlaysOnceWhenTheAttackStarts) {
    struct Case {
        const char* what;
        AttackSetup attack;
        int32_t expected;  // -1: no swing
    };
    // The window opens at frame 3 in each case. Type picks the swing as it picks the ladder: 107
    // and 120 give 40, while 0 and 111 give 39. A first attack of mode 1 or with voice 0 gives
    // none.
    const Case cases[] = {
        {"normal", {10.0f, 0, 3.0f, 0}, 39},
        {"special 107", {10.0f, 107, 3.0f, 0}, 40},
        {"special above 112", {10.0f, 120, 3.0f, 0}, 40},
        {"111 is normal", {10.0f, 111, 3.0f, 0}, 39},
        {"the first attack is of class 1", {10.0f, 0, 3.0f, 1}, -1},
        {"no voice value", {0.0f, 0, 3.0f, 0}, -1},
    };
    for (const Case& c : cases) {
        PlayerCharacter fighter{0};
        addAttack(fighter, c.attack);
        // Swings are gathered over all seven frames, so a repeat at frame 4, 5 or 6 would lengthen
        // the list and fail the final comparison.
        std::vector<Sent> swings;
        for (float frame : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}) {
            setFrame(fighter, frame);
            // The motion starts with the first frame: the first attack is watched.
            fighter.motionChanged = frame == 0.0f ? 1 : 0;
            bvd::updateVoiceDirector(&fighter, &second);
            for (const Sent& s : named(drain(), kSe)) swings.push_back(s);
            if (frame < 3.0f) {
                EXPECT_TRUE(swings.empty()) << "before the start, frame " << frame;
            }
        }
        const std::vector<Sent> expected =
            c.expected < 0 ? std::vector<Sent>{} : std::vector<Sent>{{kSe, 0, c.expected}};
        EXPECT_EQ(swings, expected) << c.what;
    }
}

TEST_F(VoiceDirectorTest, EachActiveAttackSwingsInTurn) {
    addAttack(first, {10.0f, 0, 0.0f, 0});
    addAttack(first, {10.0f, 108, 0.0f, 0});
    setFrame(first, 2.0f);
    EXPECT_EQ(named(step(), kSe), (std::vector<Sent>{{kSe, 0, 39}}));
    // The second attack is watched now, but the swing flag is still up from the first.
    EXPECT_TRUE(named(step(), kSe).empty());
    // Voice 10 gives 12 only on the ladder of type 108; the first attack would give 21. The id
    // therefore shows that the director has moved on to the second attack although no swing was
    // heard.
    EXPECT_EQ(bvd::getHitSoundId(0), 12);
    // Past the list the swing flag drops; a new motion watches the first attack again.
    EXPECT_TRUE(named(step(), kSe).empty());
    EXPECT_EQ(named(step(true), kSe), (std::vector<Sent>{{kSe, 0, 39}}));
}

TEST_F(VoiceDirectorTest, TimedKiaiPlaysOnceItsMotionFrameIsReached) {
    bvd::pushVoiceCode(&first, kiaiAt(20, 5));
    // Posted in the frame its motion starts: it belongs to the new motion.
    EXPECT_TRUE(named(step(true), kKiai).empty());
    for (float frame : {10.0f, 19.0f}) {
        setFrame(first, frame);
        EXPECT_TRUE(named(step(), kKiai).empty()) << frame;
    }
    // The motion jumps from 19 to 22 and never stands on 20, so a timed voice has to play at the
    // first update at or past its frame, not on an exact match.
    setFrame(first, 22.0f);
    EXPECT_EQ(named(step(), kKiai), (std::vector<Sent>{{kKiai, 0, 5}}));
    EXPECT_EQ(first.face->expression(), 4);
    setFrame(first, 30.0f);
    EXPECT_TRUE(named(step(), kKiai).empty());
}

TEST_F(VoiceDirectorTest, TimedKiaiIsDroppedByANewMotionAndVariant998LetsTheHostPick) {
    // This code is read in a step before the motion start, so it belongs to the old motion and is
    // dropped, although frame 25 is already past its 20. A code posted in the starting step itself
    // is kept, as the previous test shows: old timed voices go before new codes are read.
    bvd::pushVoiceCode(&first, kiaiAt(20, 5));
    step();
    setFrame(first, 25.0f);
    EXPECT_TRUE(named(step(true), kKiai).empty());
    EXPECT_TRUE(named(step(), kKiai).empty());

    // Variant 998 is not passed on as a number: the host gets kRandomVariant instead. Standing
    // exactly on frame 30 counts as reached.
    bvd::pushVoiceCode(&first, kiaiAt(30, 998));
    step();
    setFrame(first, 30.0f);
    EXPECT_EQ(named(step(), kKiai), (std::vector<Sent>{{kKiai, 0, bvd::kRandomVariant}}));
}

TEST_F(VoiceDirectorTest, VoiceCodesOfAFrame) {
    struct Case {
        const char* what;
        std::vector<uint32_t> codes;
        float hp;
        std::vector<Sent> expected;
    };
    // The character sound at the end of a list shows whether reading got that far. A second kiai
    // or cry in a frame stops the reading, so sound 9 is missing. Unknown kinds, and kiai and
    // cries at HP 0, are passed over without stopping it, so sounds 4 and 5 are heard. The silent
    // kiai uses up the frame's one kiai; the silent cry does not use up the cry.
    const Case cases[] = {
        {"kiai at once", {kiaiNow(7)}, 100.0f, {{kKiai, 0, 7}}},
        {"cry", {cry(3)}, 100.0f, {{kCry, 0, 3}}},
        {"character sound", {characterSoundCode(0x123)}, 100.0f, {{kSe, 0, 0x123}}},
        {"one kiai a frame: the second ends the codes",
         {kiaiNow(1), kiaiNow(2), characterSoundCode(9)},
         100.0f,
         {{kKiai, 0, 1}}},
        {"one cry a frame", {cry(1), cry(2), characterSoundCode(9)}, 100.0f, {{kCry, 0, 1}}},
        {"a kiai and a cry", {kiaiNow(1), cry(2)}, 100.0f, {{kKiai, 0, 1}, {kCry, 0, 2}}},
        {"the silent kiai voices nothing and blocks the next",
         {bvd::kSilentKiaiCode, kiaiNow(4), characterSoundCode(9)},
         100.0f,
         {}},
        {"the silent cry does nothing", {bvd::kSilentCryCode, cry(2)}, 100.0f, {{kCry, 0, 2}}},
        {"other kinds are skipped",
         {0x01000001u, 0x05FFF001u, 0xFF000001u, characterSoundCode(4)},
         100.0f,
         {{kSe, 0, 4}}},
        {"no kiai or cry at HP 0",
         {kiaiNow(1), cry(2), kiaiNow(3), characterSoundCode(5)},
         0.0f,
         {{kSe, 0, 5}}},
    };
    for (const Case& c : cases) {
        // The same fighter serves all cases, so its HP is set each time; otherwise a case at HP 0
        // would silence those after it.
        first.hp = c.hp;
        for (uint32_t code : c.codes) bvd::pushVoiceCode(&first, code);
        EXPECT_EQ(step(), c.expected) << c.what;
        // The list is emptied every frame.
        EXPECT_TRUE(VoiceController::requests(0).empty()) << c.what;
        EXPECT_TRUE(step().empty()) << c.what;
    }
}

// Both ways of posting reach the same list, in posting order: 8, then 9. The list is picked by the
// fighter's player index, so a fighter of index 2 and a null one have nowhere to post and their
// codes vanish.
TEST_F(VoiceDirectorTest, CodesReachThePlayerOfTheFighterThatPostedThem) {
    bvd::pushVoiceCode(&second, characterSoundCode(8));
    VoiceController::addRequest(&second, characterSoundCode(9));
    PlayerCharacter third{2};
    bvd::pushVoiceCode(&third, characterSoundCode(10));
    bvd::pushVoiceCode(nullptr, characterSoundCode(11));
    EXPECT_EQ(step(), (std::vector<Sent>{{kSe, 1, 8}, {kSe, 1, 9}}));
}

TEST_F(VoiceDirectorTest, AttackVoiceAtTheMotionStart) {
    struct Case {
        const char* what;
        AttackSetup attack;
        bool evenDraw;
        std::vector<uint32_t> codes;
        std::vector<Sent> expected;
    };
    // The window opens at frame 50, far ahead of the motion, so no swing mixes with the voice and
    // the whole queue can be compared. Voice 10 gives the light event and 60 the strong one.
    const Case cases[] = {
        {"light attack", {10.0f, 0, 50.0f, 0}, true, {}, {{"evt_sound_voice_attack1", 0, -1}}},
        {"strong attack", {60.0f, 0, 50.0f, 0}, true, {}, {{"evt_sound_voice_attack2", 0, -1}}},
        {"odd draw", {60.0f, 0, 50.0f, 0}, false, {}, {}},
        {"class 1", {60.0f, 0, 50.0f, 1}, true, {}, {}},
        {"no voice value", {0.0f, 0, 50.0f, 0}, true, {}, {}},
        {"silenced by the kiai code", {60.0f, 0, 50.0f, 0}, true, {bvd::kSilentKiaiCode}, {}},
        {"a kiai of the frame stands in", {60.0f, 0, 50.0f, 0}, true, {kiaiNow(2)}, {{kKiai, 0, 2}}},
    };
    for (const Case& c : cases) {
        PlayerCharacter fighter{0};
        addAttack(fighter, c.attack);
        for (uint32_t code : c.codes) bvd::pushVoiceCode(&fighter, code);
        // Seeded after the fighter and its attack are built, so that nothing in their setup can
        // use up the draw.
        seedNextDraw(c.evenDraw);
        fighter.motionChanged = 1;
        bvd::updateVoiceDirector(&fighter, &second);
        EXPECT_EQ(drain(), c.expected) << c.what;
        // Not again later in the motion.
        fighter.motionChanged = 0;
        // An even draw would let a voice through, so silence here means that the motion start has
        // passed, not that the draw was unlucky.
        seedNextDraw(true);
        bvd::updateVoiceDirector(&fighter, &second);
        EXPECT_TRUE(drain().empty()) << c.what;
    }
}

// The fighter applies a reaction that reports the damage, as the two-fighter step does.
void applyReaction(PlayerCharacter& fighter, int32_t damage) {
    // The damage is written both to the record and to its presentation part, and the attacker is
    // the other player: 1 - 0 = 1. The history is cleared first so that index 0 is this reaction.
    // A failing ASSERT_TRUE leaves only this helper; the calling test runs on.
    YarareRecord reaction;
    reaction.presentation.kind = YararePresentation::Kind::kHit;
    reaction.presentation.playerIndex = 1 - fighter.playerIndex;
    reaction.presentation.damage.damage = damage;
    reaction.damage = damage;
    fighter.hitHistory.clear();
    fighter.hitHistory.push(reaction);
    ASSERT_TRUE(fighter.applyYarare(0));
}

// Searching backwards from position 0 can match only at the start of the name, so this is a prefix
// test that takes both damage1 and damage2.
std::vector<Sent> damageVoices(const std::vector<Sent>& sent) {
    std::vector<Sent> out;
    for (const Sent& s : sent)
        if (s.name.rfind("evt_sound_voice_damage", 0) == 0) out.push_back(s);
    return out;
}

TEST_F(VoiceDirectorTest, AnAppliedReactionMayVoiceItsDamageOnceInItsFrame) {
    struct Case {
        int32_t damage;
        float hp;
        bool evenDraw;
        std::vector<Sent> expected;
    };
    // The louder voice begins at 30: 29 gives damage1 and 30 gives damage2. No damage, HP 0 or an
    // odd draw each silence it alone, as the other two conditions are met in those cases.
    const Case cases[] = {
        {20, 100.0f, true, {{"evt_sound_voice_damage1", 0, bvd::kRandomVariant}}},
        {29, 100.0f, true, {{"evt_sound_voice_damage1", 0, bvd::kRandomVariant}}},
        {30, 100.0f, true, {{"evt_sound_voice_damage2", 0, bvd::kRandomVariant}}},
        {40, 100.0f, true, {{"evt_sound_voice_damage2", 0, bvd::kRandomVariant}}},
        {40, 100.0f, false, {}},
        {0, 100.0f, true, {}},
        {20, 0.0f, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "damage " << c.damage << " hp " << c.hp << " even " << c.evenDraw);
        PlayerCharacter fighter{0};
        fighter.hp = c.hp;
        applyReaction(fighter, c.damage);
        // Discards whatever applying the reaction queued by itself, so the next drain shows the
        // director's update alone.
        drain();
        seedNextDraw(c.evenDraw);
        bvd::updateVoiceDirector(&fighter, &second);
        EXPECT_EQ(damageVoices(drain()), c.expected);
        if (!c.expected.empty()) {
            EXPECT_EQ(fighter.face->expression(), 2);
            EXPECT_EQ(fighter.face->pendingExpression(), FaceController::kDefaultExpression);
            EXPECT_EQ(fighter.face->pendingDelay(), 5.0f);
            EXPECT_EQ(fighter.face->pendingBlendFrames(), 10.0f);
        }
        // The fighter's following frames voice nothing more of it.
        for (int frame = 0; frame < 3; ++frame) {
            // preUpdate opens the fighter's next frame, after which the damage must be gone. The
            // even draw in each round rules out chance as the reason for the silence.
            fighter.preUpdate(1.0f);
            seedNextDraw(true);
            bvd::updateVoiceDirector(&fighter, &second);
            EXPECT_TRUE(damageVoices(drain()).empty()) << "frame " << frame;
        }
    }
}

TEST_F(VoiceDirectorTest, AResetForgetsTheReactionsDamage) {
    // Damage 40 with an even draw would voice damage2, so the silence shows that resetState
    // cleared the pending damage.
    applyReaction(first, 40);
    first.resetState();
    drain();
    seedNextDraw(true);
    EXPECT_TRUE(damageVoices(step()).empty());
}

TEST_F(VoiceDirectorTest, VoicesChangeTheFaceForAMoment) {
    struct Case {
        int32_t kind;
        const char* event;
        int32_t face;  // -1: the face is left alone
    };
    const Case cases[] = {
        {0, "evt_sound_voice_attack1", 4},
        {1, "evt_sound_voice_attack2", 4},
        {2, "evt_sound_voice_damage1", 2},
        {3, "evt_sound_voice_damage2", 2},
        {4, "evt_sound_voice_ko", -1},
        {5, kKiai, 4},
        {6, kCry, 2},
        {7, "evt_sound_voice_dead", -1},
    };
    for (const Case& c : cases) {
        for (bool noFace : {false, true}) {
            PlayerCharacter fighter{1};
            // Expression 7 is one that no voice sets, so a face left alone can be told from one
            // changed to 4 or 2. The blend of 1 likewise differs from the 2 that a voice uses.
            fighter.face->setExpression(7, 1.0f);
            bvd::queueVoice(c.kind, &fighter, 3, noFace);
            EXPECT_EQ(drain(), (std::vector<Sent>{{c.event, 1, 3}})) << c.kind;
            const bool changes = c.face >= 0 && !noFace;
            EXPECT_EQ(fighter.face->expression(), changes ? c.face : 7) << c.kind << " noFace " << noFace;
            if (!changes) {
                // A delay of 0 shows that no return to the default face was scheduled either; one
                // would wipe out expression 7 a few frames later.
                EXPECT_EQ(fighter.face->pendingDelay(), 0.0f);
                continue;
            }
            EXPECT_EQ(fighter.face->blendFrames(), 2.0f);
            EXPECT_EQ(fighter.face->pendingExpression(), FaceController::kDefaultExpression);
            EXPECT_EQ(fighter.face->pendingDelay(), 5.0f);
            EXPECT_EQ(fighter.face->pendingBlendFrames(), 10.0f);
        }
    }
}

// Variant -1 is handed on unchanged. Kinds 8 and -1 lie just outside the table of 0 to 7, and like
// a null fighter they queue nothing. The first fighter's face stays at its default because its
// kiai asked for no face and the unknown kinds touch none.
TEST_F(VoiceDirectorTest, KiaiAndCryEntryPointsAndUnknownKinds) {
    bvd::playKiaiVoice(&first, 12, true);
    bvd::playCryVoice(&second, -1, false);
    bvd::queueVoice(8, &first, 1, false);
    bvd::queueVoice(-1, &first, 1, false);
    bvd::queueVoice(5, nullptr, 1, false);
    EXPECT_EQ(drain(), (std::vector<Sent>{{kKiai, 0, 12}, {kCry, 1, -1}}));
    EXPECT_EQ(first.face->expression(), FaceController::kDefaultExpression);
    EXPECT_EQ(second.face->expression(), 2);
}

TEST_F(VoiceDirectorTest, NothingHappensUntilInitialised) {
    bvd::clearVoiceDirector();
    EXPECT_FALSE(bvd::isInitialised());
    bvd::pushVoiceCode(&first, kiaiNow(1));
    EXPECT_TRUE(step().empty());
    EXPECT_EQ(bvd::getHitSoundId(0), -1);
    bvd::playKiaiVoice(&first, 1, false);
    EXPECT_TRUE(drain().empty());

    // Initialising starts afresh: codes posted before it are not read.
    bvd::initVoiceDirector();
    EXPECT_TRUE(step().empty());
}

// A null fighter still has its player's list emptied, so old codes cannot play once a fighter is
// back. Its hit sound stays at -1, not the 14 that a fighter without attacks gets.
TEST_F(VoiceDirectorTest, ANullFighterHasItsCodesDropped) {
    bvd::pushVoiceCode(&first, characterSoundCode(3));
    bvd::updateVoiceDirector(nullptr, &second);
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(bvd::getHitSoundId(0), -1);
    EXPECT_TRUE(VoiceController::requests(0).empty());
}

TEST_F(VoiceDirectorTest, CodeListsAndTimedVoicesStayBounded) {
    for (size_t i = 0; i < VoiceController::kMaxRequests + 8; ++i)
        bvd::pushVoiceCode(&first, characterSoundCode(1));
    EXPECT_EQ(VoiceController::requests(0).size(), VoiceController::kMaxRequests);
    EXPECT_EQ(named(step(), kSe).size(), VoiceController::kMaxRequests);

    // A kiai a frame for a long motion: the earliest ones are kept, the rest dropped, nothing grows.
    for (int i = 0; i < 100; ++i) {
        // All of these are due at frame 1000, which the motion has not reached, so each step adds
        // one more waiting voice. The variant is the posting number, so a front entry of variant 0
        // shows that the earliest was kept. The limit itself is not fixed here, only that it lies
        // below 100.
        bvd::pushVoiceCode(&first, kiaiAt(1000, static_cast<uint32_t>(i)));
        step();
    }
    setFrame(first, 1000.0f);
    const std::vector<Sent> kiai = named(step(), kKiai);
    // Has to stop the test when empty, because front() on an empty vector is undefined.
    ASSERT_FALSE(kiai.empty());
    EXPECT_LT(kiai.size(), 100u);
    EXPECT_EQ(kiai.front(), (Sent{kKiai, 0, 0}));
}

// The battle and the viewer sequencers bring the director up for their lifetime.
TEST(VoiceDirectorLifetimeTest, SequencersInitialiseAndClearIt) {
    // A plain test without the fixture, whose SetUp would initialise the director and hide whether
    // the sequencers do. The inner scopes make each sequencer's destructor run before the check
    // after it, and before the engine is destroyed.
    BattleCoreEngineCreate();
    {
        BattleSequencer battle({5});
        EXPECT_TRUE(bvd::isInitialised());
        EXPECT_EQ(bvd::getHitSoundId(0), -1);
    }
    EXPECT_FALSE(bvd::isInitialised());
    {
        ViewerSequencer viewer;
        EXPECT_TRUE(bvd::isInitialised());
    }
    EXPECT_FALSE(bvd::isInitialised());
    BattleCoreEngineDestroy();
}

}  // namespace
