/*
 * Logs each play request through AudioSystem::Record and answers a fresh id; no playback is
 * created in the kit.
 */
#include "platform/audio/audio_toolkit.h"

#include <atomic>
#include <string>

#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace platform::audio {

namespace {

// Counts separately from AudioSystem's playback ids, so equal numbers from the two are unrelated.
std::uint32_t NextPlayback() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

}  // namespace

std::uint32_t AudioToolkit::Play(std::string_view audioId) {
    AudioSystem::Record({"PlayAudio ", audioId});
    return NextPlayback();
}

std::uint32_t AudioToolkit::PlayAttached(std::string_view audioId, const Transform& parent) {
    AudioSystem::Record({"PlayAudioAttached ", audioId, " ", parent.gameObject().name()});
    return NextPlayback();
}

}  // namespace platform::audio
