// Battle voices through the scene's sound source: sheets per player, tracked playbacks, voice groups,
// character voices from the voice table.
#include "game/battle/battle_voice_player.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fake_battle_core.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "game/battle/character_voice_table.h"
#include "game/framework/random_source.h"
#include "game/services/battle_event_hub.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sound_source.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::audio::AudioSystem;
using platform::audio::PlaybackStatus;

// BattleVoicePlayer and AudioSystem keep static state, so the player is reset before and after
// each test. What was played is read back as text from the audio system's call list.
class VoicePlayerTest : public platform::testing::RuntimeTest {
protected:
    VoicePlayerTest() {
        RegisterBattleTypes(platform::TypeRegistry::instance());
        BattleVoicePlayer::Reset();
        // The order of the cues counts, because a cue can also be asked for by number: 1 is
        // "voice_special" here, "v_b" in Voice_002, and 0 is "w_a" in Voice_003.
        AudioSystem::RegisterSheetFile("common.acb", {"se_hit", "voice_special"});
        AudioSystem::RegisterSheetFile("Voice_002.acb", {"v_a", "v_b", "v_c", "v_ko"});
        AudioSystem::RegisterSheetFile("Voice_003.acb", {"w_a"});
        AudioSystem::AddCueSheet(BattleVoicePlayer::kCommonSheet, "common.acb", "");
        // The player finds its source by this object name.
        source = GameObject::Create(BattleVoicePlayer::kSourceObject)->AddComponent<platform::audio::SoundSource>();
        // Character first, then player: player 0 gets Voice_002, player 1 gets Voice_003.
        BattleVoicePlayer::LoadCueSheet(2, 0);
        BattleVoicePlayer::LoadCueSheet(3, 1);
        // Character voices use the source once a play has found it.
        BattleVoicePlayer::Play(0, "se_hit", false);
        // Drops the calls of the set-up, so a test sees only its own.
        AudioSystem::ClearCalls();
    }
    void TearDown() override {
        BattleVoicePlayer::Reset();
        RuntimeTest::TearDown();
    }
    // A table with one set for character 2: three cues of kind 0 and one of kind 4.
    Ref<CharacterVoiceTable> Table() {
        const auto set = platform::ScriptableObject::CreateInstance<CharacterVoiceSet>();
        // Sets are named by the character id padded to three digits, so character 2 is found under
        // "002".
        set->Name = "002";
        for (const char* cue : {"v_a", "v_b", "v_c"}) {
            CharacterVoiceEntry entry;
            entry.CueName = cue;
            // Each entry has one flag per kind, and a variant counts among the entries with that
            // flag: for kind 0, variants 0, 1 and 2 are v_a, v_b and v_c.
            entry.Kinds[0] = true;
            set->Entries.push_back(entry);
        }
        CharacterVoiceEntry ko;
        ko.CueName = "v_ko";
        ko.Kinds[4] = true;
        set->Entries.push_back(ko);
        const auto table = platform::ScriptableObject::CreateInstance<CharacterVoiceTable>();
        table->Sets.push_back(set);
        return table;
    }
    // Character voices depend on the scene's ids: player 0 is character 2, which has a set in
    // Table, and player 1 is character 3, which has none.
    Ref<BattleSceneController> SceneWithCharacters() {
        const auto scene = GameObject::Create("Scene")->AddComponent<BattleSceneController>();
        scene->set_CharacterId(0, 2);
        scene->set_CharacterId(1, 3);
        return scene;
    }
    // Keeps only the calls that begin with "Play ", leaving out the voice group changes around
    // them.
    std::vector<std::string> Plays() const {
        std::vector<std::string> plays;
        for (const std::string& call : AudioSystem::calls())
            if (call.rfind("Play ", 0) == 0) plays.push_back(call);
        return plays;
    }

    FakeBattleCore engine;
    Ref<platform::audio::SoundSource> source;
};

TEST_F(VoicePlayerTest, RandomVariantsPickEachRecordAboutAThird) {
    BattleVoicePlayer::SetVoiceTable(Table());
    const auto scene = SceneWithCharacters();
    // A fixed seed gives the same picks on every run.
    RandomSource random(7);
    BattleVoicePlayer::SetRandom(&random);
    std::map<std::string, int> counts;
    for (int i = 0; i < 3000; ++i) {
        AudioSystem::ClearCalls();
        // Variant -1 asks for a random entry of the kind.
        BattleVoicePlayer::PlayCharacterVoice(0, 0, -1);
        ASSERT_EQ(Plays().size(), 1u);
        ++counts[Plays().front()];
    }
    ASSERT_EQ(counts.size(), 3u);
    // 3000 draws over three cues give 1000 each on average with a standard deviation near 26, so
    // 150 leaves ample room for an even pick and still catches a lopsided one.
    for (const auto& [cue, count] : counts) EXPECT_NEAR(count, 1000, 150) << cue;
    // The generator is a local, so the player must let go of its pointer before the test returns.
    BattleVoicePlayer::SetRandom(nullptr);
}

TEST_F(VoicePlayerTest, AVariantBeyondTheListOrAMissingEntryPlaysNothing) {
    BattleVoicePlayer::SetVoiceTable(Table());
    const auto scene = SceneWithCharacters();
    // Kind 0 has variants 0 to 2, so 3 is the first one past the end.
    BattleVoicePlayer::PlayCharacterVoice(0, 0, 3);
    BattleVoicePlayer::PlayCharacterVoice(1, 0, 0);  // character 3 has no set
    BattleVoicePlayer::PlayCharacterVoice(0, 9, 0);  // no such kind
    EXPECT_TRUE(Plays().empty());
    // The same set-up does play for a valid request, so the silence above comes from the
    // arguments.
    BattleVoicePlayer::PlayCharacterVoice(0, 4, 0);
    EXPECT_EQ(Plays(), std::vector<std::string>{"Play Voice_002 v_ko"});
}

TEST_F(VoicePlayerTest, TrackingIsForPlayersZeroAndOneAndStopsOnlyThatPlayer) {
    // Asking for tracking does not stop the sound for another player number: it plays and is
    // simply not kept.
    BattleVoicePlayer::Play(2, "se_hit", true);
    EXPECT_EQ(Plays().size(), 1u);
    EXPECT_TRUE(BattleVoicePlayer::GetTracked(2).empty());
    BattleVoicePlayer::Play(0, "se_hit", true);
    BattleVoicePlayer::Play(1, "voice_special", true);
    // Reading with at makes an empty list throw here instead of being read out of range.
    const uint32_t zero = BattleVoicePlayer::GetTracked(0).at(0);
    const uint32_t one = BattleVoicePlayer::GetTracked(1).at(0);
    BattleVoicePlayer::StopTracked(1);
    EXPECT_EQ(AudioSystem::Status(one), PlaybackStatus::Stopped);
    EXPECT_EQ(AudioSystem::Status(zero), PlaybackStatus::Playing);
    EXPECT_TRUE(BattleVoicePlayer::GetTracked(1).empty());
    EXPECT_EQ(BattleVoicePlayer::GetTracked(0).size(), 1u);
}

TEST_F(VoicePlayerTest, ACueTheSheetLacksIsNamedOnceAndNotPlayed) {
    // A fight plays its voices again and again: a missing cue warns once per sheet and cue, and the
    // source is not touched (no voice group set and reset around nothing).
    BattleVoicePlayer::SetVoiceTable(Table());
    const auto scene = SceneWithCharacters();
    // Captures from here on, so warnings from the set-up do not count.
    platform::testing::LogCapture logs;
    for (int i = 0; i < 3; ++i) {
        BattleVoicePlayer::PlayPlayerCue(0, "v_missing", false);
        // Voice_003 holds a single cue, so number 7 is past its end; the warning then names the
        // number in place of a cue name.
        BattleVoicePlayer::PlayPlayerCue(1, 7, false);
        BattleVoicePlayer::Play(0, "se_missing", false);
    }
    EXPECT_TRUE(AudioSystem::calls().empty());
    // Nine calls but three different pairs of sheet and cue, hence three warnings.
    EXPECT_EQ(logs.count(platform::LogType::Warning), 3u);
    EXPECT_TRUE(logs.contains("no cue 'v_missing' in sheet 'Voice_002'"));
    EXPECT_TRUE(logs.contains("no cue '7' in sheet 'Voice_003'"));
    EXPECT_TRUE(logs.contains("no cue 'se_missing' in sheet 'BattleCommon'"));
    // The same cue name in another sheet is its own miss; cues the sheets hold still play.
    BattleVoicePlayer::PlayPlayerCue(1, "v_missing", false);
    EXPECT_EQ(logs.count(platform::LogType::Warning), 4u);
    BattleVoicePlayer::PlayPlayerCue(0, "v_a", false);
    BattleVoicePlayer::PlayCharacterVoice(0, 4, 0);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Play Voice_002 v_a", "Play Voice_002 v_ko"}));
}

TEST_F(VoicePlayerTest, AVoiceTheSheetLacksIsNamedWhenSheetAndTableMeetAndSilentWhenItPlays) {
    // Named before the fight, so playing it builds no warning while the fight runs.
    const Ref<CharacterVoiceTable> table = Table();
    CharacterVoiceEntry gone;
    // The only entry of kind 1, so every play of that kind asks for this absent cue.
    gone.CueName = "v_gone";
    gone.Kinds[1] = true;
    table->Sets[0]->Entries.push_back(gone);
    const auto scene = SceneWithCharacters();
    platform::testing::LogCapture logs;
    // The sheets were loaded by the fixture, so setting the table is the moment both are there and
    // the entries are checked against the sheet.
    BattleVoicePlayer::SetVoiceTable(table);
    EXPECT_EQ(logs.count(platform::LogType::Warning), 1u);
    EXPECT_TRUE(logs.contains("no cue 'v_gone' in sheet 'Voice_002'"));
    for (int i = 0; i < 3; ++i) BattleVoicePlayer::PlayCharacterVoice(0, 1, 0);
    BattleVoicePlayer::LoadCueSheet(2, 0);  // the sheet again, after the table: named already
    BattleVoicePlayer::PlayCharacterVoice(0, 1, 0);
    EXPECT_EQ(logs.count(platform::LogType::Warning), 1u);
    EXPECT_TRUE(Plays().empty());
    BattleVoicePlayer::PlayCharacterVoice(0, 4, 0);
    EXPECT_EQ(Plays(), std::vector<std::string>{"Play Voice_002 v_ko"});
}

TEST_F(VoicePlayerTest, PlayerCuesUseThePlayersVoiceGroupThenNone) {
    // The group number is the player's index. It is set just before the play and put back to -1
    // right after, so later sounds do not fall under that player's limit.
    BattleVoicePlayer::PlayPlayerCue(0, "v_a", false);
    BattleVoicePlayer::PlayPlayerCue(1, 0, false);
    EXPECT_EQ(AudioSystem::calls(), (std::vector<std::string>{"VoiceLimitGroup 0", "Play Voice_002 v_a", "VoiceLimitGroup -1",
                                                              "VoiceLimitGroup 1", "Play Voice_003 w_a",
                                                              "VoiceLimitGroup -1"}));
    EXPECT_TRUE(BattleVoicePlayer::HasPlayerCue(0, "v_b"));
    EXPECT_FALSE(BattleVoicePlayer::HasPlayerCue(0, "w_a"));
    // Unloading goes by player, not by character. Afterwards player 1 has no sheet, and a cue that
    // played before makes no audio call at all.
    BattleVoicePlayer::UnloadCueSheet(1);
    AudioSystem::ClearCalls();
    BattleVoicePlayer::PlayPlayerCue(1, "w_a", false);
    EXPECT_TRUE(AudioSystem::calls().empty());
    EXPECT_FALSE(BattleVoicePlayer::HasPlayerCue(1, "w_a"));
}

TEST_F(VoicePlayerTest, EngineEventsReachTheHandlersAsOneBinding) {
    BattleVoicePlayer::SetVoiceTable(Table());
    const auto scene = SceneWithCharacters();
    BattleVoicePlayer::BindEvents();
    // The block is a four-byte integer. For the cue events it is a position in the sheet:
    // "voice_special" in the common one, "v_b" in player 0's.
    const int32_t cue = 1;
    BattleEventHub& hub = BattleEventHub::get_Instance();
    hub.Dispatch(BattleVoicePlayer::kCommonCueEvent, 0, &cue, 4);
    hub.Dispatch(BattleVoicePlayer::kPlayerCueEvent, 0, &cue, 4);
    const int32_t variant = 0;
    hub.Dispatch(BattleVoicePlayer::kVoiceEvents[4], 0, &variant, 4);
    hub.Dispatch(BattleVoicePlayer::kVoiceEvents[0], 0, nullptr, 0);  // no block: variant 0
    BattleVoicePlayer::UnbindEvents();
    // Sent after unbinding, so it must add nothing: five dispatches, four plays.
    hub.Dispatch(BattleVoicePlayer::kCommonCueEvent, 0, &cue, 4);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Play BattleCommon voice_special", "Play Voice_002 v_b",
                                                 "Play Voice_002 v_ko", "Play Voice_002 v_a"}));
}

TEST_F(VoicePlayerTest, TheEnginesKiaiCryAndDeadEventsPlayThoseKinds) {
    // The engine numbers its voice kinds 5 kiai, 6 cry, 7 dead; each event must reach the same kind
    // (the sheet's own cues serve as one cue per kind here).
    const Ref<CharacterVoiceTable> table = Table();
    // These entries come on top of the ones from Table, so one cue name may stand in several
    // entries with different kinds.
    for (const auto& [cue, kind] : {std::pair{"v_b", 5}, std::pair{"v_c", 6}, std::pair{"v_ko", 7}}) {
        CharacterVoiceEntry entry;
        entry.CueName = cue;
        entry.Kinds[static_cast<std::size_t>(kind)] = true;
        table->Sets[0]->Entries.push_back(entry);
    }
    BattleVoicePlayer::SetVoiceTable(table);
    const auto scene = SceneWithCharacters();
    BattleVoicePlayer::BindEvents();
    const int32_t variant = 0;
    BattleEventHub& hub = BattleEventHub::get_Instance();
    // The names are spelled out and not taken from kVoiceEvents, so two swapped entries in that
    // array would show up as swapped cues.
    for (const char* event : {"evt_sound_voice_kiai", "evt_sound_voice_cry", "evt_sound_voice_dead"})
        hub.Dispatch(event, 0, &variant, 4);
    BattleVoicePlayer::UnbindEvents();
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Play Voice_002 v_b", "Play Voice_002 v_c", "Play Voice_002 v_ko"}));
}

TEST_F(VoicePlayerTest, TheOnceVoicePlaysAtMostOncePerPlayerUntilASheetLoads) {
    // Before the first binding the flags are absent: never played, and marking does nothing.
    BattleVoicePlayer::MarkOnceVoicePlayed(0);
    EXPECT_FALSE(BattleVoicePlayer::WasOnceVoicePlayed(0));
    const Ref<CharacterVoiceTable> table = Table();
    CharacterVoiceEntry cry;
    cry.CueName = "v_c";
    cry.Kinds[BattleVoicePlayer::kOnceVoiceKind] = true;
    table->Sets[0]->Entries.push_back(cry);
    BattleVoicePlayer::SetVoiceTable(table);
    const auto scene = SceneWithCharacters();
    // Binding creates the flags, all of them unset; from here on marking takes effect.
    BattleVoicePlayer::BindEvents();
    EXPECT_FALSE(BattleVoicePlayer::WasOnceVoicePlayed(0));
    BattleVoicePlayer::MarkOnceVoicePlayed(0);
    EXPECT_TRUE(BattleVoicePlayer::WasOnceVoicePlayed(0));
    EXPECT_FALSE(BattleVoicePlayer::WasOnceVoicePlayed(1));
    // Player 2 has no flag and reads as not played.
    EXPECT_FALSE(BattleVoicePlayer::WasOnceVoicePlayed(2));
    // Loading a sheet for a player clears that player's flag.
    BattleVoicePlayer::LoadCueSheet(2, 0);
    EXPECT_FALSE(BattleVoicePlayer::WasOnceVoicePlayed(0));

    // The event arrives with blocks of every length; the first one plays, the rest are held back.
    const unsigned char block[8] = {0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0};
    BattleEventHub& hub = BattleEventHub::get_Instance();
    // Nine dispatches, sizes 0 to 8. The empty block comes first and plays variant 0, which also
    // sets the flag; the eight longer ones find it set.
    for (int size = 0; size <= 8; ++size)
        hub.Dispatch(BattleVoicePlayer::kVoiceEvents[BattleVoicePlayer::kOnceVoiceKind], 0, block, size);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Play Voice_002 v_c"}));
    EXPECT_TRUE(BattleVoicePlayer::WasOnceVoicePlayed(0));
    EXPECT_FALSE(BattleVoicePlayer::WasOnceVoicePlayed(1));
    // A new battle loads the sheets again, and the voice may play once more.
    BattleVoicePlayer::LoadCueSheet(2, 0);
    hub.Dispatch(BattleVoicePlayer::kVoiceEvents[BattleVoicePlayer::kOnceVoiceKind], 0, nullptr, 0);
    EXPECT_EQ(Plays().size(), 2u);
    BattleVoicePlayer::UnbindEvents();
}

TEST_F(VoicePlayerTest, WithoutASourceNothingPlays) {
    platform::Object::DestroyImmediate(&source->gameObject());
    // The set-up's play left the player with a source it had already found. After the reset it has
    // to look again, and the object is gone.
    BattleVoicePlayer::Reset();
    BattleVoicePlayer::Play(0, "se_hit", true);
    BattleVoicePlayer::PlayCharacterVoice(0, 0, 0);
    EXPECT_TRUE(Plays().empty());
}

TEST_F(VoicePlayerTest, TheSampleVoiceTableHasTheSampleFightersVoices) {
    auto chosen = options();
    // The runtime is restarted with the repository's own resource folder, so the table comes from
    // the real sample data and not from Table.
    chosen.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources";
    restart(std::move(chosen));
    const auto table = platform::Resources::Load<CharacterVoiceTable>(CharacterVoiceTable::kResourcePath);
    ASSERT_TRUE(table);
    const CharacterVoiceSet* const set = table->FindByName("002");
    ASSERT_NE(set, nullptr);
    // Each kind needs at least one entry, or its event would stay silent for this fighter.
    for (int kind = 0; kind < CharacterVoiceEntry::kKindCount; ++kind)
        EXPECT_FALSE(set->FindAllByKind(kind).empty()) << kind;
    // The lookup takes the name exactly, without padding it.
    EXPECT_EQ(table->FindByName("2"), nullptr);
}

}  // namespace
