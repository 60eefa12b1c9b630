#pragma once
// The audio toolkit's controller call the game makes: play a sound by its audio identifier. Recorded
// in AudioSystem's call list ("PlayAudio <id>"); each play gets a playback id of its own.
#include <cstdint>
#include <string_view>

namespace platform::audio {

class AudioToolkit {
public:
    AudioToolkit() = delete;

    static std::uint32_t Play(std::string_view audioId);
};

}  // namespace platform::audio
