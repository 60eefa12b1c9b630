#pragma once
// The audio middleware's player: a cue set by name on a cue sheet, started into a playback of its
// own, stopped, and pitched in cents (applied to what already plays only on UpdateAll). Recorded in
// AudioSystem's call list ("SetPitch <cents>", "UpdateAll").
#include <cstdint>
#include <string>
#include <vector>

namespace platform::audio {

class CueSheet;

class CuePlayer {
public:
    // Nothing is set without a sheet.
    void SetCue(const CueSheet* sheet, const std::string& cue);
    // The empty playback (0) without a cue.
    std::uint32_t Start();
    void Stop();
    void SetPitch(float cents);
    float pitch() const { return pitchCents_; }
    void UpdateAll();

private:
    std::string sheet_;
    std::string cue_;
    float pitchCents_ = 0.0f;
    std::vector<std::uint32_t> playbacks_;
};

}  // namespace platform::audio
