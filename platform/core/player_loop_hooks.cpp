#include "platform/core/player_loop_hooks.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {
namespace {

struct Entry {
    int id;
    PlayerLoopStage stage;
    PlayerLoopHooks::Hook hook;
    bool removed = false;
};

// Entries stay where they are while a hook runs: one added then is appended (and runs from the
// next pass), one removed is only marked and dropped once no pass runs. A pass allocates nothing.
struct Hooks {
    std::vector<std::unique_ptr<Entry>> entries;
    int running = 0;
    bool anyRemoved = false;
};

Hooks& hooks() {
    static Hooks held;
    return held;
}
int nextId = 1;

}  // namespace

int PlayerLoopHooks::Add(PlayerLoopStage stage, Hook hook) {
    const int id = nextId++;
    hooks().entries.push_back(std::make_unique<Entry>(Entry{id, stage, std::move(hook)}));
    return id;
}

void PlayerLoopHooks::Remove(int id) {
    Hooks& all = hooks();
    if (all.running > 0) {
        for (const std::unique_ptr<Entry>& entry : all.entries)
            if (entry->id == id) entry->removed = all.anyRemoved = true;
        return;
    }
    std::erase_if(all.entries, [id](const std::unique_ptr<Entry>& e) { return e->id == id; });
}

void PlayerLoopHooks::Run(PlayerLoopStage stage, float unscaledDelta) {
    Hooks& all = hooks();
    ++all.running;
    const std::size_t count = all.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *all.entries[i];
        if (entry.stage == stage && !entry.removed) entry.hook(unscaledDelta);
    }
    if (--all.running == 0 && all.anyRemoved) {
        all.anyRemoved = false;
        std::erase_if(all.entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
    }
}

}  // namespace platform
