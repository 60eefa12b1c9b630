#pragma once
// The headless game's command line:
//   game [--data DIR] [--fresh] [--script FILE] [--no-auto] [--offline] [--developer] [--development-build]
//        [--scene NAME] [--start-mode N] [--start-time ISO] [--frames N] [--seed N] [--log FILE]
//        [--capture DIR] [--quiet]
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct HeadlessOptions {
    static constexpr const char* kDefaultDataDirectory = "game-data";
    // Ten minutes of game time.
    static constexpr std::int64_t kDefaultFrames = 36000;
    static constexpr std::int64_t kMaxFrames = 100'000'000;
    static constexpr const char* kUsage =
        "usage: game [--data DIR] [--fresh] [--script FILE] [--no-auto] [--offline] [--developer]\n"
        "            [--development-build] [--scene NAME] [--start-mode N]\n"
        "            [--start-time ISO] [--frames N] [--seed N] [--log FILE] [--capture DIR] [--quiet]\n";
    // The engine's seeds come from one sequence started here, so a run's fights repeat; 0 takes them
    // from the system's random device, as the shipped game does.
    static constexpr std::uint32_t kDefaultSeed = 1;

    std::filesystem::path data = kDefaultDataDirectory;
    bool fresh = false;
    std::string script;  // empty: the built-in default script
    bool noAuto = false;
    bool offline = false;
    // The local backend's accounts carry the developer right (the developer tools' server calls).
    bool developer = false;
    // Runs as a development build: the options screen's info page and the developer tools are there.
    bool developmentBuild = false;
    // The scene document to start in (data/scenes/NAME.json); empty: the start-up scene.
    std::string scene;
    static constexpr std::size_t kMaxSceneName = 64;
    std::optional<int> startMode;
    // UTC; none: now.
    std::optional<std::chrono::system_clock::time_point> startTime;
    std::int64_t frames = kDefaultFrames;
    std::uint32_t seed = kDefaultSeed;
    std::string log;
    std::string capture;
    bool quiet = false;

    // std::invalid_argument naming the option when an argument is bad.
    static HeadlessOptions Parse(int argc, const char* const* argv);
    // Letters, digits, '-' and '_', at most kMaxSceneName: a scene name never leaves its folder.
    static bool IsSceneName(std::string_view name);
    // "YYYY-MM-DDTHH:MM:SS" with an optional "Z"; none when malformed or out of range.
    static std::optional<std::chrono::system_clock::time_point> ParseTime(const std::string& text);
};
