// The media event kinds: animator states on the owner's animator, audio clips on its sound source.
#include <algorithm>
#include <climits>
#include <memory>

#include "game/battle_fx/sequencer/animator_recording_cache.h"
#include "game/battle_fx/sequencer/play_animation_event.h"
#include "game/battle_fx/sequencer/play_audio_event.h"
#include "game/battle_fx/sequencer/sequence_animation_track.h"
#include "game/battle_fx/sequencer/sequencer_clip_utility.h"
#include "game/battle_fx/sequencer/sequencer_names.h"
#include "platform/core/time.h"
#include "tests/game/battle_fx/sequencer/sequencer_fixture.h"

namespace sequencer_test {
namespace {

using platform::Ref;
using platform::audio::AudioClip;
using platform::audio::SoundSource;

class MediaEventsTest : public SequencerTest {
protected:
    // At the default 60 frames a second, 2.5 s makes 150 frames; the length checks below count on
    // that figure.
    Ref<AudioClip> clip = AudioClip::Create("Whoosh", 2.5f);
};

// The expected time is the offset plus the lateness: 30 frames are 0.5 s, and 0.1 s on top gives
// 0.6 s. The lateness is not scaled by the sequence speed of 0.5, which would have given 0.55 s;
// the speed shows up as the pitch of the source instead.
TEST_F(MediaEventsTest, AnAudioEventTriggeredLateStartsItsClipAtTheOffsetPlusTheDelay) {
    Ref<PlayAudioEvent> event = AddEvent<PlayAudioEvent>(*AddTrack(), 0, 120);
    event->clip = clip;
    event->startOffset = 30;
    event->volume = 0.5f;
    sequence->SetSpeed(0.5f);
    sequence->Play(0.1f);  // frame 6: the trigger comes 0.1 s late
    SoundSource* source = event->Source();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(actor->GetComponent<SoundSource>().get(), source);
    EXPECT_EQ(source->clip(), clip);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.6f);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->pitch(), 0.5f);
    sequence->Pause();
    EXPECT_FALSE(source->isPlaying());
    sequence->Resume();
    EXPECT_TRUE(source->isPlaying());
    // Frame 120 is the event's end. Leaving does more than Pause did above: the source also gives
    // up its clip, so nothing of the event stays on the owner's sound source.
    sequence->SetCurrentFrame(120);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
}

// Without a Play call the sequence is not running, so moving it to frame 30 positions the clip at
// 30 / 60 = 0.5 s and leaves the source silent.
TEST_F(MediaEventsTest, AScrubbedAudioEventSetsItsClipWithoutPlaying) {
    Ref<PlayAudioEvent> event = AddEvent<PlayAudioEvent>(*AddTrack(), 0, 120);
    event->clip = clip;
    sequence->SetCurrentFrame(30);
    ASSERT_NE(event->Source(), nullptr);
    EXPECT_FALSE(event->Source()->isPlaying());
    EXPECT_FLOAT_EQ(event->Source()->time(), 0.5f);
}

// The same event is asked three times: without a clip, with one, and looping. The clip is 150
// frames and the event 100, so 50 frames lie beyond the end. Looping lifts the limit on the
// length, and the count beyond the end becomes the whole clip, 150.
TEST_F(MediaEventsTest, AnAudioEventsLengthsFollowItsClip) {
    Ref<PlayAudioEvent> event = AddEvent<PlayAudioEvent>(*AddTrack(), 0, 100);
    EXPECT_EQ(event->GetMaxLength(), INT_MAX);
    EXPECT_EQ(event->GetLabel(), SequencerNames::kNoneLabel);
    EXPECT_EQ(event->FramesBeyondEnd(), 0);
    event->clip = clip;
    EXPECT_EQ(event->GetMaxLength(), 150);
    EXPECT_EQ(event->FramesBeyondEnd(), 50);
    EXPECT_EQ(event->GetLabel(), "Whoosh");
    event->loop = true;
    EXPECT_EQ(event->GetMaxLength(), INT_MAX);
    EXPECT_EQ(event->FramesBeyondEnd(), 150);
}

class AnimationEventsTest : public SequencerTest {
protected:
    // The track carries the controller and the layer, while the actor still has no animator of its
    // own. Layer 1 is the one whose weight and state the tests read.
    AnimationEventsTest() {
        controller = platform::ScriptableObject::CreateInstance<platform::AnimatorController>();
        controller->states = {{kWalk, 1.0f}, {kRun, 0.5f}};
        track = AddTrack<SequenceAnimationTrack>();
        track->animatorController = controller;
        track->layer = 1;
    }
    // The clips vector owns the clip and the event gets a reference made from the raw pointer.
    // Holding each clip by unique_ptr keeps its address when a later Add makes the vector grow, so
    // references in earlier events stay good. Each clip lasts 1 s, or 60 frames.
    Ref<PlayAnimationEvent> Add(int start, int end, int hash) {
        Ref<PlayAnimationEvent> event = AddEvent<PlayAnimationEvent>(*track, start, end);
        event->clip = Ref<platform::AnimationClip>(
            clips.emplace_back(std::make_unique<platform::AnimationClip>("Clip", 1.0f)).get());
        event->stateHash = hash;
        return event;
    }
    // Plays frame by frame up to `last`, handing back the animator's calls of that last frame.
    std::vector<platform::Animator::Call> PlayTo(int last) {
        sequence->Play(0.0f);
        // The animator is looked up after Play, because it is initialising the track that puts one
        // on the actor; before that the lookup yields null and must not be dereferenced.
        platform::Animator& animator = *actor->GetComponent<platform::Animator>();
        for (int frame = 1; frame <= last; ++frame) {
            // Clearing before each step leaves the calls of the final frame alone in the list.
            // With a last frame below 1 the loop is skipped and the calls made by Play itself come
            // back.
            animator.ClearCalls();
            sequence->SetCurrentFrame(frame);
        }
        return animator.calls();
    }
    // The owner's animator (added by the track) set up with the controller, as authored owners come.
    void InitWithController() {
        // Init has to come first: it adds the animator that the next line dereferences.
        sequence->Init();
        actor->GetComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
    }
    static int Count(const std::vector<platform::Animator::Call>& calls, platform::Animator::CallKind kind) {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.kind == kind; }));
    }

    static constexpr int kWalk = 11;
    static constexpr int kRun = 22;
    Ref<platform::AnimatorController> controller;
    Ref<SequenceAnimationTrack> track;
    std::vector<std::unique_ptr<platform::AnimationClip>> clips;
};

// The animator appears on Init although the track has no events yet. Controller, layer weight and
// state are checked after Play, once an event covers frame 0.
TEST_F(AnimationEventsTest, AnOwnerWithoutAnAnimatorGetsOneWhenTheTrackInitialises) {
    EXPECT_FALSE(actor->GetComponent<platform::Animator>());
    sequence->Init();
    Ref<platform::Animator> animator = actor->GetComponent<platform::Animator>();
    ASSERT_TRUE(animator);
    Add(0, 30, kWalk);
    sequence->Play(0.0f);
    EXPECT_EQ(animator->runtimeAnimatorController(), controller);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).fullPathHash, kWalk);
}

// Frame 30 is both the end of the walk and the start of the run. The hand-over must not restart a
// state, so that frame shows no Play call and a single Update, and the layer weight stays at 1.
TEST_F(AnimationEventsTest, TouchingEventsHandOverWithOnlyAnAdvance) {
    Add(0, 30, kWalk);
    Add(30, 60, kRun);
    const auto calls = PlayTo(30);
    Ref<platform::Animator> animator = actor->GetComponent<platform::Animator>();
    EXPECT_EQ(Count(calls, platform::Animator::CallKind::Play), 0);
    EXPECT_EQ(Count(calls, platform::Animator::CallKind::Update), 1);
    EXPECT_TRUE(animator->enabled());
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
}

// A gap of one frame is enough. The walk ends at 30 and the run begins at 31, so at frame 30
// nothing takes over: the animator is disabled and its layer weight drops to 0. Frame 31 has to
// undo both and start the run with a Play call.
TEST_F(AnimationEventsTest, AGapDisablesTheAnimatorAndTheNextEventPlaysItsState) {
    Add(0, 30, kWalk);
    Add(31, 60, kRun);
    PlayTo(30);
    Ref<platform::Animator> animator = actor->GetComponent<platform::Animator>();
    EXPECT_FALSE(animator->enabled());
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    // Drops the calls made up to frame 30, so the count below covers frame 31 alone.
    animator->ClearCalls();
    sequence->SetCurrentFrame(31);
    EXPECT_EQ(Count(animator->calls(), platform::Animator::CallKind::Play), 1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).fullPathHash, kRun);
    EXPECT_TRUE(animator->enabled());
}

// The recording is looked up by the pair of sequence and owner transform, which is why two tracks
// on one actor meet in the same one. It has one owner track at a time, and that role passes on
// when the owner leaves.
TEST_F(AnimationEventsTest, TwoTracksOfOneOwnerShareOneRecordingUntilTheLastLeaves) {
    Add(0, 30, kWalk);
    Ref<SequenceAnimationTrack> second = AddTrack<SequenceAnimationTrack>();
    second->animatorController = controller;
    AddEvent<PlayAnimationEvent>(*second, 40, 60)->clip =
        static_cast<PlayAnimationEvent*>(track->GetEventAt(0))->clip;
    InitWithController();
    // Just the first track asks for a cache, yet the second is enrolled too: both report the same
    // recording afterwards.
    track->CreateCache();
    AnimatorRecordingCache* recording = AnimatorRecordingCache::TryGet(sequence.get(), &actor->transform());
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(track->Recording(), recording);
    EXPECT_EQ(second->Recording(), recording);
    EXPECT_EQ(recording->Tracks().size(), 2u);
    EXPECT_EQ(recording->OwnerTrack(), track.get());

    // Only the owner track moves the animator.
    platform::Animator& animator = *actor->GetComponent<platform::Animator>();
    // Building the recording drives the animator as well, so its calls are dropped before
    // counting. The second track is updated first, while the list is still empty; in the other
    // order the first track's Update call would spoil the check.
    animator.ClearCalls();
    second->UpdateEvents(10, 10.0f / 60.0f);
    EXPECT_TRUE(animator.calls().empty());
    track->UpdateEvents(10, 10.0f / 60.0f);
    EXPECT_EQ(Count(animator.calls(), platform::Animator::CallKind::Update), 1);
    EXPECT_TRUE(animator.isPlayingBack());

    // The first track loses its link, but the recording stays registered with one track left, and
    // the second becomes its owner.
    track->ClearCache();
    EXPECT_EQ(track->Recording(), nullptr);
    EXPECT_EQ(AnimatorRecordingCache::TryGet(sequence.get(), &actor->transform()), recording);
    ASSERT_EQ(recording->Tracks().size(), 1u);
    EXPECT_EQ(recording->OwnerTrack(), second.get());
    // With the last track gone the lookup finds nothing. The raw recording pointer must not be
    // used from here on.
    second->ClearCache();
    EXPECT_EQ(AnimatorRecordingCache::TryGet(sequence.get(), &actor->transform()), nullptr);
}

// Recorded ranges lie end to end in the recording, with gaps cut out. Frames 0 to 30 fill the
// first 0.5 s, so frame 50, ten frames into the second range, maps to 0.5 + 10/60 plus the edge.
// Frame 35 lies in the gap and maps to 0.5 minus the edge, which keeps it on the first range's
// side of the seam.
TEST_F(AnimationEventsTest, MapTimeInAGapIsJustBeforeTheFollowingRange) {
    Add(0, 30, kWalk);
    Add(40, 60, kRun);
    InitWithController();
    track->CreateCache();
    AnimatorRecordingCache* recording = track->Recording();
    ASSERT_NE(recording, nullptr);
    ASSERT_EQ(recording->RecordedRanges().size(), 2u);
    EXPECT_EQ(recording->RecordedRanges()[0], (FrameRange{0, 30}));
    EXPECT_EQ(recording->RecordedRanges()[1], (FrameRange{40, 60}));
    EXPECT_NEAR(recording->MapTime(35.0f / 60.0f), 0.5f - AnimatorRecordingCache::kRangeEdge, 1e-5f);
    EXPECT_NEAR(recording->MapTime(50.0f / 60.0f), 0.5f + 10.0f / 60.0f + AnimatorRecordingCache::kRangeEdge,
                1e-5f);
}

// Building a recording moves the sequence through its frames, so the state from before must be put
// back. It is tried from two states: playing at frame 42, and stopped. The ClearCache between them
// lets the second CreateCache start without a recording.
TEST_F(AnimationEventsTest, BuildingGivesBackThePlayingFrameOrTheStoppedState) {
    Add(0, 60, kWalk);
    InitWithController();
    sequence->Play(0.0f);
    sequence->SetCurrentFrame(42);
    track->CreateCache();
    EXPECT_TRUE(sequence->IsPlaying());
    EXPECT_EQ(sequence->CurrentFrame(), 42);
    sequence->Stop(true);
    track->ClearCache();
    track->CreateCache();
    EXPECT_TRUE(sequence->IsStopped());
    EXPECT_FALSE(sequence->IsPlaying());
}

TEST_F(AnimationEventsTest, NothingIsRecordedWithoutAController) {
    Add(0, 30, kWalk);
    track->animatorController = nullptr;
    sequence->Init();
    track->CreateCache();
    EXPECT_EQ(track->Recording(), nullptr);
    // The lookup still returns an object, here an unbuilt one, whereas the track itself reports no
    // recording. Callers of TryGet therefore have to check IsBuilt as well as null.
    EXPECT_FALSE(AnimatorRecordingCache::TryGet(sequence.get(), &actor->transform())->IsBuilt());
}

// A clip is adjustable when it neither loops by itself nor carries the not-editable flag. The
// length is limited for the non-looping, not-editable clip: 1 s is 60 frames, less the start
// offset of 6, giving 54.
TEST_F(AnimationEventsTest, LengthsAndLoopsFollowTheClip) {
    Ref<PlayAnimationEvent> event = Add(0, 30, kWalk);
    platform::AnimationClip& clip = *event->clip;
    struct Case {
        bool loop;
        int flags;
        bool adjustable;
        int maxLength;
    };
    for (const Case c : {Case{false, 0, true, INT_MAX}, Case{true, 0, false, INT_MAX},
                         Case{false, platform::AnimationClip::kNotEditable, false, 60 - 6}}) {
        clip.setLoop(c.loop);
        clip.setHideFlags(c.flags);
        event->startOffset = 6;
        EXPECT_EQ(SequencerClipUtility::IsAdjustableClip(&clip), c.adjustable);
        EXPECT_EQ(event->GetMaxLength(), c.maxLength);
        // The request to loop takes effect on an adjustable clip alone. The true left from the
        // first case must not show through in the two that follow, where Loop reads false.
        event->SetLoop(true);
        EXPECT_EQ(event->Loop(), c.adjustable);
    }
    EXPECT_TRUE(SequencerClipUtility::IsAdjustableClip(nullptr));
    EXPECT_EQ(event->GetLabel(), "Clip");
    // The clip's 60 frames less the event's 30 leave 30. The start offset is still 6 here and does
    // not change the count.
    EXPECT_EQ(event->FramesBeyondEnd(), 30);
}

}  // namespace
}  // namespace sequencer_test
