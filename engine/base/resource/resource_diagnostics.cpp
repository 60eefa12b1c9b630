/*
 * Queues diagnostics under one lock and hands them out oldest first, up to a fixed capacity.
 */
#include "base/resource/resource_diagnostics.h"

#include <utility>

namespace vesk {

void ResourceDiagnostics::report(ResourceDiagnostic diagnostic) {
    std::lock_guard guard(lock_);
    if (dropping_) return;
    // The last slot is kept for the marker: with a capacity of 4, the fourth report is replaced by
    // it.
    if (queue_.size() + 1 >= kCapacity) {
        dropping_ = true;
        ResourceDiagnostic dropped;
        dropped.kind = ResourceDiagnostic::kDropped;
        dropped.reason = "too many diagnostics: the rest are dropped until these are polled";
        queue_.push_back(std::move(dropped));
        return;
    }
    queue_.push_back(std::move(diagnostic));
}

bool ResourceDiagnostics::take(ResourceDiagnostic& out) {
    std::lock_guard guard(lock_);
    if (queue_.empty()) return false;
    out = std::move(queue_.front());
    queue_.pop_front();
    // Reports are accepted again only once the marker, the last entry, has been taken.
    if (queue_.empty()) dropping_ = false;
    return true;
}

size_t ResourceDiagnostics::size() const {
    std::lock_guard guard(lock_);
    return queue_.size();
}

}  // namespace vesk
