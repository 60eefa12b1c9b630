#pragma once
// A sound clip of some length at a sample rate, as a sound source plays it (no samples are held).
#include <string>

#include "platform/core/scriptable_object.h"

namespace platform::audio {

class AudioClip final : public ScriptableObject {
public:
    static Ref<AudioClip> Create(std::string name, float length, int frequency = 44100) {
        Ref<AudioClip> clip = CreateInstance<AudioClip>();
        clip->setName(std::move(name));
        clip->length_ = length > 0.0f ? length : 0.0f;
        clip->frequency_ = frequency > 0 ? frequency : 44100;
        return clip;
    }
    // Seconds.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    // The number of sample frames.
    int samples() const { return static_cast<int>(length_ * static_cast<float>(frequency_)); }

private:
    float length_ = 0.0f;
    int frequency_ = 44100;
};

// The global volume of what the listener hears (0 to 1), kept for the one listener there is.
class AudioListenerVolume {
public:
    static float get() { return volume_; }
    static void set(float volume) { volume_ = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume); }

private:
    static inline float volume_ = 1.0f;
};

}  // namespace platform::audio
