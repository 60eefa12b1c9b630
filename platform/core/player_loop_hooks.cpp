#include "platform/core/player_loop_hooks.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

struct Entry {
    int id;
    PlayerLoopStage stage;
    PlayerLoopHooks::Hook hook;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}
int nextId = 1;

}  // namespace

int PlayerLoopHooks::Add(PlayerLoopStage stage, Hook hook) {
    const int id = nextId++;
    entries().push_back({id, stage, std::move(hook)});
    return id;
}

void PlayerLoopHooks::Remove(int id) {
    auto& list = entries();
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; }),
               list.end());
}

void PlayerLoopHooks::Run(PlayerLoopStage stage, float unscaledDelta) {
    // A copy: a hook may add or remove hooks.
    const std::vector<Entry> list = entries();
    for (const Entry& entry : list)
        if (entry.stage == stage) entry.hook(unscaledDelta);
}

}  // namespace platform
