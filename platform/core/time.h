#pragma once
// Frame timing of the running runtime. All zero (time scale 1) when no runtime runs.
#include <chrono>

namespace platform {

class Time {
public:
    // Scaled seconds of this frame: the unscaled delta times the time scale.
    static float deltaTime();
    static float unscaledDeltaTime();
    // The scaled delta smoothed over recent frames.
    static float smoothDeltaTime();
    static float timeScale();
    // Negative scales are refused with an error.
    static void setTimeScale(float scale);
    // The fixed-step pass: FixedUpdate runs once per step of fixedDeltaTime (0.02 s) of scaled time
    // gathered; fixedTime is the time of the step under way (of the last one outside the pass).
    static float fixedDeltaTime();
    // Steps of 0 or less, or not finite, are refused with an error.
    static void setFixedDeltaTime(float step);
    static double fixedTime();
    // Frames run so far; the first frame is 1.
    static int frameCount();
    // Scaled seconds since start-up, at the start of this frame.
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    // The runtime clock's calendar time (the machine's when no runtime runs).
    static std::chrono::system_clock::time_point wallClock();
};

}  // namespace platform
