#pragma once
// The game without a screen: a runtime on the data directory (the local backend's players, the
// preferences) on a simulated clock of 1/60 s frames starting at the chosen time, the start-up scene
// (data/scenes/Start.json) and then the frames until the game quits or the frame limit is reached. A
// script plays the player's part through the event system; every boot step, panel, dialog, scene load,
// transition, battle start and result, script line and the quit go to the session log.
//
// Exit status: 0 the game quit, 1 the frame limit or a failed tap or wait, 2 a bad option or script
// line, 3 the game quit through the fatal-error dialog.
#include <cstdio>
#include <filesystem>

#include "game/boot/headless/headless_options.h"

class HeadlessGame {
public:
    static constexpr int kExitQuit = 0;
    static constexpr int kExitFailed = 1;
    static constexpr int kExitBadInput = 2;
    static constexpr int kExitFatal = 3;
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr const char* kStartScene = "Start";
    // The game's own log, beside the session's, in the data directory.
    static constexpr const char* kEngineLogFile = "engine.log";

    struct Folders {
        std::filesystem::path scenes;        // the scene documents
        std::filesystem::path battleScenes;  // the battle scene's documents
        std::filesystem::path resources;     // the game's resources
        std::filesystem::path world;         // the local backend's title data
        std::filesystem::path battleData;    // the engine's built data, also the bundle store
        std::filesystem::path cpuTables;     // the CPU's text tables
    };

    // The session goes to `out` (null: nowhere but the log file); messages about bad input to `errors`.
    static int Run(const HeadlessOptions& options, const Folders& folders, std::FILE* out, std::FILE* errors);
    // Parses the command line and runs; the game's standard output becomes the engine log file of the
    // data directory, the session keeps the original standard output.
    static int Main(int argc, const char* const* argv, const Folders& folders);
};
