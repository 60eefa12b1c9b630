#pragma once
// A log gated by the engine's debug state: a message of a channel is written when the engine's
// channel byte is 1 (every channel) or that channel.
#include <cstddef>
#include <cstdint>
#include <string_view>

class EngineDebugLog {
public:
    // The byte of the engine's debug-state record that holds the channel.
    static constexpr std::size_t kChannelByte = 0;
    static constexpr std::uint8_t kAllChannels = 1;

    EngineDebugLog() = delete;

    static void LogIf(std::string_view message, int channel);
    static int GetChannel();
};
