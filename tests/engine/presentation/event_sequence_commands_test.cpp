// The events the engine carries out itself: voices, game speed, camera, face, fingers and fighter
// flags, and which of them also reach the host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/chronometer.h"
#include "esq_files.h"
#include "fighter/motion/player_status.h"
#include "fighter/player_character.h"
#include "null_ext_interface.h"
#include "presentation/battle_voice_director.h"
#include "presentation/event_queue.h"
#include "presentation/event_sequence_engine.h"
#include "presentation/event_sequence_player.h"
#include "presentation/event_sequence_target.h"
#include "presentation/face_controller.h"

namespace {

// What the tests compare of one sendEvent call. The word is the payload read as an int, or -1 if
// there is no payload of exactly four bytes, so a real payload of -1 would look the same as none.
struct Sent {
    std::string name;
    int value;
    int word;
    bool operator==(const Sent&) const = default;
};

class RecordingHost : public NullExtInterface {
public:
    void sendEvent(const std::string& name, int value, const void* payload, int size, int, int) override {
        int word = -1;
        if (payload && size == 4) std::memcpy(&word, payload, 4);
        sent.push_back({name, value, word});
    }
    std::vector<Sent> sent;
};

// One camera request, with the arguments a call does not have left at 0, so a forced camera for 12
// frames compares equal to {"force", 12}.
struct CameraCall {
    std::string what;
    int a = 0, b = 0, c = 0;
    bool operator==(const CameraCall&) const = default;
};

class FakeEngine final : public EventSequenceEngine {
public:
    void forceGameCamera(int frames) override { calls.push_back({"force", frames}); }
    void shakeCamera(float a, float b) override {
        // The casts drop any fraction, so tests have to pass whole numbers.
        calls.push_back({"shake", static_cast<int>(a), static_cast<int>(b)});
    }
    void playCameraAnimation(const char* name, int fighter, int slot, int relative) override {
        // The animation's own name is stored as the kind of call, which lets a test check the name
        // and its arguments in one comparison.
        calls.push_back({name, fighter, slot, relative});
    }
    int32_t sequenceLocalPlayer() const override { return local; }
    int32_t local = 0;
    std::vector<CameraCall> calls;
};

// Records what the commands asked of the fighter.
class FakeTarget final : public EventSequenceTarget {
public:
    bool sequenceTimeExclusive() const override { return false; }
    bool sequenceBigCharacter() const override { return big; }
    // A fake has no voice, so the test on the shout face uses a real PlayerCharacter instead.
    VoiceSpeaker* sequenceVoice() override { return nullptr; }
    void sequenceFaceExpression(int32_t e, float fade) override {
        log.push_back("face " + std::to_string(e) + " " + std::to_string(static_cast<int>(fade)));
    }
    void sequenceFaceAnimation(const char* name) override { log.push_back(std::string("faceanim ") + name); }
    void sequenceFingerPose(int32_t pose, int32_t hand) override {
        log.push_back("pose " + std::to_string(pose) + " " + std::to_string(hand));
    }
    void sequenceFingerFrame(int32_t frame, int32_t hand) override {
        log.push_back("frame " + std::to_string(frame) + " " + std::to_string(hand));
    }
    void sequenceFingerAnimation(const char* name, int32_t hand, bool extra) override {
        log.push_back(std::string("fingeranim ") + name + " " + std::to_string(hand) +
                      (extra ? " extra" : ""));
    }
    void sequenceReserveDownEffect(int32_t kind) override { log.push_back("down " + std::to_string(kind)); }
    void sequenceEndLoopEffectsOnShift() override { log.push_back("loopend"); }
    void sequenceUnlinkThrow() override { log.push_back("unlink"); }
    bool big = false;
    std::vector<std::string> log;
};

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each global is destroyed before it is created, so that state left by an earlier test,
        // such as clock entries, does not carry over.
        EventQueue::destroyInstance();
        EventQueue::createInstance();
        ChronometerManager::destroyInstance();
        ChronometerManager::createInstance();
        BattleVoiceDirector::clearVoiceDirector();
        BattleVoiceDirector::initVoiceDirector();
        player = EventSequencePlayer::createInstance();
        player->setEngine(&engine);
    }
    void TearDown() override {
        // The player goes first: it was given a pointer to the fixture's engine, and the voice
        // director, clocks and queue stay up until it is gone.
        EventSequencePlayer::destroyInstance();
        BattleVoiceDirector::clearVoiceDirector();
        ChronometerManager::destroyInstance();
        EventQueue::destroyInstance();
    }
    void useFakes() {
        // Aliasing shared pointers: they point at the target inside the holder but share ownership
        // of the whole holder, which the fixture also keeps so that it can read the log.
        player->setCharacter(0, std::shared_ptr<EventSequenceTarget>(fakes[0], &fakes[0]->target));
        player->setCharacter(1, std::shared_ptr<EventSequenceTarget>(fakes[1], &fakes[1]->target));
    }
    // Copies an event from the file format into the runtime form and executes it directly, without
    // loading or playing a sequence. The result is the answer of executeEvent; an event it answers
    // with false, such as evt_other, leaves nothing in the queue here.
    bool run(const datatool::EventSequenceEvent& e, int playerIndex) {
        EventSequenceEvent event;
        event.frame = e.frame;
        event.name = e.name;
        event.type = e.type;
        event.param0 = e.param0;
        event.param1 = e.param1;
        return player->executeEvent(event, playerIndex);
    }
    std::vector<Sent> drain() {
        // Clearing first makes each call return only the events queued since the previous one.
        host.sent.clear();
        EventQueue::getInstance()->flush(&host);
        return host.sent;
    }

    struct Holder {
        FakeTarget target;
    };
    std::shared_ptr<Holder> fakes[2] = {std::make_shared<Holder>(), std::make_shared<Holder>()};
    FakeEngine engine;
    EventSequencePlayer* player = nullptr;
    RecordingHost host;
};

using esq_files::event;
using esq_files::floatWord;

TEST_F(CommandsTest, KiaiAndCryVoicesGoThroughTheVoiceDirector) {
    auto fighter = std::make_shared<PlayerCharacter>(1);
    player->setCharacter(1, fighter);
    EXPECT_TRUE(run(event(0, "evt_kiai_voice", 4, 3), 1));
    EXPECT_EQ(drain(), (std::vector<Sent>{{"evt_sound_voice_kiai", 1, 3}}));
    EXPECT_EQ(fighter->face->expression(), 4) << "the shout face";

    // The shout left expression 4 behind; setting 7 makes an unwanted change by the next command
    // visible.
    fighter->face->setExpression(7, 0.0f);
    EXPECT_TRUE(run(event(0, "evt_cry_voice_noface", 4, 2), 1));
    EXPECT_EQ(drain(), (std::vector<Sent>{{"evt_sound_voice_cry", 1, 2}}));
    EXPECT_EQ(fighter->face->expression(), 7) << "face untouched";
}

TEST_F(CommandsTest, ExclusiveSpeedSlowsEverythingButTheFighter) {
    // The parameters carry the factor 0.5 and the time 1.0, and the time becomes 60 frames. Clock
    // 2 gets 0.5 and clock 5 gets the reciprocal, 2.0, so the two multiply to 1. No character is
    // set, so the command does not need one.
    ASSERT_TRUE(run(event(0, "event_speed_exclusive_self", 7, floatWord(0.5f), floatWord(1.0f)), 1));
    const ChronometerManager& clocks = *ChronometerManager::getInstance();
    ASSERT_EQ(clocks.getEntries(2).size(), 1u);
    EXPECT_FLOAT_EQ(clocks.getEntries(2)[0].speed, 0.5f);
    EXPECT_FLOAT_EQ(clocks.getEntries(2)[0].duration, 60.0f);
    EXPECT_EQ(clocks.getEntries(2)[0].priority, 4);
    ASSERT_EQ(clocks.getEntries(5).size(), 1u);
    EXPECT_FLOAT_EQ(clocks.getEntries(5)[0].speed, 2.0f);
    EXPECT_EQ(clocks.getEntries(5)[0].priority, 3);

    // Starting with fresh clocks makes the empty check below meaningful. The reference taken above
    // is dead from here on, so the later lines fetch the instance again.
    ChronometerManager::destroyInstance();
    ChronometerManager::createInstance();
    // Factor 0 has no reciprocal. The event still counts as handled but adds no entry.
    EXPECT_TRUE(run(event(0, "event_speed_exclusive_self", 7, floatWord(0.0f), floatWord(1.0f)), 0));
    EXPECT_TRUE(ChronometerManager::getInstance()->getEntries(2).empty()) << "factor 0 changes nothing";
    EXPECT_TRUE(run(event(0, "event_slow", 7, floatWord(0.25f), floatWord(0.5f)), 0));
    EXPECT_FLOAT_EQ(ChronometerManager::getInstance()->getEntries(2).at(0).duration, 30.0f);
    EXPECT_TRUE(drain().empty());
}

struct CameraCase {
    int32_t code;
    int local;
    bool big;
    // Empty when the condition holds for neither side.
    std::vector<int> runsFor;  // player indexes
};

class CameraConditionTest : public CommandsTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraConditionTest, RunsForTheSidesTheCodeNames) {
    const CameraCase& c = GetParam();
    useFakes();
    engine.local = c.local;
    // Both fighters get the same size, so the table does not show whose size a code looks at.
    fakes[0]->target.big = c.big;
    fakes[1]->target.big = c.big;
    std::vector<int> ran;
    for (int p = 0; p < 2; ++p) {
        // Cleared for each side, so a recorded call belongs to player p and not to the side before
        // it.
        engine.calls.clear();
        // The code travels in param1. The answer is true even if the condition keeps the camera
        // from running, so a skipped animation still counts as handled.
        EXPECT_TRUE(run(event(0, "cam_win", 8, 0, static_cast<uint32_t>(c.code)), p));
        if (!engine.calls.empty()) {
            ran.push_back(p);
            // With param0 at 0 the animation is played on the acting fighter, so fighter and slot
            // are both p. The relative flag is 1 only for code 4 on the side that is not local.
            EXPECT_EQ(engine.calls[0], (CameraCall{"cam_win", p, p, c.code == 4 && p != c.local ? 1 : 0}));
        }
    }
    EXPECT_EQ(ran, c.runsFor) << "code " << c.code;
}

// Each row holds code, local side, big flag and the sides that run. Codes 0 and 4 run for both;
// code 2 follows the side that is not local, 1 with local 0 and 0 with local 1. Code 5 runs for
// the local side until the big flag is set, while 7 and 8 are shown running with it set, for the
// local and the other side. Codes 3 and 9 run for nobody.
INSTANTIATE_TEST_SUITE_P(Codes, CameraConditionTest,
                         ::testing::Values(CameraCase{0, 0, false, {0, 1}}, CameraCase{4, 0, false, {0, 1}},
                                           CameraCase{1, 0, false, {0}}, CameraCase{2, 0, false, {1}},
                                           CameraCase{2, 1, false, {0}}, CameraCase{5, 0, false, {0}},
                                           CameraCase{5, 0, true, {}}, CameraCase{7, 0, true, {0}},
                                           CameraCase{8, 0, true, {1}}, CameraCase{6, 0, false, {1}},
                                           CameraCase{3, 0, false, {}}, CameraCase{9, 0, false, {}}));

TEST_F(CommandsTest, ACameraAnimationCanTargetTheOtherFighter) {
    useFakes();
    // With param0 at 1 the event of player 0 animates fighter 1 while the slot stays 0.
    EXPECT_TRUE(run(event(0, "cam_throw", 8, 1, 0), 0));
    EXPECT_EQ(engine.calls, (std::vector<CameraCall>{{"cam_throw", 1, 0, 0}}));
}

TEST_F(CommandsTest, ForceGameCameraReachesTheHostOnlyAsTheStopEvent) {
    useFakes();
    EXPECT_TRUE(run(event(0, "evt_cam_forcegamecam", 2, 12), 1));
    EXPECT_TRUE(run(event(0, "evt_cam_forcegamecam", 4, 5), 0))
        << "a voice type with another name falls through";
    EXPECT_EQ(engine.calls, (std::vector<CameraCall>{{"force", 12}, {"force", 5}}));
    // The host sees a different event name, with the player index as the value. The frame count
    // goes only to the engine, so the word is -1.
    EXPECT_EQ(drain(), (std::vector<Sent>{{"evt_cam_stopcamera_gameengine", 1, -1},
                                          {"evt_cam_stopcamera_gameengine", 0, -1}}));
    EXPECT_TRUE(run(event(0, "evt_cam_shakecam", 2, 3, 4), 0));
    EXPECT_FALSE(run(event(0, "evt_cam_shakecam", 0, 3, 4), 0)) << "only type 2 shakes";
    // Also shows that the refused type 0 event added no call after the shake.
    EXPECT_EQ(engine.calls.back(), (CameraCall{"shake", 3, 4}));
}

struct PoseCase {
    const char* name;
    int32_t type;
    int32_t p0;
    int32_t p1;
    std::string logged;
};

class PoseTest : public CommandsTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(PoseTest, FaceAndFingerEventsNameTheirPose) {
    const PoseCase& c = GetParam();
    useFakes();
    // The parameters are unsigned words in the file format, so a negative one such as -3 goes
    // through a cast and has to be read back as signed.
    EXPECT_TRUE(run(event(0, c.name, c.type, static_cast<uint32_t>(c.p0), static_cast<uint32_t>(c.p1)), 0));
    // Exactly one call on the acting fighter, none on the other and nothing for the host: these
    // events end inside the engine.
    ASSERT_EQ(fakes[0]->target.log.size(), 1u) << c.name;
    EXPECT_EQ(fakes[0]->target.log[0], c.logged);
    EXPECT_TRUE(fakes[1]->target.log.empty());
    EXPECT_TRUE(drain().empty());
}

// For fingers param0 picks the hand: 1 logs hand 0, 2 logs hand 1, and 0 or -3 logs 2. The frame
// event takes its frame, 17, from param1. For faces param0 is the fade, so Anger2 with 6 logs
// "face 16 6", and a face name that is not known falls back to expression 0.
INSTANTIATE_TEST_SUITE_P(Names, PoseTest,
                         ::testing::Values(PoseCase{"evt_finger_Peace", 11, 1, 0, "pose 42 0"},
                                           PoseCase{"evt_finger_UseAnimName", 11, 2, 0, "pose -1 1"},
                                           PoseCase{"evt_finger_Nothing", 11, 0, 0, "pose 4 2"},
                                           PoseCase{"evt_finger_Open_Down", 11, -3, 0, "pose 3 2"},
                                           PoseCase{"evt_finger_Fist_c02", 11, 0, 0, "pose 5 2"},
                                           PoseCase{"evt_finger_Ready_c03", 11, 0, 0, "pose 51 2"},
                                           PoseCase{"evt_finger_frame", 11, 1, 17, "frame 17 0"},
                                           PoseCase{"001_301_sj_s00_finger_l", 12, 2, 0,
                                                    "fingeranim 001_301_sj_s00_finger_l 1 extra"},
                                           PoseCase{"hand_open", 12, 0, 0, "fingeranim hand_open 2"},
                                           PoseCase{"evt_face_Anger2", 9, 6, 0, "face 16 6"},
                                           PoseCase{"evt_face_Normal", 9, 0, 0, "face 0 0"},
                                           PoseCase{"evt_face_Unknown", 9, 2, 0, "face 0 2"},
                                           PoseCase{"face_laugh", 10, 0, 0, "faceanim face_laugh"},
                                           PoseCase{"evt_downef_reserve_heavy", 0, 0, 0, "down 1"},
                                           PoseCase{"evt_eff_loopend_on_shift", 0, 0, 0, "loopend"}));

TEST_F(CommandsTest, UnlinkThrowSetsTheFlagAndAlsoReachesTheHost) {
    auto fighter = std::make_shared<PlayerCharacter>(0);
    player->setCharacter(0, fighter);
    // Goes through a loaded sequence instead of run, because passing an event on to the host is
    // part of playback.
    const std::vector<uint8_t> file = esq_files::file(
        {esq_files::sequence("s", {event(0, "evt_battle_unlinkthrow"), event(1, "evt_fx_spark")})});
    ASSERT_GE(player->loadSequences(file.data(), file.size()), 0);
    ASSERT_TRUE(player->play("s", 0));
    // Checked before any update: play itself already carries out the events of frame 0.
    EXPECT_EQ(fighter->status->getInt(PlayerStatus::kWallPushLock), 1);
    // One frame further brings the event at frame 1, which the engine has no command for and which
    // goes to the host.
    player->update(1.0f);
    EXPECT_EQ(drain(), (std::vector<Sent>{{"evt_battle_unlinkthrow", 0, -1}, {"evt_fx_spark", 0, -1}}));
}

TEST_F(CommandsTest, CommandsWithoutAFighterKeepTheirAnswer) {
    // Without a fighter the voice and finger events still answer true, so they count as handled
    // although nothing is sent, while the throw event answers false.
    EXPECT_TRUE(run(event(0, "evt_kiai_voice", 4, 1), 0));
    EXPECT_TRUE(run(event(0, "evt_finger_Peace", 11), 1));
    EXPECT_FALSE(run(event(0, "evt_battle_unlinkthrow"), 1));
    EXPECT_FALSE(run(event(0, "evt_other", 4), 1));
    EXPECT_TRUE(drain().empty());
}

}  // namespace
