#pragma once
// Motion-script handlers the battle stopped as runaways, kept for the host to poll: a stopped
// handler no longer runs for the rest of the battle, which the host would otherwise not learn of.
#include <cstdint>
#include <string>

#include "base/diagnostic_queue.h"

struct ScriptDiagnostic {
    // The values of the BATTLECORE_SCRIPT_* kinds in battle_core.h.
    enum Kind : int { kHandlerStopped = 1, kDropped = 2 };

    int kind = kHandlerStopped;
    int32_t player = -1;
    std::string script;
    std::string handler;
    uint64_t budget = 0;
    // The battle frame whose step ran the handler.
    int32_t frame = 0;

    static ScriptDiagnostic dropped() {
        ScriptDiagnostic entry;
        entry.kind = kDropped;
        return entry;
    }
};

// The process's queue.
vesk::DiagnosticQueue<ScriptDiagnostic>& scriptDiagnostics();
