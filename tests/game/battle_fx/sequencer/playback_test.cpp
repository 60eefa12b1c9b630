// Playback: the clocks, play, pause, resume, stop, scrubbing, direction, the end of a sequence, and
// the playlist; driven by the runtime's explicit clock.
#include <algorithm>

#include "game/battle_fx/sequencer/sequence_playlist.h"
#include "platform/core/time.h"
#include "tests/game/battle_fx/sequencer/sequencer_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace sequencer_test {
namespace {

using platform::Ref;

using PlaybackTest = SequencerTest;

// Time is in seconds and frames run at sixty a second, so 0.5 s gives frame 0.5 * 60 = 30. The
// tests below rely on this rate when they turn lengths in frames into ticks.
TEST_F(PlaybackTest, HalfASecondForwardIsFrameThirty) {
    sequence->Play(0.0f);
    tick(1, 0.5f);
    EXPECT_FLOAT_EQ(sequence->CurrentTime(), 0.5f);
    EXPECT_EQ(sequence->CurrentFrame(), 30);
    EXPECT_TRUE(sequence->IsPlaying());
}

TEST_F(PlaybackTest, BackwardFramesRoundUp) {
    sequence->SetSpeed(-1.0f);
    sequence->Play(0.5f);
    EXPECT_FALSE(sequence->IsPlayingForward());
    EXPECT_EQ(sequence->CurrentFrame(), 30);
    // Playing backward, a time between two frames belongs to the higher one: 0.49 * 60 = 29.4
    // becomes 30, not 29. The frame is thus the same as after Play(0.5f), and the previous frame
    // is 30 too.
    sequence->SetTimeAndFrame(0.49f);
    EXPECT_EQ(sequence->CurrentFrame(), 30);
    EXPECT_EQ(sequence->PreviousFrame(), 30);
}

TEST_F(PlaybackTest, AnUpdateWithTheSameClockValueChangesNothing) {
    Ref<SequenceTrack> track = AddTrack();
    AddEvent(*track, 0, 100);
    sequence->Play(0.0f);
    sequence->UpdateSequence(0.25f);
    const std::size_t hooks = Journal().size();
    const int frame = sequence->CurrentFrame();
    // UpdateSequence takes a clock reading, not a step. No time has passed since the first call
    // with 0.25, so the frame must stay and the event must get no second update hook, although it
    // spans frames 0 to 100 and is active.
    sequence->UpdateSequence(0.25f);
    EXPECT_EQ(Journal().size(), hooks);
    EXPECT_EQ(sequence->CurrentFrame(), frame);
}

TEST_F(PlaybackTest, ANegativeSpeedPlaysBackwardFromTheEnd) {
    sequence->SetSpeed(-1.0f);
    // Without an argument, Play takes its starting end from the sign of the speed. Here that is
    // the far end, frame 600 or 10 s at the factory's length, and the tick then counts down from
    // it.
    sequence->Play();
    EXPECT_FLOAT_EQ(sequence->CurrentTime(), sequence->LengthTime());
    EXPECT_EQ(sequence->CurrentFrame(), 600);
    tick(1, 0.5f);
    EXPECT_FLOAT_EQ(sequence->CurrentTime(), sequence->LengthTime() - 0.5f);
}

TEST_F(PlaybackTest, ANonLoopingSequencePausesAtItsEndAndRaisesOnFinishedOnce) {
    // Sixty frames last 1 s. The first tick reaches 0.75 s and stays inside; the second would
    // reach 1.25 s, so the sequence is held at frame 60 and raises OnFinished.
    sequence->SetLength(60);
    int finished = 0;
    sequence->OnFinished.connect([&](CutsceneSequence& s) {
        EXPECT_EQ(&s, sequence.get());
        ++finished;
    });
    sequence->Play(0.0f);
    tick(1, 0.75f);
    EXPECT_EQ(finished, 0);
    tick(1, 0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(sequence->IsFinished());
    EXPECT_TRUE(sequence->IsPaused());
    EXPECT_EQ(sequence->CurrentFrame(), 60);
    // A finished sequence is paused, so further ticks do not move it and the handler is not called
    // again.
    tick(3, 0.5f);
    EXPECT_EQ(finished, 1);
}

TEST_F(PlaybackTest, ALoopingSequenceRaisesOnFinishedEveryPassAndRestartsAtZero) {
    // Thirty frames last exactly one tick of 0.5 s. The tick that ends a pass also puts the
    // sequence back at frame 0 and leaves it playing.
    sequence->SetLength(30);
    sequence->SetLoop(true);
    int finished = 0;
    sequence->OnFinished.connect([&](CutsceneSequence&) { ++finished; });
    sequence->Play(0.0f);
    for (int pass = 1; pass <= 3; ++pass) {
        tick(1, 0.5f);
        EXPECT_EQ(finished, pass);
        EXPECT_TRUE(sequence->IsPlaying());
        EXPECT_EQ(sequence->CurrentFrame(), 0);
    }
    sequence->OnFinished.clear();
    tick(1, 0.5f);
    EXPECT_EQ(finished, 3);
}

TEST_F(PlaybackTest, StopWithResetReinitialisesTheTreeAndWithoutDoesNot) {
    Ref<SequenceTrack> track = AddTrack();
    // With a single event in the tree, the number of init hooks equals the number of times the
    // tree was initialised.
    AddEvent(*track, 100, 200);
    sequence->Play(0.0f);
    struct Case {
        bool reset;
        bool fromZero;
        std::size_t inits;
    };
    // The reset case runs first. Its replay leaves the tree initialised again, which the second
    // case needs: after a stop without reset, Play must find the tree ready and send no init.
    for (const Case c : {Case{true, true, 1}, Case{false, false, 0}}) {
        // Cleared before Stop, so that an init sent by either the stop or the replay is counted.
        Journal().clear();
        sequence->Stop(c.reset);
        EXPECT_TRUE(sequence->IsStopped());
        if (c.fromZero) {
            sequence->PlayFromFrame(0);
        } else {
            sequence->Play();
        }
        const std::vector<std::string> names = Names();
        EXPECT_EQ(static_cast<std::size_t>(std::count(names.begin(), names.end(), "init")), c.inits);
    }
}

TEST_F(PlaybackTest, PauseAndResumeKeepTheTime) {
    sequence->Play(0.0f);
    tick(1, 0.5f);
    sequence->Pause();
    // One second of clock time passes during the pause. Resume must leave it out: the next 0.25 s
    // gives 0.75, where counting the pause would give 1.75.
    tick(2, 0.5f);
    EXPECT_FLOAT_EQ(sequence->CurrentTime(), 0.5f);
    sequence->Resume();
    tick(1, 0.25f);
    EXPECT_FLOAT_EQ(sequence->CurrentTime(), 0.75f);
}

TEST_F(PlaybackTest, ClocksByUpdateMode) {
    platform::Time::setTimeScale(0.5f);
    struct Case {
        SequenceUpdateMode mode;
        float expected;
    };
    // One frame of 0.4 s: scaled 0.2 s, unscaled 0.4 s, fixed steps of 0.02 s up to the scaled time.
    for (const Case c : {Case{SequenceUpdateMode::Normal, 0.2f}, Case{SequenceUpdateMode::Unscaled, 0.4f},
                         Case{SequenceUpdateMode::Fixed, 0.2f}}) {
        // A full stop between cases lets every mode be measured from time 0 over a single tick.
        sequence->Stop(true);
        sequence->SetUpdateMode(c.mode);
        sequence->Play(0.0f);
        tick(1, 0.4f);
        EXPECT_NEAR(sequence->CurrentTime(), c.expected, 1e-4f) << static_cast<int>(c.mode);
    }
    // The capture starts after the loop, so the one error counted comes from ClockOf. A number
    // that is no known mode falls back to the scaled game time.
    platform::testing::LogCapture log;
    EXPECT_EQ(CutsceneSequence::ClockOf(static_cast<SequenceUpdateMode>(7)),
              static_cast<float>(platform::Time::time()));
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
}

TEST_F(PlaybackTest, ScrubbingBackReplaysFromTheBeginning) {
    Ref<SequenceTrack> track = AddTrack();
    AddEvent(*track, 10, 20);
    sequence->SetCurrentFrame(30);
    // Frame 30 is past the event's end, so its first run is over. Clearing here keeps just the
    // hooks caused by the move back.
    Journal().clear();
    // The frames are not stepped down one by one. The tree is stopped and evaluated again from the
    // start, so the event, which spans 10 to 20, is triggered afresh before its update.
    sequence->SetCurrentFrame(15);
    EXPECT_EQ(Names(), (std::vector<std::string>{"stop", "trigger", "update"}));
}

TEST_F(PlaybackTest, EditorScrubbingTurnsTheDirectionAndWalksFromTheFirstEvent) {
    Ref<SequenceTrack> track = AddTrack();
    AddEvent(*track, 10, 20);
    sequence->Play(0.0f);
    sequence->SetCurrentTimeEditor(0.25f);
    EXPECT_GT(sequence->Speed(), 0.0f);
    // The editor setter turns the sign of the speed to match the move: 0 to 0.25 s was forward,
    // 0.25 to 0.1 s is backward. The frame is 0.1 * 60 = 6.
    sequence->SetCurrentTimeEditor(0.1f);
    EXPECT_LT(sequence->Speed(), 0.0f);
    EXPECT_FALSE(sequence->IsPlayingForward());
    EXPECT_EQ(sequence->CurrentFrame(), 6);
}

TEST_F(PlaybackTest, OwnersAreReplacedByReferenceNameAndPairs) {
    Ref<SequenceTrack> track = AddTrack();
    Ref<platform::GameObject> stand = platform::GameObject::Create("Stand");
    Ref<platform::GameObject> other = platform::GameObject::Create("Other");
    sequence->ReplaceOwner(&actor->transform(), &stand->transform());
    EXPECT_EQ(track->Owner(), &stand->transform());
    sequence->ReplaceOwnerByName("Stand", &other->transform());
    EXPECT_EQ(track->Owner(), &other->transform());
    // The track is on Other by now, so the second pair applies and gives Stand. The first pair
    // must not then carry it on to Actor.
    sequence->ReplaceOwners(
        {{&stand->transform(), &actor->transform()}, {&other->transform(), &stand->transform()}});
    EXPECT_EQ(track->Owner(), &stand->transform());
}

class PlaylistTest : public SequencerTest {
protected:
    PlaylistTest() {
        // Created first, so its update runs before the sequences' in every frame.
        playlist = platform::GameObject::Create("Playlist")->AddComponent<SequencePlaylist>();
        // Both sequences last 0.5 s and are in the list before the first tick, which is when the
        // playlist starts. The inherited sequence member is not part of the list.
        for (int i = 0; i < 2; ++i) {
            Ref<CutsceneSequence> s = CutsceneSequence::CreateSequence();
            s->SetLength(30);
            playlist->sequences.push_back(s);
        }
    }
    // Takes 0 or 1, the two entries the constructor fills in.
    CutsceneSequence& at(int i) const { return *playlist->sequences[static_cast<std::size_t>(i)]; }
    Ref<SequencePlaylist> playlist;
};

TEST_F(PlaylistTest, InitialisesBothPlaysTheSecondAfterTheFirstAndEndsAtMinusOne) {
    // A tick of no length runs the playlist's first update without moving time, so the first
    // sequence plays from its start.
    tick(1, 0.0f);
    EXPECT_TRUE(at(0).IsInitialized());
    EXPECT_TRUE(at(1).IsInitialized());
    EXPECT_EQ(playlist->CurrentIndex(), 0);
    EXPECT_TRUE(at(0).IsPlaying());
    // Half a second ends the first sequence, but the playlist has already updated in this frame
    // and has not seen the end. The second sequence therefore starts one tick later.
    tick(1, 0.5f);
    EXPECT_TRUE(at(0).IsFinished());
    EXPECT_FALSE(at(1).IsPlaying());
    tick(1, 0.25f);
    EXPECT_EQ(playlist->CurrentIndex(), 1);
    EXPECT_TRUE(at(1).IsPlaying());
    tick(1, 0.5f);
    EXPECT_TRUE(at(1).IsFinished());
    // The end of the last sequence is likewise noticed one tick late, and with nothing left to
    // play the index becomes -1.
    tick(1, 0.25f);
    EXPECT_EQ(playlist->CurrentIndex(), -1);
    EXPECT_FALSE(playlist->IsPlaying());
}

TEST_F(PlaylistTest, AnIndexOutsideTheListIsLoggedAndChangesNothing) {
    tick(1, 0.0f);
    platform::testing::LogCapture log;
    // The list has entries 0 and 1, so both calls are refused with one error each. That includes
    // -1, the value CurrentIndex gives after the last sequence has ended.
    playlist->Play(5);
    playlist->Play(-1);
    EXPECT_EQ(log.count(platform::LogType::Error), 2u);
    EXPECT_EQ(playlist->CurrentIndex(), 0);
    EXPECT_TRUE(at(0).IsPlaying());
}

}  // namespace
}  // namespace sequencer_test
