#pragma once

// Named timing blocks of the loading code: the milliseconds between Begin and End add up per name while
// the profiler is enabled. Main thread only.

#include <chrono>
#include <map>
#include <string>
#include <string_view>

class LoadTimeProfiler {
public:
    LoadTimeProfiler() = delete;

    static bool enabled;

    static void Begin(std::string_view name, bool flag = true);
    static void End(std::string_view name, bool flag = true);
    // Accumulated milliseconds of a block; 0 for one never closed.
    static double TotalMilliseconds(std::string_view name);
    static void Reset();

private:
    struct Block {
        std::chrono::steady_clock::time_point started;
        bool open = false;
        double totalMs = 0.0;
    };
    static std::map<std::string, Block, std::less<>>& blocks();
};
