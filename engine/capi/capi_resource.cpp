// C entry points of the diagnostics: what the loader refused or left out, and the motion-script
// handlers the battle stopped.
#include <mutex>

#include "base/resource/resource_diagnostics.h"
#include "base/resource/resource_manager.h"
#include "battle/script_diagnostics.h"
#include "battle_core.h"

namespace {

// The entry handed out last: its strings stay valid until the following poll.
struct PolledDiagnostic {
    std::mutex lock;
    vesk::ResourceDiagnostic entry;
};

PolledDiagnostic& polledDiagnostic() {
    static PolledDiagnostic polled;
    return polled;
}

struct PolledScriptDiagnostic {
    std::mutex lock;
    ScriptDiagnostic entry;
};

PolledScriptDiagnostic& polledScriptDiagnostic() {
    static PolledScriptDiagnostic polled;
    return polled;
}

}  // namespace

extern "C" {

int BattleCoreResourcePollDiagnostic(BattleCoreResourceDiagnostic* out) {
    vesk::ResourceManager* manager = vesk::ResourceManager::getInstance();
    PolledDiagnostic& polled = polledDiagnostic();
    std::lock_guard guard(polled.lock);
    if (!out || !manager || !manager->diagnostics().take(polled.entry)) return 0;
    out->kind = polled.entry.kind;
    out->type_code = static_cast<int>(polled.entry.typeCode);
    out->path = polled.entry.path.c_str();
    out->record = polled.entry.record.c_str();
    out->reason = polled.entry.reason.c_str();
    return 1;
}

int BattleCoreScriptPollDiagnostic(BattleCoreScriptDiagnostic* out) {
    PolledScriptDiagnostic& polled = polledScriptDiagnostic();
    std::lock_guard guard(polled.lock);
    if (!out || !scriptDiagnostics().take(polled.entry)) return 0;
    out->kind = polled.entry.kind;
    out->player = polled.entry.player;
    out->script = polled.entry.script.c_str();
    out->handler = polled.entry.handler.c_str();
    out->budget = static_cast<long long>(polled.entry.budget);
    out->frame = polled.entry.frame;
    return 1;
}

}  // extern "C"
