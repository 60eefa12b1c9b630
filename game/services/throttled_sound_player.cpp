/*
 * Remembers when each sound name last played and turns away requests that come too soon after. The
 * map is shared by all callers, so two places asking for the same name throttle each other.
 */
#include "game/services/throttled_sound_player.h"

#include <chrono>
#include <map>

#include "platform/audio/audio_toolkit.h"
#include "platform/core/time.h"

namespace {

std::map<std::string, std::chrono::system_clock::time_point>& LastPlays() {
    static std::map<std::string, std::chrono::system_clock::time_point> plays;
    return plays;
}

}  // namespace

std::optional<std::uint32_t> ThrottledSoundPlayer::PlayThrottled(const std::string& soundName,
                                                                 double minimumIntervalMs) {
    const auto now = platform::Time::wallClock();
    auto& plays = LastPlays();
    if (const auto last = plays.find(soundName); last != plays.end()) {
        const double elapsed = std::chrono::duration<double, std::milli>(now - last->second).count();
        if (elapsed < minimumIntervalMs) return std::nullopt;
    }
    // Stamped only when the request passes, so refused requests do not extend the wait. With a
    // minimum of 100 ms and a play at 0, a request at 60 is refused and one at 110 plays.
    plays[soundName] = now;
    return platform::audio::AudioToolkit::Play(soundName);
}

void ThrottledSoundPlayer::Reset() {
    LastPlays().clear();
}
