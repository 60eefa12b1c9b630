#pragma once
// Plays one of nine fixed cues of one cue sheet through a middleware player, by index or by name,
// and changes its pitch.
#include <cstdint>
#include <string>

#include "platform/audio/cue_player.h"

class CueListPlayer {
public:
    // The index is clamped to the nine names.
    void Play(int index);
    void PlayCue(const std::string& name);
    void Stop();
    void SetPitch(float cents);
    void SetPitchRatio(float ratio);
    void SetPitchAndUpdate(float cents);
    void SetPitchRatioAndUpdate(float ratio);
    std::uint32_t lastPlayback() const { return lastPlayback_; }

private:
    platform::audio::CuePlayer player_;
    std::uint32_t lastPlayback_ = 0;
};
