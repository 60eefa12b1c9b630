/*
 * Keeps one sound manager for the process and turns requests made by cue name, volume or switch
 * into calls on the audio system. get_Instance finds or builds the manager, and Setup then has to
 * run before effects can be heard, because it is the step that fills effectSource_. Setting
 * changes go into the stored values first and from there to the audio categories. Every effect
 * shares the one source, so choosing a sheet, playing, stopping and setting a control all act on
 * the same object, while music is handed on to BgmPlayer.
 */
#include "game/services/sound_manager.h"

#include <algorithm>
#include <exception>
#include <random>

#include "game/framework/debug_log.h"
#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "game/services/bgm_player.h"
#include "game/services/cue_player.h"
#include "game/services/shared_prefabs.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/audio_types.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

using platform::audio::AudioSystem;

namespace {

platform::Ref<SoundManager>& instance() {
    // A function-local static is built on the first call, so code that runs during static
    // initialization can ask for the manager without depending on the order of translation units.
    static platform::Ref<SoundManager> manager;
    return manager;
}

}  // namespace

// Tries three places in turn: the cached reference, a manager already registered with the locator,
// and last a new object. The middle step keeps a second manager from being built beside a
// registered one.
platform::Ref<SoundManager> SoundManager::get_Instance() {
    if (instance()) return instance();
    if (SoundManager* found = ServiceLocator::Find<SoundManager>()) {
        instance() = platform::Ref<SoundManager>(found);
        return instance();
    }
    const platform::Ref<platform::GameObject> object = platform::GameObject::Create(kObjectName);
    // The cache is filled before the registration and the other components, so a call to
    // get_Instance from any later step gets this manager instead of building another.
    instance() = object->AddComponent<SoundManager>();
    ServiceLocator::Register<SoundManager>(instance());
    object->AddComponent<platform::audio::SoundSource>();
    object->AddComponent<platform::audio::SoundListener>()->Initialize();
    return instance();
}

// Builds the values on first use, so the getters and setters work even before Setup has run.
SoundManager::Values& SoundManager::values() {
    if (!values_) values_ = std::make_unique<Values>();
    return *values_;
}

// No exception leaves this method. Steps finished before a failure keep their effect, such as
// music already started.
void SoundManager::Setup() {
    try {
        SetupSteps();
    } catch (const std::exception& error) {
        DebugLog::LogError(std::string(kSetupFailedText) + error.what());
    } catch (...) {
        DebugLog::LogError(std::string(kSetupFailedText) + "unknown error");
    }
}

void SoundManager::SetupSteps() {
    // Replaces any values built earlier by values(), so the steps below read from fresh objects.
    values_ = std::make_unique<Values>();
    misses_.reserve(kMissingCueRoom);
    if (values_->musicOn.get_Value()) PlayBgm(kTitleMusicCue);
    AudioSystem::SetCategoryVolume(kMusicCategory, values_->musicVolume.get_Value());
    for (const char* category : kEffectCategories) {
        AudioSystem::SetCategoryVolume(category, values_->effectsVolume.get_Value());
    }
    // This lookup comes last, so a failure in an earlier step leaves effectSource_ as it was.
    // While it is unset, PlayCue logs an error and returns an empty handle, and StopEffects and
    // SetEffectsControl do nothing.
    if (const platform::Ref<platform::GameObject> holder =
            platform::GameObject::Find(SharedPrefabs::kEffectSourceName)) {
        effectSource_ = holder->GetComponent<platform::audio::SoundSource>();
    }
}

// Records the cue as a side effect, so asking twice about the same cue gives true and then false.
// The list is searched linearly, which suits a handful of distinct misses.
bool SoundManager::NameMiss(const std::string& cue) {
    if (std::find(misses_.begin(), misses_.end(), cue) != misses_.end()) return false;
    misses_.push_back(cue);
    return true;
}

// The first sheet that holds the cue wins: a name found in both SE_System and SE_Battle plays from
// SE_System. An empty handle comes back when no sheet has the cue or there is no source.
CueHandle SoundManager::PlayCue(const std::string& cue) {
    const char* chosen = nullptr;
    for (const char* sheet : kSheets) {
        // A sheet that is not loaded is simply passed over: the search names only a cue none holds.
        const platform::audio::CueSheet* loaded = AudioSystem::FindCueSheet(sheet);
        if (loaded && loaded->HasCue(cue)) {
            chosen = sheet;
            break;
        }
    }
    if (!chosen) {
        if (NameMiss(cue)) DebugLog::LogError(std::string(kMissingCueText) + cue);
        return CueHandle();
    }
    if (!effectSource_) {
        DebugLog::LogError("SoundManager: no effect source for the cue " + cue);
        return CueHandle();
    }
    // The sheet must be set before Play, since the shared source may still point at the sheet of
    // the previous cue.
    effectSource_->setCueSheet(chosen);
    return CueHandle(effectSource_->Play(cue));
}

// Picks an index from 0 to count - 1 and leaves the playing, with its error handling, to PlayCue.
// The empty check has to come first, because neither generator has a valid range for a count of 0.
CueHandle SoundManager::PlayRandomCue(std::span<const std::string> cues) {
    if (cues.empty()) return CueHandle();
    const int count = static_cast<int>(cues.size());
    int index = 0;
    if (RandomSource* random = ServiceLocator::Find<RandomSource>()) {
        index = random->Range(0, count);
    } else {
        static std::mt19937 generator{std::random_device{}()};
        // This distribution includes its upper bound, hence count - 1: three cues give 0, 1 or 2.
        // The generator is static so that it is seeded once and continues its sequence between
        // calls.
        index = std::uniform_int_distribution<int>(0, count - 1)(generator);
    }
    const std::string& cue = cues[static_cast<std::size_t>(index)];
    DebugLog::Log(std::string(kRandomCueText) + cue);
    return PlayCue(cue);
}

void SoundManager::StopEffects() {
    if (effectSource_) effectSource_->Stop();
}

void SoundManager::SetEffectsControl(const std::string& control, float value) {
    if (effectSource_) effectSource_->SetControl(control, value);
}

void SoundManager::SetMusicVolume(float volume) {
    // Out-of-range input is clamped before it is stored, so 1.4 is kept and applied as 1.0, and
    // -0.2 as 0.0.
    values().musicVolume.set_Value(std::clamp(volume, 0.0f, 1.0f));
    AudioSystem::SetCategoryVolume(kMusicCategory, values().musicVolume.get_Value());
}

void SoundManager::SetEffectsVolume(float volume) {
    values().effectsVolume.set_Value(std::clamp(volume, 0.0f, 1.0f));
    for (const char* category : kEffectCategories) {
        AudioSystem::SetCategoryVolume(category, values().effectsVolume.get_Value());
    }
}

void SoundManager::SetMusicOn(bool on) {
    values().musicOn.set_Value(on);
    // The category takes a mute flag, the inverse of the switch. The volume is not touched, so
    // switching back on needs no volume to be restored.
    AudioSystem::MuteCategory(kMusicCategory, !on);
}

void SoundManager::SetEffectsOn(bool on) {
    values().effectsOn.set_Value(on);
    for (const char* category : kEffectCategories) AudioSystem::MuteCategory(category, !on);
}

void SoundManager::PlayBgm(const std::string& cue) {
    if (const platform::Ref<BgmPlayer> player = BgmPlayer::get_Instance()) {
        player->Play(cue);
    } else {
        DebugLog::LogWarning("SoundManager: no music player for " + cue);
    }
}

void SoundManager::StopBgm() {
    if (const platform::Ref<BgmPlayer> player = BgmPlayer::get_Instance()) player->Stop();
}

void SoundManager::RegisterType(platform::TypeRegistry& registry) {
    platform::audio::RegisterAudioTypes(registry);
    CuePlayer::RegisterType(registry);
    registry.add<SoundManager>("SoundManager").base<platform::Behaviour>();
    registry.add<BgmPlayer>("BgmPlayer").base<platform::Behaviour>();
}
