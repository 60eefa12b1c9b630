#pragma once
// The size of the screen in pixels. Headless, so it is whatever the host (or a test) sets; process-wide,
// main thread only.
namespace platform {

class Screen {
public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

    static int width();
    static int height();
    // Sizes below 1 pixel are refused with an error.
    static void SetResolution(int width, int height);
    // Dots per inch; 0 when the platform reports none (the default). Negative or non-finite values
    // are refused with an error.
    static float dpi();
    static void SetDpi(float dpi);
};

}  // namespace platform
