#include "game/framework/load_time_profiler.h"

bool LoadTimeProfiler::enabled = false;

std::map<std::string, LoadTimeProfiler::Block, std::less<>>& LoadTimeProfiler::blocks() {
    static std::map<std::string, Block, std::less<>> all;
    return all;
}

void LoadTimeProfiler::Begin(std::string_view name, bool flag) {
    if (!enabled || !flag) return;
    Block& block = blocks()[std::string(name)];
    block.started = std::chrono::steady_clock::now();
    block.open = true;
}

void LoadTimeProfiler::End(std::string_view name, bool flag) {
    if (!enabled || !flag) return;
    const auto it = blocks().find(name);
    if (it == blocks().end() || !it->second.open) return;
    it->second.open = false;
    it->second.totalMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - it->second.started)
            .count();
}

double LoadTimeProfiler::TotalMilliseconds(std::string_view name) {
    const auto it = blocks().find(name);
    return it == blocks().end() ? 0.0 : it->second.totalMs;
}

void LoadTimeProfiler::Reset() {
    blocks().clear();
}
