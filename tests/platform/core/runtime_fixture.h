#pragma once
// A runtime on a manual clock with a fresh data directory, for tests that drive the player loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "platform/core/runtime.h"
#include "tests/support/temp_dir.h"

namespace platform::testing {

class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() { start(); }
    // Before the derived fixture's members go: shutdown still calls into objects that use them.
    void TearDown() override { runtime.reset(); }

    void start() { start(options()); }
    void start(RuntimeOptions chosen) {
        clock = chosen.clock ? std::dynamic_pointer_cast<ManualClock>(chosen.clock) : std::make_shared<ManualClock>();
        chosen.clock = clock;
        runtime.emplace(std::move(chosen));
    }
    // The fixture's options, to change before restart(options).
    RuntimeOptions options() const {
        RuntimeOptions chosen;
        chosen.dataDirectory = dataDir.path();
        return chosen;
    }
    void restart(RuntimeOptions chosen) {
        runtime.reset();
        start(std::move(chosen));
    }
    void restart() {
        runtime.reset();
        start();
    }
    void tick(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) runtime->tick(dt);
    }

    static constexpr float kFrame = 0.25f;  // exact in binary, so timed waits land on whole frames
    TempDir dataDir;
    std::shared_ptr<ManualClock> clock;
    std::optional<Runtime> runtime;
};

}  // namespace platform::testing
