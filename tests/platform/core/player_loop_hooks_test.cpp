#include "platform/core/player_loop_hooks.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Hooks that change the hook list while a pass runs: one added runs from the next pass, one removed
// (itself or a later one) does not run again, and the others keep their order.
TEST(PlayerLoopHooksTest, HooksAddedOrRemovedDuringAPassTakeEffectInOrder) {
    std::string log;
    int added = 0;
    int later = 0;
    const int first = PlayerLoopHooks::Add(PlayerLoopStage::FrameStart, [&](float) {
        log += "a";
        if (!added) added = PlayerLoopHooks::Add(PlayerLoopStage::FrameStart, [&](float) { log += "n"; });
    });
    int self = 0;
    self = PlayerLoopHooks::Add(PlayerLoopStage::FrameStart, [&](float) {
        log += "s";
        PlayerLoopHooks::Remove(self);
        PlayerLoopHooks::Remove(later);
    });
    later = PlayerLoopHooks::Add(PlayerLoopStage::FrameStart, [&](float) { log += "l"; });
    const int other = PlayerLoopHooks::Add(PlayerLoopStage::AfterLateUpdate, [&](float) { log += "o"; });

    PlayerLoopHooks::Run(PlayerLoopStage::FrameStart, 0.0f);
    EXPECT_EQ(log, "as");
    PlayerLoopHooks::Run(PlayerLoopStage::FrameStart, 0.0f);
    EXPECT_EQ(log, "asan");
    PlayerLoopHooks::Run(PlayerLoopStage::AfterLateUpdate, 0.0f);
    EXPECT_EQ(log, "asano");
    for (const int id : {first, added, other}) PlayerLoopHooks::Remove(id);
    PlayerLoopHooks::Run(PlayerLoopStage::FrameStart, 0.0f);
    PlayerLoopHooks::Run(PlayerLoopStage::AfterLateUpdate, 0.0f);
    EXPECT_EQ(log, "asano");
}

}  // namespace
}  // namespace platform
