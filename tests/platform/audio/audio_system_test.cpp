/*
 * Drives the audio system through its static calls and through a sound source, then compares the
 * playback states and the call log they leave behind. The tests register a file's cue names, add a
 * sheet from it and name the sheet to a source, in that order, before playing. A restart of the
 * runtime empties the log and resets the categories.
 */
#include "platform/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/sound_source.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::audio::AudioSystem;
using platform::audio::PlaybackStatus;

class AudioSystemTest : public platform::testing::RuntimeTest {};

TEST_F(AudioSystemTest, SheetsHoldTheirFilesCuesAndSourcesPlayThem) {
    AudioSystem::RegisterSheetFile("menu.acb", {"Click", "Back"});
    AudioSystem::AddCueSheet("Menu", "menu.acb", "menu.awb");
    ASSERT_NE(AudioSystem::GetCueSheet("Menu"), nullptr);
    EXPECT_TRUE(AudioSystem::GetCueSheet("Menu")->HasCue("Back"));
    EXPECT_FALSE(AudioSystem::GetCueSheet("Menu")->HasCue("Jump"));
    const auto source = platform::GameObject::Create("Source")->AddComponent<platform::audio::SoundSource>();
    source->setCueSheet("Menu");
    const std::uint32_t click = source->Play("Click");
    // An integer picks the cue by its place in the registered list, counted from 0, so 1 is Back,
    // as the log confirms.
    const std::uint32_t first = source->Play(1);
    EXPECT_EQ(AudioSystem::Status(click), PlaybackStatus::Playing);
    EXPECT_EQ(source->status(), PlaybackStatus::Playing);
    // An unknown cue yields 0, which is no playback id, and leaves no entry in the log.
    EXPECT_EQ(source->Play("Jump"), 0u);
    source->Stop();
    EXPECT_EQ(AudioSystem::Status(first), PlaybackStatus::Stopped);
    EXPECT_EQ(source->status(), PlaybackStatus::Stopped);
    AudioSystem::RemoveCueSheet("Menu");
    EXPECT_EQ(AudioSystem::GetCueSheet("Menu"), nullptr);
    // Ids count from 1 in order of play. Stopping the source is logged first, then one Stop for
    // each of its two playbacks; registering the file and the status queries are not logged.
    const std::vector<std::string> expected{"AddCueSheet Menu menu.acb menu.awb",
                                            "Play Menu Click",
                                            "Play Menu Back",
                                            "StopSource Source",
                                            "Stop 1",
                                            "Stop 2",
                                            "RemoveCueSheet Menu"};
    EXPECT_EQ(AudioSystem::calls(), expected);
}

TEST_F(AudioSystemTest, CueInfoVoiceGroupsAndStoppingOnePlayback) {
    AudioSystem::RegisterSheetFile("voice.acb", {"Hit", "Cry"});
    AudioSystem::AddCueSheet("Voice", "voice.acb", "");
    platform::audio::CueInfo info;
    ASSERT_TRUE(AudioSystem::GetCueSheet("Voice")->GetCueInfo("Cry", info));
    EXPECT_EQ(info.id, 1);
    EXPECT_EQ(info.name, "Cry");
    // A failed lookup leaves the output alone: the id is still that of Cry.
    EXPECT_FALSE(AudioSystem::GetCueSheet("Voice")->GetCueInfo("Jump", info));
    EXPECT_EQ(info.id, 1);

    const auto source = platform::GameObject::Create("Source")->AddComponent<platform::audio::SoundSource>();
    source->setCueSheet("Voice");
    EXPECT_EQ(source->voiceLimitGroup(), -1);
    source->setVoiceLimitGroup(1);
    EXPECT_EQ(source->voiceLimitGroup(), 1);
    const std::uint32_t hit = source->Play("Hit");
    const std::uint32_t cry = source->Play("Cry");
    source->Stop(hit);
    EXPECT_EQ(AudioSystem::Status(hit), PlaybackStatus::Stopped);
    EXPECT_EQ(AudioSystem::Status(cry), PlaybackStatus::Playing);
    // The source counts as playing while one of its playbacks still runs.
    EXPECT_EQ(source->status(), PlaybackStatus::Playing);
}

TEST_F(AudioSystemTest, CategoriesKeepVolumeAndMuteAndANewRuntimeStartsEmpty) {
    AudioSystem::SetCategoryVolume("Music", 0.5f);
    AudioSystem::MuteCategory("Music", true);
    EXPECT_FLOAT_EQ(AudioSystem::GetCategoryVolume("Music"), 0.5f);
    EXPECT_TRUE(AudioSystem::IsCategoryMuted("Music"));
    EXPECT_FLOAT_EQ(AudioSystem::GetCategoryVolume("SE"), 1.0f);
    // The categories are reached through static calls, so without a reset their values would carry
    // over into the next runtime.
    restart();
    EXPECT_FLOAT_EQ(AudioSystem::GetCategoryVolume("Music"), 1.0f);
    EXPECT_FALSE(AudioSystem::IsCategoryMuted("Music"));
    EXPECT_TRUE(AudioSystem::calls().empty());
}

TEST_F(AudioSystemTest, TheCallLogKeepsTheLatestCallsOldestFirst) {
    const std::size_t limit = AudioSystem::kCallLimit;
    // Past the limit the oldest calls give way; reading the log in the middle keeps the order.
    for (std::size_t i = 0; i < limit + 5; ++i) AudioSystem::Stop(static_cast<std::uint32_t>(i + 1));
    ASSERT_EQ(AudioSystem::calls().size(), limit);
    // With five calls too many, Stop 1 to Stop 5 are gone and Stop 6 leads.
    EXPECT_EQ(AudioSystem::calls().front(), "Stop 6");
    EXPECT_EQ(AudioSystem::calls().back(), "Stop " + std::to_string(limit + 5));
    AudioSystem::Pause(7);
    AudioSystem::Resume(7);
    ASSERT_EQ(AudioSystem::calls().size(), limit);
    // Two more calls push out Stop 6 and Stop 7, and the last Stop moves to third from the end.
    EXPECT_EQ(AudioSystem::calls().front(), "Stop 8");
    EXPECT_EQ(AudioSystem::calls()[limit - 3], "Stop " + std::to_string(limit + 5));
    EXPECT_EQ(AudioSystem::calls()[limit - 2], "Pause 7");
    EXPECT_EQ(AudioSystem::calls().back(), "Resume 7");
    // A cleared log starts again from its first call.
    AudioSystem::ClearCalls();
    AudioSystem::MuteCategory("SE", true);
    EXPECT_EQ(AudioSystem::calls(), (std::vector<std::string>{"Mute SE"}));
}

}  // namespace

namespace {

// Runs the refusal test once for each bad file name. The second file name is a plain one, so the
// refusal is down to the first.
class UnsafeSheetTest : public platform::testing::RuntimeTest,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(UnsafeSheetTest, IsRefusedAndNothingIsAdded) {
    EXPECT_THROW(AudioSystem::AddCueSheet("Sheet", GetParam(), "ok.awb"), std::invalid_argument);
    EXPECT_TRUE(AudioSystem::LoadedSheets().empty());
}

// Among the names, one climbs out at the start, one begins at the root and one climbs out from the
// middle: a/../../b.acb goes down one level and up two.
INSTANTIATE_TEST_SUITE_P(Files, UnsafeSheetTest,
                         ::testing::Values("../up.acb", "/abs.acb", "a/../../b.acb", ""));

}  // namespace
