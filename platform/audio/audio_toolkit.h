#pragma once
// The audio toolkit's controller call the game makes: play a sound by its audio identifier. Recorded
// in AudioSystem's call list ("PlayAudio <id>", "PlayAudioAttached <id> <object>"); each play gets a
// playback id of its own.
#include <cstdint>
#include <string_view>

namespace platform {
class Transform;
}

namespace platform::audio {

class AudioToolkit {
public:
    AudioToolkit() = delete;

    static std::uint32_t Play(std::string_view audioId);
    // At the transform's position, following it while it plays.
    static std::uint32_t PlayAttached(std::string_view audioId, const Transform& parent);
};

}  // namespace platform::audio
