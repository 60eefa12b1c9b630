#pragma once

// Timing of the start-up and loading steps as a tree: a step begun while another is current becomes its
// child. Times come from the runtime's wall clock. Main thread only (the first Begin decides which one);
// calls from another thread are logged and ignored. Everything does nothing until Enabled is set, and
// LogReport clears it again.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

class LoadTimeProfiler {
public:
    LoadTimeProfiler() = delete;

    static constexpr const char* kWrongThread = "LoadTimeProfiler: called off the main thread";
    static constexpr const char* kNotFound = "LoadTimeProfiler: no open step named ";
    static constexpr const char* kDuplicateName = "LoadTimeProfiler: a step name occurs twice, first kept: ";
    static constexpr const char* kIndent = "  ";

    static bool Enabled;

    static void Begin(std::string_view name, bool makeCurrent = true);
    static void End(std::string_view name);
    // One line per step, "name: N ms", children indented below their parent, each level in creation
    // order; then disables the profiler and forgets the tree.
    static void LogReport();
    static std::string Report();
    // Every step's milliseconds by name; empty while disabled. A name used under two parents keeps its
    // first occurrence (depth first, in name order) and logs one warning.
    static std::map<std::string, std::int32_t> GetResults();
    // Forgets the tree and the main thread, leaving Enabled as it is.
    static void Reset();

private:
    struct Block {
        std::int64_t start = 0;    // 100 ns ticks
        std::int64_t elapsed = 0;  // milliseconds
        int order = 0;
        std::string name;
        std::map<std::string, std::unique_ptr<Block>, std::less<>> children;
        Block* parent = nullptr;
    };
    using BlockMap = std::map<std::string, std::unique_ptr<Block>, std::less<>>;

    static bool OnMainThread(bool mayRecord);
    static Block* Find(std::string_view name);
    static std::int64_t NowTicks();

    static BlockMap topLevel_;
    static std::optional<std::thread::id> mainThread_;
    static Block* current_;
};
