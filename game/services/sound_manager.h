#pragma once

// The game's sound front end: the music and effects switches and volumes (persisted), applied to the
// kit's categories; effect cues played by name on one shared source, searched in three sheets in
// order; music through the BgmPlayer.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/framework/prefs_value.h"
#include "game/services/cue_handle.h"
#include "platform/audio/sound_source.h"
#include "platform/core/object.h"

namespace platform {
class TypeRegistry;
}

class SoundManager : public BaseBehaviour {
public:
    static constexpr const char* kSheets[3] = {"SE_System", "SE_Menu", "SE_Battle"};
    static constexpr const char* kMusicCategory = "Music";
    static constexpr const char* kEffectCategories[2] = {"SE", "Voice"};
    static constexpr const char* kTitleMusicCue = "BGM_Title";
    static constexpr const char* kObjectName = "SoundManager";
    static constexpr const char* kMusicOnKey = "Sound.MusicOn";
    static constexpr const char* kEffectsOnKey = "Sound.EffectsOn";
    static constexpr const char* kMusicVolumeKey = "Sound.MusicVolume";
    static constexpr const char* kEffectsVolumeKey = "Sound.EffectsVolume";
    static constexpr const char* kMissingCueText = "SoundManager: no sheet holds the cue ";
    // A fight asks for its cues again and again: a cue no sheet holds is named once; room for this many
    // such cues is kept from the set-up on.
    static constexpr std::size_t kMissingCueRoom = 16;
    static constexpr const char* kRandomCueText = "SoundManager: random cue ";
    static constexpr const char* kSetupFailedText = "SoundManager: set-up failed: ";

    static platform::Ref<SoundManager> get_Instance();

    // Reads the persisted values, starts the title music when music is on, applies both volumes and
    // finds the shared effect source. A failure is logged and set-up stops there.
    void Setup();
    CueHandle PlayCue(const std::string& cue);
    // An empty list plays nothing.
    CueHandle PlayRandomCue(std::span<const std::string> cues);
    void StopEffects();
    void SetEffectsControl(const std::string& control, float value);
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    void SetMusicOn(bool on);
    void SetEffectsOn(bool on);
    static void PlayBgm(const std::string& cue);
    static void StopBgm();

    bool get_MusicOn() { return values().musicOn.get_Value(); }
    bool get_EffectsOn() { return values().effectsOn.get_Value(); }
    float get_MusicVolume() { return values().musicVolume.get_Value(); }
    float get_EffectsVolume() { return values().effectsVolume.get_Value(); }
    const platform::Ref<platform::audio::SoundSource>& get_EffectSource() const { return effectSource_; }

    static void RegisterType(platform::TypeRegistry& registry);

private:
    struct Values {
        PrefsValue<bool> musicOn{PrefsStorage::PlayerPrefs, kMusicOnKey, true};
        PrefsValue<bool> effectsOn{PrefsStorage::PlayerPrefs, kEffectsOnKey, true};
        PrefsValue<float> musicVolume{PrefsStorage::PlayerPrefs, kMusicVolumeKey, 1.0f};
        PrefsValue<float> effectsVolume{PrefsStorage::PlayerPrefs, kEffectsVolumeKey, 1.0f};
    };
    Values& values();
    void SetupSteps();
    // Whether the cue's miss is the first one (to be named).
    bool NameMiss(const std::string& cue);

    std::unique_ptr<Values> values_;
    platform::Ref<platform::audio::SoundSource> effectSource_;
    std::vector<std::string> misses_;
};
