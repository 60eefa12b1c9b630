// The track's event walk and the event protocol, seen through an event kind that records its hooks.
#include "tests/game/battle_fx/sequencer/sequencer_fixture.h"

namespace sequencer_test {
namespace {

using platform::Ref;

// Works on one track, filled with events that write each hook call to the shared Journal(). Init
// is recorded as well, so tests clear the journal after Init or Play and then compare just the
// hooks caused by the moves that follow.
class EventWalkTest : public SequencerTest {
protected:
    EventWalkTest() { track = AddTrack(); }
    // Scrubs as playback would move: forward to later frames without stopping the events.
    void At(int frame) { sequence->UpdateTo(static_cast<float>(frame) * sequence->InverseFrameRate()); }
    Ref<SequenceTrack> track;
};

// Frame 9 lies before the event and 21 after it, so neither adds a hook. The first frame gives
// both trigger and update, the last both update and finish.
TEST_F(EventWalkTest, ForwardThroughAnEventTriggersUpdatesAndFinishesOnItsFrames) {
    AddEvent(*track, 10, 20);
    AddEvent(*track, 30, 40);
    sequence->Init();
    Journal().clear();
    for (int frame : {9, 10, 15, 20, 21}) At(frame);
    // Update times count from the event's own start, not the sequence's: frame 15 is 5 frames in,
    // or 5/60 of a second.
    const std::vector<Hook> expected = {
        {"trigger", 10, 0.0f, 0},         {"update", 10, 0.0f, 0}, {"update", 15, 5.0f / 60.0f, 0},
        {"update", 20, 10.0f / 60.0f, 0}, {"finish", 20, 0.0f, 0},
    };
    ASSERT_EQ(Journal().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Journal()[i].name, expected[i].name);
        EXPECT_EQ(Journal()[i].frame, expected[i].frame);
        EXPECT_NEAR(Journal()[i].time, expected[i].time, 1e-5f);
    }
    // With the first event finished, the track already points at the next one, which starts at 30.
    EXPECT_EQ(track->CurrentEventIndex(), 1);
}

// The jump from 5 to 30 touches no frame of the event at 10 to 20. With triggerOnSkip it still
// runs trigger, update and finish, so its end state is applied; without it no hook runs.
TEST_F(EventWalkTest, AJumpOverAnEventRunsItsLastFrameOnlyWithTriggerOnSkip) {
    struct Case {
        bool triggerOnSkip;
        std::vector<std::string> hooks;
    };
    for (const Case& c : {Case{true, {"trigger", "update", "finish"}}, Case{false, {}}}) {
        SCOPED_TRACE(c.triggerOnSkip);
        sequence->Stop(true);
        // Loops over a copy, because Remove changes the track's own list during the loop.
        for (const auto& e : std::vector(track->Events())) track->Remove(*e);
        Ref<RecordingEvent> event = AddEvent(*track, 10, 20);
        event->SetTriggerOnSkip(c.triggerOnSkip);
        sequence->Init();
        At(5);
        Journal().clear();
        At(30);
        EXPECT_EQ(Names(), c.hooks);
        if (!c.hooks.empty()) {
            // The skipped event is triggered at its full length and not at time 0, so it goes
            // straight to its end state.
            EXPECT_NEAR(Journal()[0].time, event->LengthTime(), 1e-6f);
        }
    }
}

// First and last frame are the same here, so a single visit must run all three hooks in order.
TEST_F(EventWalkTest, AnEventOfLengthZeroRunsWholeInOneUpdate) {
    AddEvent(*track, 12, 12);
    sequence->Init();
    Journal().clear();
    At(12);
    EXPECT_EQ(Names(), (std::vector<std::string>{"trigger", "update", "finish"}));
}

// At frame 15 the first event is over and the second is running. Two journal entries in all mean
// that the finished one received neither pause nor resume.
TEST_F(EventWalkTest, PauseReachesOnlyRunningEvents) {
    Ref<RecordingEvent> done = AddEvent(*track, 0, 5);
    Ref<RecordingEvent> running = AddEvent(*track, 10, 20);
    sequence->Play(0.0f);
    At(15);
    Journal().clear();
    sequence->Pause();
    sequence->Resume();
    ASSERT_EQ(Journal().size(), 2u);
    EXPECT_EQ(Journal()[0].name, "pause");
    EXPECT_EQ(Journal()[0].id, running->Id());
    EXPECT_EQ(Journal()[1].name, "resume");
    EXPECT_TRUE(done->IsFinished());
}

// Undoing in reverse order matters when events change the same thing: the earliest one restores
// last, so the state from before all of them remains.
TEST_F(EventWalkTest, StopWalksFromTheLastEventToTheFirst) {
    AddEvent(*track, 0, 5);
    AddEvent(*track, 10, 20);
    AddEvent(*track, 25, 30);
    sequence->Play(0.0f);
    At(40);
    Journal().clear();
    sequence->Stop(false);
    ASSERT_EQ(Journal().size(), 3u);
    EXPECT_EQ(Journal()[0].id, 2);
    EXPECT_EQ(Journal()[1].id, 1);
    EXPECT_EQ(Journal()[2].id, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"stop", "stop", "stop"}));
}

// Coming from above, frame 30 applies the event's last frame without finishing it. Moving back
// inside to 15 stops it and triggers it again, and at 5, below its start of 10, it is just
// stopped.
TEST_F(EventWalkTest, BackwardPlayAppliesTheLastFrameNeverFinishesAndStopsBelowTheStart) {
    AddEvent(*track, 10, 20);
    sequence->SetSpeed(-1.0f);
    sequence->Init();
    Journal().clear();
    At(30);
    EXPECT_EQ(Names(), (std::vector<std::string>{"trigger", "update"}));
    Journal().clear();
    At(15);
    EXPECT_EQ(Names(), (std::vector<std::string>{"stop", "trigger", "update"}));
    Journal().clear();
    At(5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"stop"}));
}

// An event placed before an existing one is inserted without any init. One added past the last
// event initialises the whole track, so three events give three init hooks, including the one
// inserted earlier.
TEST_F(EventWalkTest, AddingPastTheLastEventOfAStartedTrackInitialisesItAgain) {
    AddEvent(*track, 10, 20);
    sequence->Play(0.0f);
    Journal().clear();
    AddEvent(*track, 5, 8);  // before an event: inserted, not initialised
    EXPECT_TRUE(Journal().empty());
    AddEvent(*track, 40, 50);
    EXPECT_EQ(Names(), (std::vector<std::string>{"init", "init", "init"}));
}

}  // namespace
}  // namespace sequencer_test
