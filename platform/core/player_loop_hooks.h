#pragma once
// Work that other platform parts run at fixed points of every frame of the player loop (input
// state advanced at the frame's start, an immediate-mode GUI pass after LateUpdate). Process-wide,
// main thread only; hooks run in the order they were added.
#include <functional>

namespace platform {

enum class PlayerLoopStage { FrameStart, AfterLateUpdate };

class PlayerLoopHooks {
public:
    using Hook = std::function<void(float unscaledDelta)>;

    // Returns an id for Remove.
    static int Add(PlayerLoopStage stage, Hook hook);
    static void Remove(int id);
    static void Run(PlayerLoopStage stage, float unscaledDelta);
};

}  // namespace platform
