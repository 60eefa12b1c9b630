/*
 * Checks that the registry keeps a separate set for each type, so that one object can be counted
 * as a Gauge and as a Widget at once, and that redundant calls raise a warning.
 */
#include "game/debug/instance_set_registry.h"

#include <gtest/gtest.h>

#include "tests/platform/core/log_capture.h"

namespace {

using platform::LogType;
using platform::testing::LogCapture;

struct Widget {
    virtual ~Widget() = default;
};
struct Gauge : Widget {};

TEST(InstanceSetRegistryTest, CountsPerTypeWarnsOnRepeatsAndUnregistersUnderTheBases) {
    InstanceSetRegistry::Clear();
    EXPECT_EQ(InstanceSetRegistry::Count<Gauge>(), 0u);
    EXPECT_TRUE(InstanceSetRegistry::GetAll<Gauge>().empty());
    Gauge g;
    InstanceSetRegistry::Add<Gauge>(&g);
    InstanceSetRegistry::Add<Widget>(&g);
    // Opened after the first two adds, so the count of 1 belongs to the repeat alone.
    LogCapture log;
    InstanceSetRegistry::Add<Gauge>(&g);
    EXPECT_EQ(log.count(LogType::Warning), 1u);
    EXPECT_EQ(InstanceSetRegistry::Count<Gauge>(), 1u);
    EXPECT_EQ(InstanceSetRegistry::GetAll<Widget>(), (std::vector<Widget*>{&g}));

    InstanceSetRegistry::Unregister<Gauge, Widget>(&g);
    EXPECT_EQ(InstanceSetRegistry::Count<Gauge>(), 0u);
    EXPECT_EQ(InstanceSetRegistry::Count<Widget>(), 0u);
    // The gauge is already gone, which brings the second warning.
    InstanceSetRegistry::Remove<Gauge>(&g);
    EXPECT_EQ(log.count(LogType::Warning), 2u);
}

}  // namespace
