#include "battle/script_diagnostics.h"

vesk::DiagnosticQueue<ScriptDiagnostic>& scriptDiagnostics() {
    // Never destroyed: a host may poll while the program exits.
    static auto* const queue = new vesk::DiagnosticQueue<ScriptDiagnostic>;
    return *queue;
}
