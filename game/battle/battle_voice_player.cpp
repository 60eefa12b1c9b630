/*
 * Plays battle voices through one shared sound source, from a common cue sheet or from the sheet
 * loaded for a player's slot. Calls arrive directly or through the battle events hooked up in
 * BindEvents, and pass a check that the cue exists before they reach the source. A character voice
 * also needs the voice table, which maps a character, kind and variant to a cue name. All state
 * sits in one static VoiceState, so sheets, table and once flags outlive a single fight until they
 * are replaced, unloaded or Reset.
 */
#include "game/battle/battle_voice_player.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/battle/battle_scene_controller.h"
#include "game/battle/character_voice_set.h"
#include "game/battle/character_voice_table.h"
#include "game/framework/random_source.h"
#include "game/services/battle_event_hub.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sound_source.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"

namespace {

using platform::audio::SoundSource;

// The arrays are indexed by player slot, 0 or 1. An empty sheet entry means no sheet is loaded for
// that slot, and tracked holds the playback ids that StopTracked may stop.
struct VoiceState {
    platform::Ref<SoundSource> source;
    std::array<std::optional<std::string>, 2> sheets;
    std::array<std::vector<uint32_t>, 2> tracked;
    platform::Ref<platform::Object> table;
    BattleEventSubscription binding;
    bool bound = false;
    // Stays empty until the first BindEvents; until then no once voice can be marked as played.
    std::optional<std::array<bool, 2>> onceFlags;
    // The generator in use, not owned: it points either at the one given to SetRandom or at
    // ownRandom.
    RandomSource* random = nullptr;
    std::unique_ptr<RandomSource> ownRandom;
    // The sheet and cue of each voice found missing, named once: a fight plays its voices many times.
    std::vector<std::pair<std::string, std::string>> missing;
};

VoiceState& state() {
    static VoiceState voices;
    return voices;
}

bool validSlot(int slot) { return slot == 0 || slot == 1; }

// Only a cast, with no range check, so a player number from outside has to pass validSlot first.
std::size_t at(int slot) { return static_cast<std::size_t>(slot); }

// The same text forms the sheet name and the key into the voice table, which is how
// nameMissingVoices gets from one to the other.
std::string idText(int32_t characterId) {
    char text[16];
    std::snprintf(text, sizeof text, BattleVoicePlayer::kIdFormat, characterId);
    return text;
}

// The scene's source, found once by its object's name.
SoundSource* source() {
    VoiceState& voices = state();
    // Only a successful search is kept; after a failed one the next call searches, and warns,
    // again.
    if (voices.source) return voices.source.get();
    const platform::Ref<platform::GameObject> object = platform::GameObject::Find(BattleVoicePlayer::kSourceObject);
    if (!object) {
        platform::Debug::LogWarning(std::string("BattleVoicePlayer: no object ") + BattleVoicePlayer::kSourceObject);
        return nullptr;
    }
    voices.source = object->GetComponent<SoundSource>();
    if (!voices.source) platform::Debug::LogWarning("BattleVoicePlayer: the voice object has no sound source");
    return voices.source.get();
}

// A missing payload, or one shorter than four bytes, reads as 0, so such an event asks for cue or
// variant 0. The copy avoids any alignment demand on the data.
int32_t firstInt(const void* data, int size) {
    int32_t value = 0;
    if (data && size >= static_cast<int>(sizeof value)) std::memcpy(&value, data, sizeof value);
    return value;
}

bool hasCue(const platform::audio::CueSheet& sheet, const std::string& cue) {
    return sheet.HasCue(cue);
}
// A numeric cue is a position in the sheet: with 10 cues, 0 to 9 pass, while -1 and 10 do not.
bool hasCue(const platform::audio::CueSheet& sheet, int cue) {
    return cue >= 0 && cue < sheet.CueCount();
}
bool sameCue(const std::string& seen, const std::string& cue) {
    return seen == cue;
}
// Missing cues are remembered as text, so index 3 is compared as "3".
bool sameCue(const std::string& seen, int cue) {
    return seen == std::to_string(cue);
}
std::string cueText(const std::string& cue) {
    return cue;
}
std::string cueText(int cue) {
    return std::to_string(cue);
}

// Whether the loaded sheet holds the cue. A missing one is warned of once per sheet and cue and not
// played (nor its voice limit group set); an unloaded sheet is named by the audio system's look-up.
template <class Cue>
bool playable(const std::string& sheetName, const Cue& cue) {
    const platform::audio::CueSheet* const sheet = platform::audio::AudioSystem::GetCueSheet(sheetName);
    if (!sheet) return false;
    if (hasCue(*sheet, cue)) return true;
    std::vector<std::pair<std::string, std::string>>& missing = state().missing;
    // The search runs before any warning text is built, so a repeated miss costs a short scan and
    // logs nothing.
    for (const auto& [seenSheet, seenCue] : missing) {
        if (seenSheet == sheetName && sameCue(seenCue, cue)) return false;
    }
    const std::string text = cueText(cue);
    missing.emplace_back(sheetName, text);
    platform::Debug::LogWarning("BattleVoicePlayer: no cue '" + text + "' in sheet '" + sheetName +
                                "' (named once; the voice is not played)");
    return false;
}

// The voices of the slot's character that its sheet lacks, named when the sheet and the table are both
// there: the fight then finds them named, and builds no warning while it runs.
void nameMissingVoices(int slot) {
    // Called both when the table is set and when a sheet is loaded, so the work happens at
    // whichever comes second.
    VoiceState& voices = state();
    const std::optional<std::string>& sheet = voices.sheets[at(slot)];
    const auto* const table = dynamic_cast<const CharacterVoiceTable*>(voices.table.get());
    if (!sheet || !table) return;
    const std::string_view prefix = BattleVoicePlayer::kSheetPrefix;
    // Guards the substr below, which throws when its start lies past the end of the text.
    if (sheet->size() < prefix.size()) return;
    const CharacterVoiceSet* const set = table->FindByName(std::string_view(*sheet).substr(prefix.size()));
    if (!set) return;
    for (int kind = 0; kind < static_cast<int>(BattleVoicePlayer::kVoiceEvents.size()); ++kind) {
        // Walks each variant of the kind and calls playable just for its side effect, the one-time
        // warning; nothing is played here.
        const int count = set->CountByKind(kind);
        for (int variant = 0; variant < count; ++variant)
            if (const CharacterVoiceEntry* const entry = set->FindByKind(kind, variant))
                playable(*sheet, entry->CueName);
    }
}

template <class Cue>
void playCommon(int player, const Cue& cue, bool track) {
    SoundSource* const played = source();
    if (!played) return;
    if (!playable(BattleVoicePlayer::kCommonSheet, cue)) return;
    // The source is shared with the player voices, which switch its sheet, so the sheet is set
    // again before each play.
    played->setCueSheet(BattleVoicePlayer::kCommonSheet);
    const uint32_t playback = played->Play(cue);
    // A player outside 0 and 1 still hears the common cue, but its playback is not tracked; a
    // playback id of 0 is never kept.
    if (track && validSlot(player) && playback != 0) state().tracked[at(player)].push_back(playback);
}

template <class Cue>
void playOwn(SoundSource& played, int player, const Cue& cue, bool track) {
    // Dereferences the slot's sheet, so callers must have checked both the slot and that a sheet
    // is loaded.
    if (!playable(*state().sheets[at(player)], cue)) return;
    played.setCueSheet(*state().sheets[at(player)]);
    played.setVoiceLimitGroup(player == 0 ? 0 : 1);
    const uint32_t playback = played.Play(cue);
    // The group belongs to this one play; left in place, it would also apply to the next common
    // cue on the shared source.
    played.setVoiceLimitGroup(-1);
    if (track && playback != 0) state().tracked[at(player)].push_back(playback);
}

template <class Cue>
void playPlayer(int player, const Cue& cue, bool track) {
    if (!validSlot(player) || !state().sheets[at(player)]) {
        platform::Debug::LogWarning("BattleVoicePlayer: no cue sheet for player " + std::to_string(player));
        return;
    }
    if (SoundSource* const played = source()) playOwn(*played, player, cue, track);
}

}  // namespace

// Cue events carry the cue index as their first integer and are played untracked, so StopTracked
// does not reach them. Each entry of kVoiceEvents gets a handler whose position in the array is
// the voice kind.
void BattleVoicePlayer::BindEvents() {
    std::vector<BattleEventBinding> bindings;
    bindings.emplace_back(kCommonCueEvent, [](int player, const void* data, int size) {
        Play(player, firstInt(data, size), false);
    });
    bindings.emplace_back(kPlayerCueEvent, [](int player, const void* data, int size) {
        PlayPlayerCue(player, firstInt(data, size), false);
    });
    for (int kind = 0; kind < static_cast<int>(kVoiceEvents.size()); ++kind) {
        // The kind is captured by value because the handler outlives the loop.
        bindings.emplace_back(kVoiceEvents[at(kind)], [kind](int player, const void* data, int size) {
            if (kind == kOnceVoiceKind)
                PlayOnceVoice(player);
            else
                PlayCharacterVoice(player, kind, firstInt(data, size));
        });
    }
    state().binding = BattleEventHub::get_Instance().SubscribeAll(bindings);
    state().bound = true;
    // Binding again keeps flags that already exist; LoadCueSheet is what clears them.
    if (!state().onceFlags) state().onceFlags.emplace(std::array<bool, 2>{false, false});
}

bool BattleVoicePlayer::WasOnceVoicePlayed(int player) {
    const std::optional<std::array<bool, 2>>& flags = state().onceFlags;
    return flags && validSlot(player) && (*flags)[at(player)];
}

void BattleVoicePlayer::MarkOnceVoicePlayed(int player) {
    std::optional<std::array<bool, 2>>& flags = state().onceFlags;
    if (flags && validSlot(player)) (*flags)[at(player)] = true;
}

void BattleVoicePlayer::PlayOnceVoice(int player) {
    // The flag is set after the attempt, whether or not a voice sounded, and the -1 asks for a
    // random variant. Before the first BindEvents there are no flags, so nothing holds back a
    // repeat.
    if (WasOnceVoicePlayed(player)) return;
    PlayCharacterVoice(player, kOnceVoiceKind, -1);
    MarkOnceVoicePlayed(player);
}

// Drops just the subscription; the sheets, the table and the once flags stay for the next
// BindEvents.
void BattleVoicePlayer::UnbindEvents() {
    state().binding.Dispose();
    state().bound = false;
}

bool BattleVoicePlayer::get_Bound() { return state().bound; }

void BattleVoicePlayer::SetVoiceTable(const platform::Ref<platform::Object>& table) {
    state().table = table;
    for (const int slot : {0, 1}) nameMissingVoices(slot);
}

const platform::Ref<platform::Object>& BattleVoicePlayer::get_VoiceTable() { return state().table; }

// Registers the sheet before touching the slot: on an invalid_argument the slot keeps its former
// sheet and tracked playbacks. Other exceptions pass to the caller.
void BattleVoicePlayer::LoadCueSheet(int32_t characterId, int slot) {
    if (!validSlot(slot)) return;
    const std::string name = kSheetPrefix + idText(characterId);
    try {
        platform::audio::AudioSystem::AddCueSheet(name, name + kSheetFileSuffix, "");
    } catch (const std::invalid_argument& error) {
        platform::Debug::LogWarning(std::string("BattleVoicePlayer: ") + error.what());
        return;
    }
    state().sheets[at(slot)] = name;
    state().tracked[at(slot)].clear();
    // Clears the flags of both players, whichever slot was loaded.
    if (state().onceFlags) state().onceFlags->fill(false);
    // Room is taken before the missing voices are named, so the list need not grow during a fight
    // until kMissingRoom entries are used.
    if (state().missing.capacity() < kMissingRoom) state().missing.reserve(kMissingRoom);
    nameMissingVoices(slot);
}

void BattleVoicePlayer::UnloadCueSheet(int slot) {
    if (!validSlot(slot)) return;
    // Forgets the ids without stopping their playbacks; call StopTracked first if they should fall
    // silent.
    state().tracked[at(slot)].clear();
    if (std::optional<std::string>& sheet = state().sheets[at(slot)]) {
        // The name must be used before the reset, which destroys the string it refers to.
        platform::audio::AudioSystem::RemoveCueSheet(*sheet);
        sheet.reset();
    }
}

std::optional<std::string> BattleVoicePlayer::GetSheet(int slot) {
    return validSlot(slot) ? state().sheets[at(slot)] : std::nullopt;
}

void BattleVoicePlayer::Play(int player, int cueId, bool track) { playCommon(player, cueId, track); }

void BattleVoicePlayer::Play(int player, const std::string& cue, bool track) { playCommon(player, cue, track); }

void BattleVoicePlayer::PlayPlayerCue(int player, int cueId, bool track) { playPlayer(player, cueId, track); }

void BattleVoicePlayer::PlayPlayerCue(int player, const std::string& cue, bool track) {
    playPlayer(player, cue, track);
}

// A plain query: unlike the play path it neither warns nor records a missing cue.
bool BattleVoicePlayer::HasPlayerCue(int player, const std::string& cue) {
    if (!validSlot(player) || !state().sheets[at(player)]) return false;
    const platform::audio::CueSheet* const sheet = platform::audio::AudioSystem::GetCueSheet(*state().sheets[at(player)]);
    platform::audio::CueInfo info;
    return sheet && sheet->GetCueInfo(cue, info);
}

void BattleVoicePlayer::PlayCharacterVoice(int player, int kind, int variant) {
    VoiceState& voices = state();
    // Tests the stored source without searching for it, so character voices stay silent until a
    // cue call has found the voice object through source().
    if (!voices.source || !validSlot(player)) return;
    const auto* const table = dynamic_cast<const CharacterVoiceTable*>(voices.table.get());
    if (!table) {
        platform::Debug::LogError("BattleVoicePlayer: no voice table");
        return;
    }
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    // Without a scene the lookup goes on with character id 0.
    const int32_t characterId = scene ? scene->get_CharacterId(player) : 0;
    const CharacterVoiceSet* const set = table->FindByName(idText(characterId));
    if (!set) return;
    const int count = set->CountByKind(kind);
    // With three variants, 2 is accepted, 3 plays nothing and -1 goes on to the random draw.
    if (count == 0 || variant >= count) return;
    if (variant < 0) {
        if (!voices.random) {
            // Created on the first draw that has no generator set, then kept for later ones.
            if (!voices.ownRandom) voices.ownRandom = std::make_unique<RandomSource>();
            voices.random = voices.ownRandom.get();
        }
        variant = voices.random->Range(0, count);
    }
    // playOwn needs a sheet. The check follows the draw, so a random number is used up even when
    // the slot has none.
    if (!voices.sheets[at(player)]) return;
    playOwn(*voices.source, player, set->FindByKind(kind, variant)->CueName, false);
}

void BattleVoicePlayer::StopTracked(int player) {
    if (!validSlot(player)) return;
    std::vector<uint32_t>& tracked = state().tracked[at(player)];
    // Takes the stored source without a search; if there is none, the playbacks are stopped
    // through the audio system by id.
    SoundSource* const played = state().source.get();
    for (const uint32_t playback : tracked) {
        if (played)
            played->Stop(playback);
        else
            platform::audio::AudioSystem::Stop(playback);
    }
    tracked.clear();
}

void BattleVoicePlayer::StopAll() {
    // Stops the shared source as a whole, so common cues and both players' voices end together;
    // the tracked ids stay listed.
    if (state().source) state().source->Stop();
}

std::vector<uint32_t> BattleVoicePlayer::GetTracked(int player) {
    return validSlot(player) ? state().tracked[at(player)] : std::vector<uint32_t>{};
}

// The generator is borrowed and must outlive its use here. Passing null makes the next random draw
// fall back to the internal one.
void BattleVoicePlayer::SetRandom(RandomSource* random) { state().random = random; }

void BattleVoicePlayer::Reset() {
    VoiceState& voices = state();
    // Handlers are detached before the state they work on is replaced. Afterwards the source is
    // searched anew and missing voices are named again.
    voices.binding.Dispose();
    voices = VoiceState{};
}
