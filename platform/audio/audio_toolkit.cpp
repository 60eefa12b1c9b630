#include "platform/audio/audio_toolkit.h"

#include <atomic>
#include <string>

#include "platform/audio/audio_system.h"

namespace platform::audio {

std::uint32_t AudioToolkit::Play(std::string_view audioId) {
    static std::atomic<std::uint32_t> next{1};
    AudioSystem::Record({"PlayAudio ", audioId});
    return next++;
}

}  // namespace platform::audio
