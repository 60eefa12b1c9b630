#pragma once

// What the boot tells the hub as it goes, for whoever keeps a log of the session. Each name carries one
// value of its struct: MessageHub::AddListener<BootStepStarted>(BootEvents::kStepStarted, ...). The names
// are marked permanent when first broadcast, so a listener survives the scene changes of the boot.

#include <string>

struct BootStepStarted {
    int index = 0;  // 1-27 in the boot chain's table
    std::string name;
};

struct BootProgressChanged {
    int percent = 0;  // 0-100, as the loading overlay shows it
};

struct BootPanelShown {
    std::string name;  // the panel's object name, e.g. "OfflinePanel"
};

struct BootFatalErrorShown {
    std::string text;  // the dialog's message
};

struct BootFinished {
    bool home = true;  // false: the chain ended elsewhere (offline or alternate panel)
};

namespace BootEvents {
inline constexpr const char* kStepStarted = "Boot.StepStarted";
inline constexpr const char* kProgressChanged = "Boot.ProgressChanged";
inline constexpr const char* kPanelShown = "Boot.PanelShown";
inline constexpr const char* kFatalErrorShown = "Boot.FatalErrorShown";
inline constexpr const char* kFinished = "Boot.Finished";
}  // namespace BootEvents
