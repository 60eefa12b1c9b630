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
    // The base fixture is constructed before these members, so the runtime is up when the source
    // and its 2 s clip are created.
    Ref<SoundSource> source = platform::GameObject::Create("Source")->AddComponent<SoundSource>();
    Ref<AudioClip> clip = AudioClip::Create("Chime", 2.0f);
};

TEST_F(SoundSourceClipTest, ThePositionRunsWithThePitchAndStopsAtTheEnd) {
    source->setClip(clip);
    source->setPitch(2.0f);
    source->Play();
    // A quarter second at pitch 2 moves the clip by 0.5 s.
    tick(1, 0.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->Pause();
    tick(1, 0.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->UnPause();
    // Three more ticks add 1.5 s to the held 0.5 s and land on the 2 s length. Playing ends by
    // itself, and unlike Stop it leaves the position at the end.
    tick(3, 0.25f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 2.0f);
}

TEST_F(SoundSourceClipTest, ALoopWrapsAndStopRewinds) {
    source->setClip(clip);
    source->setLoop(true);
    source->setTime(1.5f);
    source->Play();
    // Advance moves the source without a frame: 1.5 s plus 1 s is 2.5 s, which wraps past the 2 s
    // clip to 0.5 s.
    source->Advance(1.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(SoundSourceClipTest, BadValuesAreKeptInRange) {
    source->setClip(clip);
    struct Case {
        float set;
        float kept;
    };
    // Within the 2 s clip; what is below it or no number starts it from the beginning.
    for (const Case& c : {Case{-1.0f, 0.0f}, Case{std::nanf(""), 0.0f}, Case{9.0f, 2.0f}, Case{1.25f, 1.25f}}) {
        // A valid value goes in first, so a setter that merely ignored the bad one would leave 1
        // and fail.
        source->setTime(1.0f);
        source->setTime(c.set);
        EXPECT_FLOAT_EQ(source->time(), c.kept) << c.set;
    }
    // Within 0 to 1; no number gives the full volume.
    for (const Case& c : {Case{std::nanf(""), 1.0f}, Case{3.0f, 1.0f}, Case{-2.0f, 0.0f}, Case{0.25f, 0.25f}}) {
        source->setVolume(0.5f);
        source->setVolume(c.set);
        EXPECT_FLOAT_EQ(source->volume(), c.kept) << c.set;
    }
    source->setClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // A length that is no number becomes 0, and a negative frequency falls back to the default.
    EXPECT_FLOAT_EQ(AudioClip::Create("Bad", std::nanf(""), -3)->length(), 0.0f);
    EXPECT_EQ(AudioClip::Create("Bad", 1.0f, -3)->frequency(), AudioClip::kDefaultFrequency);
}

}  // namespace
