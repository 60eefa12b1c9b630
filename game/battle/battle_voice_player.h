#pragma once
// The fighters' voices: one cue sheet slot per player and the playbacks tracked for that player.
// A least form until the voice work lands: it keeps which sheets are loaded, the voice table, the
// event binding and the tracked plays, and plays nothing through the sound kit.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"

class BattleVoicePlayer {
public:
    static constexpr const char* kSheetPrefix = "Voice_";

    static void BindEvents();
    static void UnbindEvents();
    static bool get_Bound();
    static void SetVoiceTable(const platform::Ref<platform::Object>& table);
    static const platform::Ref<platform::Object>& get_VoiceTable();
    // Slots 0 and 1; any other is ignored.
    static void LoadCueSheet(int32_t characterId, int slot);
    static void UnloadCueSheet(int slot);
    // The sheet name loaded in the slot, or none.
    static std::optional<std::string> GetSheet(int slot);
    // Plays a cue of the common battle sheet; tracked for players 0 and 1 when asked.
    static void Play(int player, const std::string& cue, bool track);
    static void StopTracked(int player);
    static void StopAll();
    // Tracked cues of a player (empty for any other index).
    static std::vector<std::string> GetTracked(int player);
    // Every cue played, in order (tests and the demo read it).
    static const std::vector<std::string>& get_Played();
    static void Reset();
};
