/*
 * Drives the debug sound players and compares the calls that reach the audio system, as text and
 * in order. The fixture registers a cue sheet and then clears the recorded calls, so a test sees
 * only what its own players did. The cue list player works by index within that sheet, while the
 * two id players take a free audio id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/debug/sound/audio_id_player.h"
#include "game/debug/sound/cue_list_player.h"
#include "game/debug/sound/sound_names.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::audio::AudioSystem;

class SoundPlayersTest : public platform::testing::RuntimeTest {
protected:
    SoundPlayersTest() {
        std::vector<std::string> cues(sound_names::kCueListCues.begin(), sound_names::kCueListCues.end());
        AudioSystem::RegisterSheetFile("cuelist.acb", cues);
        AudioSystem::AddCueSheet(sound_names::kCueListSheet, "cuelist.acb", "");
        AudioSystem::ClearCalls();
    }
};

TEST_F(SoundPlayersTest, TheCueListClampsItsIndexAndPitchesInCents) {
    CueListPlayer player;
    // The index is clamped to 0 through 8: -3 plays cue 0, 20 plays cue 8, and 4 passes unchanged.
    player.Play(-3);
    player.Play(20);
    player.Play(4);
    const std::string sheet = sound_names::kCueListSheet;
    EXPECT_EQ(AudioSystem::calls(), (std::vector<std::string>{"Play " + sheet + " se_cue_0", "Play " + sheet + " se_cue_8",
                                                              "Play " + sheet + " se_cue_4"}));
    EXPECT_NE(player.lastPlayback(), 0u);
    AudioSystem::ClearCalls();
    // An octave is 1200 cents, so the pitch is 1200 * log2(ratio): 2 gives 1200, 0.5 gives -1200
    // and 1 gives 0.
    player.SetPitchRatio(2.0f);
    player.SetPitchRatio(0.5f);
    player.SetPitchRatioAndUpdate(1.0f);
    EXPECT_EQ(AudioSystem::calls(),
              (std::vector<std::string>{"SetPitch 1200", "SetPitch -1200", "SetPitch 0", "UpdateAll"}));
    player.Stop();
    EXPECT_EQ(AudioSystem::Status(player.lastPlayback()), platform::audio::PlaybackStatus::Stopped);
}

TEST_F(SoundPlayersTest, AudioIdsPlayPlainOrAttachedAndAnEmptyIdPlaysNothing) {
    const auto object = platform::GameObject::Create("Speaker");
    const auto plain = object->AddComponent<AudioIdPlayer>();
    const auto attached = object->AddComponent<AttachedAudioIdPlayer>();
    // Both ids are still empty here.
    plain->Play();
    attached->Play();
    EXPECT_TRUE(AudioSystem::calls().empty());
    plain->audioId = "sfx_hit";
    attached->audioId = "sfx_swing";
    plain->Play();
    attached->Play();
    EXPECT_EQ(AudioSystem::calls(),
              (std::vector<std::string>{"PlayAudio sfx_hit", "PlayAudioAttached sfx_swing Speaker"}));
}

}  // namespace
