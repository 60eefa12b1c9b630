#pragma once
// Plays a sound by name through the audio toolkit unless the same name played less than a minimum
// interval ago (local time in milliseconds, the runtime's clock). One class-wide map of last plays.
#include <cstdint>
#include <optional>
#include <string>

class ThrottledSoundPlayer {
public:
    ThrottledSoundPlayer() = delete;

    // The toolkit's playback; none when throttled.
    static std::optional<std::uint32_t> PlayThrottled(const std::string& soundName, double minimumIntervalMs);
    static void Reset();
};
