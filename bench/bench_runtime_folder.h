#pragma once

// A runtime on a manual clock over a data folder of its own, removed again at the end: the game
// benchmarks' services read and write under it.

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <thread>

#include "platform/core/runtime.h"

struct BenchRuntimeFolder {
    explicit BenchRuntimeFolder(const std::string& prefix)
        : folder(std::filesystem::temp_directory_path() / (prefix + std::to_string(std::random_device()()))) {
        platform::RuntimeOptions options;
        options.dataDirectory = folder;
        options.clock = std::make_shared<platform::ManualClock>();
        runtime = std::make_unique<platform::Runtime>(options);
    }
    ~BenchRuntimeFolder() {
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    BenchRuntimeFolder(const BenchRuntimeFolder&) = delete;
    BenchRuntimeFolder& operator=(const BenchRuntimeFolder&) = delete;
    // Frames until the condition holds; a transfer runs on the transport's thread meanwhile.
    template <class F>
    void Until(F condition) {
        while (!condition()) {
            std::this_thread::yield();
            runtime->tick(0.016f);
        }
    }
    std::filesystem::path folder;
    std::unique_ptr<platform::Runtime> runtime;
};
