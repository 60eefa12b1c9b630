#pragma once
// What the resource loader refused or left out, kept for the host to poll: a pack list that failed
// (with the reason) and each pack record that was skipped. The load path sends no events and calls
// no host word, so this queue is the only way the host learns of damaged data.
#include <cstdint>
#include <string>

#include "base/diagnostic_queue.h"

namespace vesk {

struct ResourceDiagnostic {
    // The values of the BATTLECORE_RESOURCE_* kinds in battle_core.h.
    enum Kind : int { kPackRefused = 1, kRecordSkipped = 2, kDropped = 3 };

    int kind = kPackRefused;
    uint32_t typeCode = 0;
    std::string path;
    std::string record;
    std::string reason;

    static ResourceDiagnostic dropped() {
        ResourceDiagnostic entry;
        entry.kind = kDropped;
        entry.reason = "too many diagnostics: the rest are dropped until these are polled";
        return entry;
    }
};

// Any thread may report.
using ResourceDiagnostics = DiagnosticQueue<ResourceDiagnostic>;

}  // namespace vesk
