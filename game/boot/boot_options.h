#pragma once

// What a host program decides about the boot before the start-up scene loads. The entry is the start-up
// scene itself: load data/scenes/Start.json in a runtime whose data directory is the game's
// (AppStartController -> FlowSceneController -> BootSceneController or DebugSceneController). Set the
// options first; AppStartController::Awake lays them over the scene document's own fields.

#include <optional>

struct BootOptions {
    // 0 and 2 the boot, 3 the boot ending on the alternate panel, 1 and others the debug chain.
    std::optional<int> startMode;
    std::optional<bool> offline;

    static void Set(const BootOptions& options) { Storage() = options; }
    static void Clear() { Storage().reset(); }
    static const std::optional<BootOptions>& Current() { return Storage(); }

private:
    static std::optional<BootOptions>& Storage() {
        static std::optional<BootOptions> options;
        return options;
    }
};
