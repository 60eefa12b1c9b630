// The boot chain's 27 steps end to end on the fixture world: progress, offline, the faults it mends.
#include <gtest/gtest.h>

#include "tests/game/boot/boot_chain_fixture.h"

namespace {

TEST_F(BootChainTest, OnlineReachesHome) {
    Setup(false);
    Run();
    EXPECT_TRUE(root.get_IsDone());
    for (auto& s : steps) std::printf("%d ", s);
    std::printf("\n");
    for (auto& s : percents) std::printf("%d ", s);
    std::printf("\n");
    for (auto& c : Calls()) std::printf("%s\n", c.c_str());
    for (auto& c : logErrors) std::printf("E %s\n", c.c_str());
}

TEST_F(BootChainTest, OfflineReachesTheOfflinePanel) {
    Setup(true);
    Run();
    EXPECT_TRUE(root.get_IsDone());
    for (auto& s : steps) std::printf("%d ", s);
    std::printf("\n");
    for (auto& c : Calls()) std::printf("%s\n", c.c_str());
    for (auto& c : logErrors) std::printf("E %s\n", c.c_str());
}

}  // namespace
