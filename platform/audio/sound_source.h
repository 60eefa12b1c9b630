#pragma once
// A sound source on a scene object: plays cues of the cue sheet it is set to, and controls what it plays.
// It also plays one clip of its own (the clip, volume, loop, pitch and position of the scene's audio
// source): the position advances with the scaled frame time times the pitch while it plays.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/core/behaviour.h"
#include "platform/math/vector3.h"

namespace platform::audio {

class SoundSource : public Behaviour {
public:
    void setCueSheet(std::string sheet) { cueSheet_ = std::move(sheet); }
    const std::string& cueSheet() const { return cueSheet_; }

    // The playback, or the empty one (id 0) when the sheet is not loaded or lacks the cue.
    std::uint32_t Play(const std::string& cue);
    std::uint32_t Play(int cueId);
    // Stops every cue playback and the clip (its position goes back to 0).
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

    // -- Clip playback. --
    const Ref<AudioClip>& clip() const { return clip_; }
    void setClip(const Ref<AudioClip>& clip);
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float pitch() const { return pitch_; }
    void setPitch(float pitch) { pitch_ = pitch; }
    // Seconds into the clip; set values are kept within the clip's length.
    float time() const { return time_; }
    void setTime(float seconds);
    // Plays the clip from its position (nothing without a clip).
    void Play();
    void Pause();
    void UnPause();
    bool isPlaying() const { return clipPlaying_; }
    // Moves the position by seconds x pitch; the end stops the clip unless it loops.
    void Advance(float seconds);

    // A clip played once at a world position by a source of its own (recorded; the latest kept).
    struct OneShot {
        std::string clip;
        Vector3 position;
        float volume = 1.0f;
    };
    static constexpr std::size_t kOneShotLimit = 256;
    static void PlayClipAtPoint(const Ref<AudioClip>& clip, const Vector3& position, float volume);
    static const std::vector<OneShot>& OneShots();
    static void ClearOneShots();

protected:
    void Update() override;

private:
    std::string cueSheet_;
    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    float pitch_ = 1.0f;
    float time_ = 0.0f;
    bool clipPlaying_ = false;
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
