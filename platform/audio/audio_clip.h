#pragma once
// A sound clip of some length at a sample rate, as a sound source plays it (no samples are held).
#include <string>

#include "platform/core/scriptable_object.h"

namespace platform::audio {

class AudioClip final : public ScriptableObject {
public:
    static constexpr int kDefaultFrequency = 44100;
    // A day: longer authored lengths are taken as corrupt.
    static constexpr float kMaxLength = 86400.0f;

    static Ref<AudioClip> Create(std::string name, float length, int frequency = kDefaultFrequency) {
        Ref<AudioClip> clip = CreateInstance<AudioClip>();
        clip->setName(std::move(name));
        clip->setLength(length);
        clip->setFrequency(frequency);
        return clip;
    }
    // A length that is negative or not a number is 0; a rate below 1 the default.
    void setLength(float seconds) { length_ = seconds > 0.0f && seconds < kMaxLength ? seconds : 0.0f; }
    void setFrequency(int frequency) { frequency_ = frequency > 0 ? frequency : kDefaultFrequency; }
    // Seconds.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    // The number of sample frames.
    int samples() const { return static_cast<int>(length_ * static_cast<float>(frequency_)); }

private:
    float length_ = 0.0f;
    int frequency_ = kDefaultFrequency;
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
