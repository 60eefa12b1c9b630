#pragma once
// What the benchmarks that drive whole battles through the battle runner's host share: where the
// sample data is and how a battle is brought to its first battle frame.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <benchmark/benchmark.h>

#include "apps/battle_runner_host.h"
#include "tools/datatool/pack_writer.h"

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

// startBattle inside a timed loop, outside the timing; a battle that did not load skips the run.
inline bool startBattleUntimed(benchmark::State& state, BattleRunner::Host& host,
                               const BattleRunner::BattleSetup& setup) {
    state.PauseTiming();
    const bool loaded = startBattle(host, setup);
    state.ResumeTiming();
    if (!loaded) state.SkipWithError("the battle did not load its characters");
    return loaded;
}

inline std::vector<uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The character whose common pack ScriptedData replaces.
inline constexpr int kScriptedCharacter = 2;

// A copy of the sample data whose character kScriptedCharacter has the given motion head (and the
// sample attacks) in its common pack, in a temporary folder removed at destruction.
class ScriptedData {
public:
    explicit ScriptedData(const std::string& tag)
        : root_(std::filesystem::temp_directory_path() / (tag + "_" + std::to_string(::getpid()))) {}
    ~ScriptedData() {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }
    ScriptedData(const ScriptedData&) = delete;
    ScriptedData& operator=(const ScriptedData&) = delete;

    // Empty on success, else the reason.
    std::string build(const std::filesystem::path& sample, const std::vector<uint8_t>& motionHead) {
        std::error_code error;
        if (!std::filesystem::is_directory(sample, error))
            return "no sample data in " + sample.string() + " (set BATTLE_DATA_DIR)";
        if (motionHead.empty()) return "no motion head for the scripted character";
        std::filesystem::remove_all(root_, error);
        std::filesystem::copy(sample, root_, std::filesystem::copy_options::recursive, error);
        if (error) return "cannot copy the sample data: " + error.message();
        const std::string id = "002";
        const std::vector<uint8_t> attacks = readFile(sample / "attack" / (id + ".atd"));
        const std::vector<uint8_t> attackHits = readFile(sample / "attack" / (id + ".ath"));
        const std::vector<uint8_t> noBodyShapes(4, 0);
        datatool::PackWriter pack;
        pack.add("HHD", id, noBodyShapes);
        if (!attacks.empty()) pack.add("ATD", id, attacks);
        if (!attackHits.empty()) pack.add("ATH", id, attackHits);
        pack.add("MHD", id, motionHead);
        try {
            pack.writeFile(root_ / "packfile" / id / ("chrcmn" + id));
        } catch (const std::exception& failure) {
            return std::string("cannot write the scripted pack: ") + failure.what();
        }
        return {};
    }

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace bench_host
