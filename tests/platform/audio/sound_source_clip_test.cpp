// A sound source's own clip: position, pitch, loop and the end of the clip, driven by the frame clock.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Ref;
using platform::audio::AudioClip;
using platform::audio::SoundSource;

class SoundSourceClipTest : public platform::testing::RuntimeTest {
protected:
    Ref<SoundSource> source = platform::GameObject::Create("Source")->AddComponent<SoundSource>();
    Ref<AudioClip> clip = AudioClip::Create("Chime", 2.0f);
};

TEST_F(SoundSourceClipTest, ThePositionRunsWithThePitchAndStopsAtTheEnd) {
    source->setClip(clip);
    source->setPitch(2.0f);
    source->Play();
    tick(1, 0.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->Pause();
    tick(1, 0.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->UnPause();
    tick(3, 0.25f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 2.0f);
}

TEST_F(SoundSourceClipTest, ALoopWrapsAndStopRewinds) {
    source->setClip(clip);
    source->setLoop(true);
    source->setTime(1.5f);
    source->Play();
    source->Advance(1.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(SoundSourceClipTest, BadValuesAreKeptInRange) {
    source->setClip(clip);
    for (float bad : {-1.0f, std::nanf(""), 9.0f}) source->setTime(bad);
    EXPECT_FLOAT_EQ(source->time(), 2.0f);
    source->setVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->setVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->setClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(AudioClip::Create("Bad", std::nanf(""), -3)->length(), 0.0f);
    EXPECT_EQ(AudioClip::Create("Bad", 1.0f, -3)->frequency(), AudioClip::kDefaultFrequency);
}

}  // namespace
