#pragma once
// Facts about the running application (the runtime instance).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Application {
public:
    // The data directory chosen at start-up; empty when no runtime runs.
    static std::string dataPath();
    // A runtime runs and is not shutting down.
    static bool isPlaying();
    // Tests of code that branches on isPlaying (editor scrubbing against play) choose its answer;
    // nullopt gives back the runtime's.
    static void setIsPlayingOverride(std::optional<bool> playing);
    // The runtime is shutting down: objects are being destroyed for good.
    static bool isQuitting();
    // Distinguishes successive runtime instances in one process (0: none running).
    static std::uint64_t runId();
    // The frame rate asked of the platform (-1: its default); setting it without a runtime does nothing.
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
    // The device's language in the platform's numbering (0 Afrikaans ... 10 English ... 40 and 41 the
    // two Chinese scripts, 42 unknown); English without a runtime.
    static constexpr int kEnglish = 10;
    static int systemLanguage();
    static void setSystemLanguage(int language);
    // Hands the address to the system browser. Here there is none: the address is recorded, in order,
    // for the host and tests to read.
    static void OpenURL(const std::string& url);
    static std::vector<std::string> openedURLs();
    static void clearOpenedURLs();
};

}  // namespace platform
