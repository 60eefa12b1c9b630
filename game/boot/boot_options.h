#pragma once

// What a host program decides about the boot before the start-up scene loads. The entry is the start-up
// scene itself: load data/scenes/Start.json in a runtime whose data directory is the game's
// (AppStartController -> FlowSceneController -> BootSceneController or DebugSceneController). Set the
// options first; AppStartController::Awake lays them over the scene document's own fields.

#include <functional>
#include <optional>

class AppSettings;

struct BootOptions {
    // 0 and 2 the boot, 3 the boot ending on the alternate panel, 1 and others the debug chain.
    std::optional<int> startMode;
    std::optional<bool> offline;
    // Runs in boot step 1 right after the settings are read from their resource: where a host points
    // the addresses at its own backend (e.g. WebClientSetup::UseLocalRoutes).
    std::function<void(AppSettings&)> configureSettings;

    static void Set(const BootOptions& options) { Storage() = options; }
    static void Clear() { Storage().reset(); }
    static const std::optional<BootOptions>& Current() { return Storage(); }

private:
    static std::optional<BootOptions>& Storage() {
        static std::optional<BootOptions> options;
        return options;
    }
};
