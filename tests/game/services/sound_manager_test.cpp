/*
 * Drives the sound manager, the music player and the UI sound components against an audio system
 * that logs its calls as text. The fixture starts a new runtime and registers a small set of
 * sheets whose cues overlap on purpose. Tests then trigger a play, a setting or a click and
 * compare the logged calls, the volumes or the messages. Restarting within a test shows which
 * settings survive, since saved preferences outlast the runtime. Tests often clear the call log
 * right before the step they examine, so that earlier calls cannot satisfy a check.
 */
#include "game/services/sound_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/services/bgm_player.h"
#include "game/services/cue_player.h"
#include "game/services/shared_prefabs.h"
#include "game/services/ui_button_sound.h"
#include "game/services/ui_toggle_sound.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sound_source.h"
#include "platform/core/game_object.h"
#include "platform/core/player_prefs.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::audio::AudioSystem;
using platform::testing::LogCapture;

const std::filesystem::path kData = std::filesystem::path(BATTLE_SOURCE_DIR) / "data";

class SoundTest : public platform::testing::RuntimeTest {
protected:
    SoundTest() {
        SoundManager::RegisterType(platform::TypeRegistry::instance());
        Restart();
    }
    // Sheets and shared objects are set up anew for every runtime, which is why tests call this
    // and not the plain restart.
    void Restart() {
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = kData / "resources";
        restart(std::move(chosen));
        // The three effect sheets: "Both23" is in sheets 2 and 3, "Both13" in 1 and 3.
        AudioSystem::RegisterSheetFile("se1.acb", {"Both13", "UI_Decide", "UI_Toggle"});
        AudioSystem::RegisterSheetFile("se2.acb", {"Both23"});
        AudioSystem::RegisterSheetFile("se3.acb", {"Both23", "Both13", "Only3"});
        // The music files are just made known here, not added as cue sheets; the music player adds
        // a sheet when it plays from it.
        AudioSystem::RegisterSheetFile("BGM_Title.acb", {"title"});
        AudioSystem::RegisterSheetFile("BGM_Battle.acb", {"battle"});
        AudioSystem::AddCueSheet(SoundManager::kSheets[0], "se1.acb", "se1.awb");
        AudioSystem::AddCueSheet(SoundManager::kSheets[1], "se2.acb", "se2.awb");
        AudioSystem::AddCueSheet(SoundManager::kSheets[2], "se3.acb", "se3.awb");
        SharedPrefabs::EnsureCreated();
    }
    Ref<BgmPlayer> MakeMusic(const std::string& defaultSheet = "BGM_Title") {
        const Ref<GameObject> object = GameObject::Create("Music");
        object->AddComponent<platform::audio::SoundSource>();
        const Ref<BgmPlayer> player = object->AddComponent<BgmPlayer>();
        auto sheets = std::make_shared<BgmSheetSettings>();
        sheets->defaultSheet = defaultSheet;
        // Two names lead to one sheet, so a test can switch the music without switching the sheet.
        sheets->sheets = {{"battle_a", "BGM_Battle"}, {"battle_b", "BGM_Battle"}};
        player->Configure(std::make_shared<BgmNameSettings>(BgmNameSettings{{{"stage1", "battle_a"}}}),
                          sheets);
        return player;
    }
    // Looks for the exact text of a call, arguments included, anywhere in the log.
    static bool Called(const std::string& call) {
        const auto& calls = AudioSystem::calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

struct SheetCase {
    const char* cue;
    // Counted from 0, as an index into SoundManager::kSheets.
    int sheet;
};

class PlayCueTest : public SoundTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(PlayCueTest, TheFirstSheetHoldingTheCuePlaysIt) {
    const Ref<SoundManager> manager = SoundManager::get_Instance();
    manager->Setup();
    const CueHandle handle = manager->PlayCue(GetParam().cue);
    EXPECT_TRUE(handle.IsPlaying());
    // The effect source is left on the sheet that held the cue, which shows which one was chosen.
    EXPECT_EQ(manager->get_EffectSource()->cueSheet(), SoundManager::kSheets[GetParam().sheet]);
    EXPECT_TRUE(
        Called(std::string("Play ") + SoundManager::kSheets[GetParam().sheet] + " " + GetParam().cue));
}

// Sheets are tried in order: Both23 is missing from sheet 0 and found in 1, Both13 is already in 0
// although 2 has it too, and Only3 is reached last.
INSTANTIATE_TEST_SUITE_P(Sheets, PlayCueTest,
                         ::testing::Values(SheetCase{"Both23", 1}, SheetCase{"Both13", 0},
                                           SheetCase{"Only3", 2}));

TEST_F(SoundTest, ACueNoSheetHoldsLogsAndGivesAnEmptyHandle) {
    const Ref<SoundManager> manager = SoundManager::get_Instance();
    manager->Setup();
    LogCapture log;
    const CueHandle handle = manager->PlayCue("Nowhere");
    // Playback 0 marks the empty handle, so callers can use it without a null check.
    EXPECT_EQ(handle.playback(), 0u);
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_TRUE(log.contains(std::string(SoundManager::kMissingCueText) + "Nowhere"));
    const std::vector<std::string> one{"Only3"};
    // With one entry in the list the random choice is fixed, so the result can be checked.
    EXPECT_TRUE(manager->PlayRandomCue(one).IsPlaying());
    // An empty list is allowed and gives the empty handle as well.
    EXPECT_EQ(manager->PlayRandomCue({}).playback(), 0u);
}

TEST_F(SoundTest, ACueNoSheetHoldsIsNamedOnceAndTheOthersStillPlay) {
    const Ref<SoundManager> manager = SoundManager::get_Instance();
    manager->Setup();
    LogCapture log;
    const auto named = [&log](const char* cue) {
        const std::string line = std::string(SoundManager::kMissingCueText) + cue;
        int count = 0;
        // Counts whole messages, adding 1 for each equal one.
        for (const auto& entry : log.entries()) count += entry.message == line;
        return count;
    };
    // The two names alternate, so remembering just the last missing cue would log both of them
    // again in every round.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(manager->PlayCue("Nowhere").playback(), 0u);
        EXPECT_EQ(manager->PlayCue("Elsewhere").playback(), 0u);
    }
    EXPECT_EQ(named("Nowhere"), 1);
    EXPECT_EQ(named("Elsewhere"), 1);
    EXPECT_TRUE(manager->PlayCue("Only3").IsPlaying());
}

// The volume passed in, and the one expected after clamping to the range from 0 to 1.
struct VolumeCase {
    float asked;
    float stored;
};

class VolumeTest : public SoundTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeTest, VolumesAreClampedStoredAppliedAndPersist) {
    SoundManager::get_Instance()->SetMusicVolume(GetParam().asked);
    SoundManager::get_Instance()->SetEffectsVolume(GetParam().asked);
    EXPECT_FLOAT_EQ(AudioSystem::GetCategoryVolume(SoundManager::kMusicCategory), GetParam().stored);
    // One effects volume covers several categories, and all of them have to follow it.
    for (const char* category : SoundManager::kEffectCategories) {
        EXPECT_FLOAT_EQ(AudioSystem::GetCategoryVolume(category), GetParam().stored);
    }
    Restart();
    const Ref<SoundManager> again = SoundManager::get_Instance();
    // The new runtime gets the stored volumes applied to its categories through Setup.
    again->Setup();
    EXPECT_FLOAT_EQ(again->get_MusicVolume(), GetParam().stored);
    EXPECT_FLOAT_EQ(AudioSystem::GetCategoryVolume(SoundManager::kMusicCategory), GetParam().stored);
    EXPECT_FLOAT_EQ(AudioSystem::GetCategoryVolume(SoundManager::kEffectCategories[1]), GetParam().stored);
}

// One value above the range, one below it and one inside, which must pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Volumes, VolumeTest,
                         ::testing::Values(VolumeCase{1.7f, 1.0f}, VolumeCase{-0.5f, 0.0f},
                                           VolumeCase{0.25f, 0.25f}));

TEST_F(SoundTest, WithMusicOffSetupStartsNoTitleMusicButAppliesVolumes) {
    MakeMusic();
    SoundManager::get_Instance()->SetMusicOn(false);
    SoundManager::get_Instance()->SetEffectsVolume(0.5f);
    EXPECT_TRUE(AudioSystem::IsCategoryMuted(SoundManager::kMusicCategory));
    Restart();
    // A music player has to exist here, or the missing title music would prove nothing.
    MakeMusic();
    AudioSystem::ClearCalls();
    SoundManager::get_Instance()->Setup();
    EXPECT_FALSE(Called("Play BGM_Title title"));
    // Turning the music off mutes its category and leaves the volume at 1, so switching it on
    // again needs no remembered level.
    EXPECT_TRUE(Called("SetCategoryVolume Music 1.000000"));
    EXPECT_TRUE(Called("SetCategoryVolume SE 0.500000"));
    EXPECT_TRUE(Called("SetCategoryVolume Voice 0.500000"));
}

TEST_F(SoundTest, SetupWithMusicOnPlaysTheTitleMusic) {
    MakeMusic();
    SoundManager::get_Instance()->Setup();
    EXPECT_TRUE(Called("Play BGM_Title title"));
    EXPECT_TRUE(BgmPlayer::get_Instance()->IsPlaying());
}

TEST_F(SoundTest, SetupSwallowsAFailureAndLogsIt) {
    MakeMusic("../outside");  // the title music's sheet file would leave the resources: refused
    // Stores a volume that a complete set-up would apply. The log is cleared next, so this call's
    // own entry cannot be mistaken for one from Setup.
    SoundManager::get_Instance()->SetEffectsVolume(0.5f);
    AudioSystem::ClearCalls();
    LogCapture log;
    EXPECT_NO_THROW(SoundManager::get_Instance()->Setup());
    EXPECT_FALSE(Called("SetCategoryVolume SE 0.500000"));  // set-up stopped at the failure
    EXPECT_GE(log.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(log.contains(SoundManager::kSetupFailedText));
}

TEST_F(SoundTest, EveryPlayStopsTheMusicAndReloadsTheSheet) {
    const Ref<BgmPlayer> player = MakeMusic();
    SoundManager::get_Instance();
    player->Play("battle_a");
    EXPECT_EQ(player->get_LoadedSheet(), "BGM_Battle");
    AudioSystem::ClearCalls();
    // The two names share a sheet, yet it is removed and added again before playing.
    player->Play("battle_b");  // same sheet, still playing: stopped and restarted all the same
    // The order matters: the source is stopped before its sheet is removed, and the sheet is back
    // before the cue starts. Comparing the full list also rules out extra calls.
    const std::vector<std::string> expected{"StopSource Music", "Stop 1", "RemoveCueSheet BGM_Battle",
                                            "AddCueSheet BGM_Battle BGM_Battle.acb BGM_Battle.awb",
                                            "Play BGM_Battle battle"};
    EXPECT_EQ(AudioSystem::calls(), expected);
    player->Play("unmapped");  // the default sheet
    EXPECT_EQ(player->get_LoadedSheet(), "BGM_Title");
    EXPECT_EQ(player->GetMappedName("stage1"), "battle_a");
    // A name without a mapping gives an empty optional, not the name itself.
    EXPECT_EQ(player->GetMappedName("none"), std::nullopt);
}

TEST_F(SoundTest, AnEmptySheetNameKeepsTheMusicWithAWarning) {
    const Ref<BgmPlayer> player = MakeMusic("");
    LogCapture log;
    player->Play("unmapped");
    // No value at all shows that no sheet was loaded, not even for a moment that left its name
    // behind.
    EXPECT_EQ(player->get_LoadedSheet(), std::nullopt);
    EXPECT_TRUE(log.contains("unmapped"));
}

TEST_F(SoundTest, ASecondMusicPlayerOnlyLogs) {
    const Ref<BgmPlayer> first = MakeMusic();
    LogCapture log;
    GameObject::Create("Other")->AddComponent<BgmPlayer>();
    // The first player stays the instance; the newcomer does not take its place.
    EXPECT_EQ(BgmPlayer::get_Instance(), first);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
}

TEST_F(SoundTest, CuePlayerPlaysOnTheSharedEffectSource) {
    const Ref<CuePlayer> player = GameObject::Create("Cue")->AddComponent<CuePlayer>();
    player->sheet = SoundManager::kSheets[2];
    player->cue = "Only3";
    EXPECT_NE(player->Play(), 0u);
    // Destruction takes effect with the next frame, hence the tick before playing again. Without
    // the shared source the result is 0 and not a failure.
    platform::Object::Destroy(GameObject::Find(SharedPrefabs::kEffectSourceName));
    tick();
    EXPECT_EQ(player->Play(), 0u);
}

TEST_F(SoundTest, SharedPrefabsAreCreatedOnce) {
    // The fixture has already called this once, so a second set of objects would show up as a
    // count of two.
    SharedPrefabs::EnsureCreated();
    for (const char* name : SharedPrefabs::kNames) {
        int found = 0;
        for (const Ref<GameObject>& object : platform::Object::FindObjectsOfType<GameObject>()) {
            if (object->name() == name) ++found;
        }
        EXPECT_EQ(found, 1) << name;
    }
    EXPECT_EQ(SharedPrefabs::get_First()->name(), SharedPrefabs::kNames[0]);
}

// A sound kind with its optional custom cue, and the cue that should result.
struct KindCase {
    int kind;
    const char* customCue;
    const char* cue;  // empty: nothing subscribed
};

class ButtonSoundTest : public SoundTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ButtonSoundTest, TheKindPicksTheCueAndOnlyACueSubscribes) {
    SoundManager::get_Instance()->Setup();
    const Ref<GameObject> object = GameObject::Create("Button");
    // Kept inactive while the fields are filled in, so that the component starts up with its final
    // kind. OnValidate turns the kind into a cue, and activating the object then subscribes to the
    // button.
    object->SetActive(false);
    const Ref<platform::Button> button = object->AddComponent<platform::Button>();
    const Ref<UIButtonSound> sound = object->AddComponent<UIButtonSound>();
    sound->soundKind = GetParam().kind;
    sound->customCue = GetParam().customCue;
    sound->OnValidate();
    object->SetActive(true);
    EXPECT_EQ(sound->cue, GetParam().cue);
    EXPECT_EQ(button->listenerCount(), std::string(GetParam().cue).empty() ? 0u : 1u);
    AudioSystem::ClearCalls();
    button->Click();
    // Both sides are compared as truth values: a click plays exactly when a cue is expected.
    EXPECT_EQ(Called(std::string("Play SE_System ") + GetParam().cue), !std::string(GetParam().cue).empty());
    // The button outlives the sound component, so the component has to remove its own listener
    // when destroyed.
    platform::Object::Destroy(sound);
    tick();
    EXPECT_EQ(button->listenerCount(), 0u);
}

// Kind 1 brings its own cue, kind 11 takes the custom one, and kind 12 ignores the custom cue
// although one is given.
INSTANTIATE_TEST_SUITE_P(Kinds, ButtonSoundTest,
                         ::testing::Values(KindCase{0, "", ""}, KindCase{1, "", "UI_Decide"},
                                           KindCase{11, "", ""}, KindCase{11, "Both13", "Both13"},
                                           KindCase{12, "Both13", ""}));

TEST_F(SoundTest, AButtonSoundWithoutAButtonSubscribesNothing) {
    const Ref<GameObject> object = GameObject::Create("Bare");
    object->SetActive(false);
    const Ref<UIButtonSound> sound = object->AddComponent<UIButtonSound>();
    // A kind that does have a cue, so the missing button is what prevents the subscription.
    sound->soundKind = 1;
    sound->OnValidate();
    EXPECT_NO_THROW(object->SetActive(true));
    EXPECT_EQ(sound->button, nullptr);
}

TEST_F(SoundTest, AToggleSwitchedOnPlaysTheToggleCueAndSwitchedOffNothing) {
    SoundManager::get_Instance()->Setup();
    const Ref<GameObject> object = GameObject::Create("Toggle");
    object->SetActive(false);
    const Ref<platform::Toggle> toggle = object->AddComponent<platform::Toggle>();
    const Ref<UIToggleSound> sound = object->AddComponent<UIToggleSound>();
    sound->soundKind = 1;  // a toggle always takes kind 4
    sound->OnValidate();
    object->SetActive(true);
    // Kinds count from 1 and the table from 0, so kind 4 reads entry 3, whatever kind was set
    // before.
    EXPECT_EQ(sound->cue, UISoundBehaviour::kKindCues[UIToggleSound::kToggleKind - 1]);
    AudioSystem::ClearCalls();
    toggle->setIsOn(true);
    EXPECT_TRUE(Called("Play SE_System UI_Toggle"));
    // Cleared again so that the cue played for switching on does not hide a sound made by
    // switching off.
    AudioSystem::ClearCalls();
    toggle->setIsOn(false);
    EXPECT_TRUE(AudioSystem::calls().empty());
}

}  // namespace
