#pragma once
// The round clock, in frames. It runs only while not paused and only when it has a limit.
#include <cstdint>
#include <limits>

class RoundTimer {
public:
    // The limit of a round without time limit.
    static constexpr float kUnlimited = std::numeric_limits<float>::max();
    static constexpr float kDefaultRate = 60.0f;

    // seconds 0 or less: no limit; rate 0 or less: 60 frames per second. Starts paused.
    RoundTimer(int32_t seconds, float rate);

    // Counts down by the frames, never below 0.
    void tick(float frames);
    bool isUnlimited() const { return limitFrames == kUnlimited; }
    // Remaining seconds; -1 without a limit.
    float remainingSeconds() const { return isUnlimited() ? -1.0f : remainingFrames / framesPerSecond; }
    // Full time again, paused.
    void restart();

    float remainingFrames;
    float limitFrames;
    float framesPerSecond;
    uint8_t paused = 1;
};
