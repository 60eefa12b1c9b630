#pragma once

// One played cue: stop, pause and resume it, and ask whether it still plays. The empty handle
// (nothing played) answers false and ignores the controls.

#include <cstdint>

#include "platform/audio/audio_system.h"

class CueHandle {
public:
    CueHandle() = default;
    explicit CueHandle(std::uint32_t playback) : playback_(playback) {}

    std::uint32_t playback() const { return playback_; }
    void Stop() const { platform::audio::AudioSystem::Stop(playback_); }
    void Pause() const { platform::audio::AudioSystem::Pause(playback_); }
    void Resume() const { platform::audio::AudioSystem::Resume(playback_); }
    bool IsPlaying() const {
        return platform::audio::AudioSystem::Status(playback_) == platform::audio::PlaybackStatus::Playing;
    }

private:
    std::uint32_t playback_ = 0;
};
