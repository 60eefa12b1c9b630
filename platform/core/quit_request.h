#pragma once

// The application's request to quit: set by the program, read by the host that runs the player loop.

namespace platform {

class QuitRequest {
public:
    static void Quit();
    static bool requested();
    // For a host (or a test) that starts again.
    static void reset();
};

}  // namespace platform
