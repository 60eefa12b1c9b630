/*
 * Plays cues by checking them against the named sheet, starting them through AudioSystem and
 * keeping the returned ids, from which stopping and status work. The sheet is looked up by name at
 * each play, so it may be loaded after the source is set up.
 */
#include "platform/audio/sound_source.h"

#include "platform/core/debug.h"


namespace platform::audio {

// An unloaded sheet gives two warnings, one from GetCueSheet and one here.
std::uint32_t SoundSource::Play(const std::string& cue) {
    const CueSheet* sheet = AudioSystem::GetCueSheet(cueSheet_);
    if (!sheet || !sheet->HasCue(cue)) {
        Debug::LogWarning("SoundSource: no cue '" + cue + "' in sheet '" + cueSheet_ + "'");
        return 0;
    }
    const std::uint32_t id = AudioSystem::StartPlayback(cueSheet_, cue);
    playbacks_.push_back(id);
    return id;
}

std::uint32_t SoundSource::Play(int cueId) {
    const CueSheet* sheet = AudioSystem::GetCueSheet(cueSheet_);
    // A missing sheet and an id out of range both end as an empty name, so one test covers them.
    const std::string cue = sheet ? sheet->CueName(cueId) : std::string();
    if (cue.empty()) {
        Debug::LogWarning("SoundSource: no cue " + std::to_string(cueId) + " in sheet '" + cueSheet_ + "'");
        return 0;
    }
    const std::uint32_t id = AudioSystem::StartPlayback(cueSheet_, cue);
    playbacks_.push_back(id);
    return id;
}

void SoundSource::Stop() {
    AudioSystem::Record({"StopSource ", gameObject().name()});
    for (const std::uint32_t id : playbacks_) AudioSystem::Stop(id);
    playbacks_.clear();
}

void SoundSource::Stop(std::uint32_t playback) {
    AudioSystem::Stop(playback);
    // Forgets the id, so status and a later full Stop no longer visit it.
    std::erase(playbacks_, playback);
}

void SoundSource::setVoiceLimitGroup(int group) {
    voiceLimitGroup_ = group;
    AudioSystem::Record({"VoiceLimitGroup ", std::to_string(group)});
}

// One playing id is enough; ids the kit does not know count as stopped.
PlaybackStatus SoundSource::status() const {
    for (const std::uint32_t id : playbacks_) {
        if (AudioSystem::Status(id) == PlaybackStatus::Playing) return PlaybackStatus::Playing;
    }
    return PlaybackStatus::Stopped;
}

void SoundSource::SetControl(const std::string& control, float value) {
    AudioSystem::Record({"SetControl ", control, " ", std::to_string(value)});
    // Each control name is kept once: a second set overwrites the value in place, and control()
    // answers 0 for a name never set.
    for (auto& [name, current] : controls_) {
        if (name == control) {
            current = value;
            return;
        }
    }
    controls_.emplace_back(control, value);
}

float SoundSource::control(const std::string& name) const {
    for (const auto& [control, value] : controls_) {
        if (control == name) return value;
    }
    return 0.0f;
}

void SoundListener::Initialize() {
    initialized_ = true;
    AudioSystem::Record({"Listener ", gameObject().name()});
}

}  // namespace platform::audio
