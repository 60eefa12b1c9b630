#pragma once
// What the resource loader refused or left out, kept for the host to poll: a pack list that failed
// (with the reason) and each pack record that was skipped. The load path sends no events and calls
// no host word, so this queue is the only way the host learns of damaged data.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

namespace vesk {

struct ResourceDiagnostic {
    // The values of the BATTLECORE_RESOURCE_* kinds in battle_core.h.
    enum Kind : int { kPackRefused = 1, kRecordSkipped = 2, kDropped = 3 };

    int kind = kPackRefused;
    uint32_t typeCode = 0;
    std::string path;
    std::string record;
    std::string reason;
};

class ResourceDiagnostics {
public:
    // A host that never polls must not make the queue grow without end: past this many entries the
    // rest are dropped, and one kDropped entry says so.
    static constexpr size_t kCapacity = 256;

    // Any thread.
    void report(ResourceDiagnostic diagnostic);
    // Moves the oldest entry into out; false when there is none.
    bool take(ResourceDiagnostic& out);
    size_t size() const;

private:
    mutable std::mutex lock_;
    std::deque<ResourceDiagnostic> queue_;
    bool dropping_ = false;
};

}  // namespace vesk
