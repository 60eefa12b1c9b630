// The diagnostics queue on its own: oldest first, and bounded for a host that never polls.
#include "base/resource/resource_diagnostics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vesk::ResourceDiagnostic;
using vesk::ResourceDiagnostics;

// The index ends up in the record name, so a test can tell which report an entry came from:
// skipped(7) carries record7.
ResourceDiagnostic skipped(int index) {
    ResourceDiagnostic d;
    d.kind = ResourceDiagnostic::kRecordSkipped;
    d.record = "record" + std::to_string(index);
    return d;
}

TEST(ResourceDiagnostics, EntriesComeOutOldestFirst) {
    ResourceDiagnostics queue;
    ResourceDiagnostic out;
    EXPECT_FALSE(queue.take(out));
    for (int i = 0; i < 3; ++i) queue.report(skipped(i));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(queue.take(out));
        EXPECT_EQ(out.record, "record" + std::to_string(i));
    }
    EXPECT_FALSE(queue.take(out));
}

TEST(ResourceDiagnostics, AFullQueueDropsTheRestAndSaysSoUntilItIsPolled) {
    ResourceDiagnostics queue;
    const int total = static_cast<int>(ResourceDiagnostics::kCapacity) * 2;
    // Twice the capacity is reported without one take, so the second half of the reports finds the
    // queue full.
    for (int i = 0; i < total; ++i) queue.report(skipped(i));
    EXPECT_EQ(queue.size(), ResourceDiagnostics::kCapacity);
    ResourceDiagnostic out;
    // The loop stops one entry short of the capacity, because the last slot is not an ordinary
    // report.
    for (size_t i = 0; i + 1 < ResourceDiagnostics::kCapacity; ++i) {
        ASSERT_TRUE(queue.take(out));
        EXPECT_EQ(out.kind, ResourceDiagnostic::kRecordSkipped);
    }
    // The drop notice takes up one of the kCapacity entries, so a queue that overflowed holds
    // kCapacity - 1 real reports and then the notice.
    ASSERT_TRUE(queue.take(out));
    EXPECT_EQ(out.kind, ResourceDiagnostic::kDropped);
    // Once drained, new reports are kept again.
    queue.report(skipped(7));
    ASSERT_TRUE(queue.take(out));
    EXPECT_EQ(out.record, "record7");
}

}  // namespace
