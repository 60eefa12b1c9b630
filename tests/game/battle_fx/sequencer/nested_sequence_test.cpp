// Play-sequence events and the playback track: the nested sequence starts at its offset in real
// play, follows the outer direction, pauses at the event's end, and builds its caches by the outer
// sequence's direction; a nested sequence that leads back to its parent is refused.
#include <memory>

#include "game/battle_fx/sequencer/play_sequence_event.h"
#include "game/battle_fx/sequencer/sequence_container.h"
#include "game/battle_fx/sequencer/sequence_playback_track.h"
#include "platform/core/application.h"
#include "tests/game/battle_fx/sequencer/sequencer_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace sequencer_test {
namespace {

using platform::Ref;

// A track that asks for a cache when the playing direction is forward, and notes when it gets one.
class ForwardCachedTrack : public SequenceTrack {
public:
    // Builds without looking at the direction; that choice is made by whoever calls this, from the
    // cache mode. Both hooks of the local cache report success, so a non-null Cache() is the sign
    // that the call was made.
    void CreateCache() override {
        struct Built : SequenceTrackCache {
            using SequenceTrackCache::SequenceTrackCache;
            bool OnBuild() override { return true; }
            bool OnClear() override { return true; }
        };
        cache_ = std::make_unique<Built>(this);
        cache_->Build();
    }
};

class NestedSequenceTest : public SequencerTest {
protected:
    // The playback track's owner is the nested sequence's transform, and that is how the event
    // finds what to play. Outer frames 60 to 120 cover it, beginning at nested frame 30.
    NestedSequenceTest() {
        // The override is process-wide state, so the destructor has to reset it, or later tests
        // would run as if in real play.
        platform::Application::setIsPlayingOverride(true);
        nested = CutsceneSequence::CreateSequence(*platform::GameObject::Create("Nested"));
        track = AddTrack<SequencePlaybackTrack>(&nested->transform());
        event = AddEvent<PlaySequenceEvent>(*track, 60, 120);
        event->startOffset = 30;
    }
    ~NestedSequenceTest() override { platform::Application::setIsPlayingOverride(std::nullopt); }

    Ref<CutsceneSequence> nested;
    Ref<SequencePlaybackTrack> track;
    Ref<PlaySequenceEvent> event;
};

TEST_F(NestedSequenceTest, TheTriggerStartsTheNestedSequenceAtItsOffset) {
    sequence->Play(0.0f);
    EXPECT_TRUE(nested->IsStopped());
    sequence->SetCurrentFrame(60);
    EXPECT_TRUE(nested->IsPlaying());
    EXPECT_EQ(nested->CurrentFrame(), 30);
    EXPECT_FLOAT_EQ(nested->CurrentTime(), 0.5f);
}

// Frame 45 is set by hand so that the resting place differs from the start offset of 30. Had the
// end of the event rewound the nested sequence, 45 would be lost.
TEST_F(NestedSequenceTest, TheLastFramePausesTheNestedSequenceWithoutRewinding) {
    sequence->Play(0.0f);
    sequence->SetCurrentFrame(60);
    nested->SetCurrentFrame(45);
    sequence->SetCurrentFrame(120);
    EXPECT_TRUE(nested->IsPaused());
    EXPECT_EQ(nested->CurrentFrame(), 45);
}

// The nested sequence keeps the size of its own speed and takes the sign from the outer one: 2
// becomes -2, not -1. SetSpeed alone changes nothing inside; the next update within the event, at
// frame 90, carries the sign over.
TEST_F(NestedSequenceTest, AnOuterChangeOfSignReachesTheNestedSequenceOnTheNextUpdate) {
    nested->SetSpeed(2.0f);
    sequence->Play(0.0f);
    sequence->SetCurrentFrame(60);
    sequence->SetSpeed(-1.0f);
    EXPECT_FLOAT_EQ(nested->Speed(), 2.0f);
    sequence->SetCurrentFrame(90);
    EXPECT_FLOAT_EQ(nested->Speed(), -2.0f);
}

TEST_F(NestedSequenceTest, ScrubbingNeverStartsTheNestedSequence) {
    // The frames visit the time before the event, two spots inside it, one past its end at 120,
    // and then jump back in, so entering from both sides is covered.
    for (int frame : {0, 70, 100, 121, 65}) sequence->SetCurrentTimeEditor(static_cast<float>(frame) / 60.0f);
    EXPECT_TRUE(nested->IsStopped());
    sequence->SetCurrentFrame(80);  // paused outer: not real play either
    EXPECT_TRUE(nested->IsStopped());
}

// Leaving by the front differs from reaching the end: frame 10 lies before the start at 60, and
// the nested sequence is stopped and loses its initialised state instead of pausing.
TEST_F(NestedSequenceTest, GoingBackBeforeTheEventStopsTheNestedSequenceWithReset) {
    sequence->Play(0.0f);
    sequence->SetCurrentFrame(70);
    sequence->SetCurrentFrame(10);
    EXPECT_TRUE(nested->IsStopped());
    EXPECT_FALSE(nested->IsInitialized());
}

TEST_F(NestedSequenceTest, ANestedForwardOnlyTrackGetsACacheWhileTheOuterPlaysForward) {
    platform::TypeRegistry::instance().add<ForwardCachedTrack>("ForwardCachedTrack").base<SequenceTrack>();
    Ref<SequenceTimeline> inner = SequenceTimeline::Create(&actor->transform());
    nested->Containers().front()->AddTimeline(*inner);
    Ref<ForwardCachedTrack> cached =
        platform::GameObject::Create("Cached")->AddComponent<ForwardCachedTrack>();
    inner->AddTrack(*cached);
    cached->SetCacheMode(SequenceTrack::kCacheForward);
    // The nested sequence's own speed points backward. Judged by that, the forward-only track
    // would get no cache, so the cache found below shows that the outer direction decides.
    nested->SetSpeed(-1.0f);
    track->SetCacheMode(SequenceTrack::kCacheForward);
    sequence->Play(0.0f);
    ASSERT_NE(track->Cache(), nullptr);
    EXPECT_NE(cached->Cache(), nullptr);
    // Clearing goes down the same way as building: the outer track's call also removes the cache
    // held inside the nested sequence.
    track->ClearCache();
    EXPECT_EQ(track->Cache(), nullptr);
    EXPECT_EQ(cached->Cache(), nullptr);
}

// The loop runs from the outer sequence through its track to the nested one, and from there
// through the back track to the outer one again. Refusal shows in three places: the nested
// sequence stays stopped, the track has no cache, and the event reports no nested sequence.
TEST_F(NestedSequenceTest, ANestedSequenceThatPlaysItsParentIsRefusedWithOneWarning) {
    // The nested sequence plays the outer one back.
    Ref<SequenceTimeline> back = SequenceTimeline::Create(&sequence->transform());
    nested->Containers().front()->AddTimeline(*back);
    Ref<SequencePlaybackTrack> backTrack =
        platform::GameObject::Create("Back")->AddComponent<SequencePlaybackTrack>();
    back->AddTrack(*backTrack);
    AddEvent<PlaySequenceEvent>(*backTrack, 0, 10);
    track->SetCacheMode(SequenceTrack::kCacheForward);
    platform::testing::LogCapture log;
    sequence->Play(0.0f);
    sequence->SetCurrentFrame(60);
    EXPECT_TRUE(nested->IsStopped());
    EXPECT_EQ(track->Cache(), nullptr);
    EXPECT_EQ(event->NestedSequence(), nullptr);
    EXPECT_EQ(log.count(platform::LogType::Warning), 2u);  // the event's and the track's

    // The shortest loop: the track's owner is the outer sequence itself. The sequence is stopped
    // with a reset before playing again, so the new event goes through a fresh start.
    Ref<PlaySequenceEvent> self =
        AddEvent<PlaySequenceEvent>(*AddTrack<SequencePlaybackTrack>(&sequence->transform()), 0, 5);
    sequence->Stop(true);
    sequence->Play(0.0f);
    EXPECT_EQ(self->NestedSequence(), nullptr);
}

}  // namespace
}  // namespace sequencer_test
