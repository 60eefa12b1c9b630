#pragma once
// What the benchmarks that drive whole battles through the battle runner's host share: where the
// sample data is and how a battle is brought to its first battle frame.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "apps/battle_runner_host.h"

namespace bench_host {

inline constexpr int64_t kSetUpStepLimit = 20000;

// $BATTLE_DATA_DIR, else the build's data folder next to bench/.
inline std::filesystem::path sampleDataDir() {
    if (const char* dir = std::getenv("BATTLE_DATA_DIR"); dir && *dir) return dir;
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "data";
    return exe.parent_path().parent_path() / "data";
}

// Starts a battle and steps it until its first battle frame. False when the engine never asks for
// the scene (the characters did not load).
inline bool startBattle(BattleRunner::Host& host, const BattleRunner::BattleSetup& setup) {
    host.startBattle(setup, nullptr, nullptr);
    for (int64_t i = 0; i < kSetUpStepLimit && !host.sceneReady(); ++i) host.advance(true);
    // The step that takes the scene-ready answer builds the round controller.
    host.advance(false);
    return host.sceneReady();
}

}  // namespace bench_host
