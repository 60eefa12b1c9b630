#pragma once
// The fighters' voices and the battle's voice-like cues, through one sound source of the battle scene.
// Each player has a slot with its character's cue sheet and the playbacks started for it that may be
// stopped together. The engine asks for voices with named events bound here as one subscription.
// Failures are logged or silent; nothing throws. Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"

class CharacterVoiceTable;
class RandomSource;

class BattleVoicePlayer {
public:
    static constexpr const char* kSheetPrefix = "Voice_";
    static constexpr const char* kIdFormat = "%03d";
    static constexpr const char* kSheetFileSuffix = ".acb";
    static constexpr const char* kCommonSheet = "BattleCommon";
    static constexpr const char* kSourceObject = "BattleVoiceSource";
    // The engine's voice events; kinds 0-7 are the voice events in this order.
    static constexpr const char* kCommonCueEvent = "evt_sound_commonse";
    static constexpr const char* kPlayerCueEvent = "evt_sound_characterse";
    static constexpr std::array<const char*, 8> kVoiceEvents = {
        "evt_sound_voice_attack1", "evt_sound_voice_attack2", "evt_sound_voice_damage1", "evt_sound_voice_damage2",
        "evt_sound_voice_ko",      "evt_sound_voice_kiai",    "evt_sound_voice_cry",     "evt_sound_voice_dead"};

    // Room kept for the missing cues named once, so a fight's first misses do not grow the list.
    static constexpr std::size_t kMissingRoom = 32;

    static void BindEvents();
    static void UnbindEvents();
    static bool get_Bound();
    // Any object; only a CharacterVoiceTable is used.
    static void SetVoiceTable(const platform::Ref<platform::Object>& table);
    static const platform::Ref<platform::Object>& get_VoiceTable();
    // Slots 0 and 1; any other is ignored.
    static void LoadCueSheet(int32_t characterId, int slot);
    static void UnloadCueSheet(int slot);
    // The sheet name loaded in the slot, or none.
    static std::optional<std::string> GetSheet(int slot);
    // A cue of the common battle sheet; tracked for players 0 and 1 when asked.
    static void Play(int player, int cueId, bool track);
    static void Play(int player, const std::string& cue, bool track);
    // A cue of the player's own sheet, in the player's voice-limit group.
    static void PlayPlayerCue(int player, int cueId, bool track);
    static void PlayPlayerCue(int player, const std::string& cue, bool track);
    static bool HasPlayerCue(int player, const std::string& cue);
    // A voice of the kind from the player's character entry; a negative variant picks one at random.
    static void PlayCharacterVoice(int player, int kind, int variant);
    // The voice kind a battle plays at most once per player: the last kind's event plays a random
    // variant only while the player's flag is clear, then sets it. The flags exist once BindEvents has
    // first run (before that: never played, and marking does nothing); loading a sheet clears both.
    static constexpr int kOnceVoiceKind = 7;
    static bool WasOnceVoicePlayed(int player);
    static void MarkOnceVoicePlayed(int player);
    static void PlayOnceVoice(int player);
    static void StopTracked(int player);
    static void StopAll();
    // Playbacks tracked for a player (empty for any other index).
    static std::vector<uint32_t> GetTracked(int player);
    // The draws of random variants; none: a generator of its own.
    static void SetRandom(RandomSource* random);
    // Forgets the source, sheets, table and binding (tests, and a new runtime).
    static void Reset();
};
