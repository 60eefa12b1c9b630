#pragma once
// A sound source on a scene object: plays cues of the cue sheet it is set to, and controls what it plays.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/core/behaviour.h"

namespace platform::audio {

class SoundSource : public Behaviour {
public:
    void setCueSheet(std::string sheet) { cueSheet_ = std::move(sheet); }
    const std::string& cueSheet() const { return cueSheet_; }

    // The playback, or the empty one (id 0) when the sheet is not loaded or lacks the cue.
    std::uint32_t Play(const std::string& cue);
    std::uint32_t Play(int cueId);
    void Stop();
    // Stops one playback of this source (others go on).
    void Stop(std::uint32_t playback);
    // The voice-limit group new playbacks join; -1 (the default) is none.
    void setVoiceLimitGroup(int group);
    int voiceLimitGroup() const { return voiceLimitGroup_; }
    // Stopped unless one of its playbacks plays.
    PlaybackStatus status() const;
    void SetControl(const std::string& control, float value);
    float control(const std::string& name) const;

private:
    std::string cueSheet_;
    std::vector<std::uint32_t> playbacks_;
    int voiceLimitGroup_ = -1;
    std::vector<std::pair<std::string, float>> controls_;
};

// The listener the kit hears through, placed at its object.
class SoundListener : public Behaviour {
public:
    void Initialize();
    bool initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace platform::audio
