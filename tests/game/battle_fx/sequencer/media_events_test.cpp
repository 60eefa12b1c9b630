// The media event kinds: audio clips on the owner's sound source.
#include <climits>

#include "game/battle_fx/sequencer/play_audio_event.h"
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
    Ref<AudioClip> clip = AudioClip::Create("Whoosh", 2.5f);
};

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
    sequence->SetCurrentFrame(120);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
}

TEST_F(MediaEventsTest, AScrubbedAudioEventSetsItsClipWithoutPlaying) {
    Ref<PlayAudioEvent> event = AddEvent<PlayAudioEvent>(*AddTrack(), 0, 120);
    event->clip = clip;
    sequence->SetCurrentFrame(30);
    ASSERT_NE(event->Source(), nullptr);
    EXPECT_FALSE(event->Source()->isPlaying());
    EXPECT_FLOAT_EQ(event->Source()->time(), 0.5f);
}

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

}  // namespace
}  // namespace sequencer_test
