#pragma once
// A runtime on a manual clock with a fresh data directory, for tests that drive the player loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "platform/core/runtime.h"

namespace platform::testing {

// A unique directory under the system temp dir, removed with the object.
class TempDir {
public:
    TempDir() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("platform-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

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
