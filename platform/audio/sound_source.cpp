#include "platform/audio/sound_source.h"

#include <cmath>

#include "platform/core/debug.h"
#include "platform/core/time.h"


namespace platform::audio {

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
    clipPlaying_ = false;
    time_ = 0.0f;
}

void SoundSource::setClip(const Ref<AudioClip>& clip) {
    clip_ = clip;
    if (!clip) clipPlaying_ = false;
    setTime(time_);
}

void SoundSource::setVolume(float volume) {
    volume_ = std::isfinite(volume) ? (volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume)) : 1.0f;
}

void SoundSource::setTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    time_ = seconds > length ? length : seconds;
}

void SoundSource::Play() {
    if (!clip_) return;
    AudioSystem::Record({"PlayClip ", clip_->name()});
    clipPlaying_ = true;
}

void SoundSource::Pause() {
    clipPlaying_ = false;
}

void SoundSource::UnPause() {
    if (clip_) clipPlaying_ = true;
}

void SoundSource::Advance(float seconds) {
    if (!clipPlaying_ || !clip_) return;
    const float length = clip_->length();
    float next = time_ + seconds * pitch_;
    if (!std::isfinite(next)) next = 0.0f;
    if (length <= 0.0f) {
        time_ = 0.0f;
        clipPlaying_ = loop_;
        return;
    }
    if (next >= length || next < 0.0f) {
        if (!loop_) {
            clipPlaying_ = false;
            time_ = next < 0.0f ? 0.0f : length;
            return;
        }
        next = std::fmod(next, length);
        if (next < 0.0f) next += length;
    }
    time_ = next;
}

namespace {
std::vector<SoundSource::OneShot>& OneShotList() {
    static std::vector<SoundSource::OneShot> list;
    return list;
}
}  // namespace

void SoundSource::PlayClipAtPoint(const Ref<AudioClip>& clip, const Vector3& position, float volume) {
    if (!clip) return;
    AudioSystem::Record({"PlayClipAtPoint ", clip->name()});
    std::vector<OneShot>& list = OneShotList();
    if (list.size() >= kOneShotLimit) list.erase(list.begin());
    list.push_back({clip->name(), position, std::isfinite(volume) ? volume : 1.0f});
}

const std::vector<SoundSource::OneShot>& SoundSource::OneShots() {
    return OneShotList();
}

void SoundSource::ClearOneShots() {
    OneShotList().clear();
}

void SoundSource::Update() {
    Advance(Time::deltaTime());
}

void SoundSource::Stop(std::uint32_t playback) {
    AudioSystem::Stop(playback);
    std::erase(playbacks_, playback);
}

void SoundSource::setVoiceLimitGroup(int group) {
    voiceLimitGroup_ = group;
    AudioSystem::Record({"VoiceLimitGroup ", std::to_string(group)});
}

PlaybackStatus SoundSource::status() const {
    for (const std::uint32_t id : playbacks_) {
        if (AudioSystem::Status(id) == PlaybackStatus::Playing) return PlaybackStatus::Playing;
    }
    return PlaybackStatus::Stopped;
}

void SoundSource::SetControl(const std::string& control, float value) {
    AudioSystem::Record({"SetControl ", control, " ", std::to_string(value)});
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
