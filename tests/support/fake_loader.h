#pragma once
// Stands in for the host behind the resource manager's load and release functions: answers loads
// from a map, logs every call, and can hold loads back to test waits and teardown.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/resource/resource_manager.h"

namespace resource_test {

using namespace std::chrono_literals;

// Polls until pred holds; false when the timeout passes first.
inline bool waitUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout = 5s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

inline std::vector<uint8_t> assetIdBytes(int id) {
    std::vector<uint8_t> bytes(sizeof id);
    std::memcpy(bytes.data(), &id, sizeof id);
    return bytes;
}

class FakeLoader {
public:
    struct Call {
        uint32_t typeCode = 0;
        std::string path;
        int priority = 0;
        bool operator==(const Call&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Call& call) {
            return out << std::hex << call.typeCode << std::dec << " \"" << call.path << "\" "
                       << call.priority;
        }
    };

    // The functions capture this loader: it must outlive the manager's use of them.
    void install(vesk::ResourceManager& manager) {
        manager.setLoadFunction([this](int typeCode, const std::string& path, int priority) {
            return load(typeCode, path, priority);
        });
        manager.setReleaseFunction([this](int id) {
            std::lock_guard lock(mutex_);
            released_.push_back(id);
        });
    }

    void answer(uint32_t typeCode, const std::string& path, std::vector<uint8_t> bytes) {
        std::lock_guard lock(mutex_);
        answers_[{typeCode, path}] = std::move(bytes);
    }

    // While held, loads wait inside the load function.
    void hold(bool held) {
        {
            std::lock_guard lock(mutex_);
            held_ = held;
        }
        changed_.notify_all();
    }

    // Waits until a load is held inside the load function.
    bool waitForHeldLoad(std::chrono::milliseconds timeout = 5s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [this] { return waiting_ > 0; });
    }

    std::vector<Call> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::vector<int> released() const {
        std::lock_guard lock(mutex_);
        return released_;
    }

private:
    LoadResult load(int typeCode, const std::string& path, int priority) {
        std::unique_lock lock(mutex_);
        calls_.push_back({static_cast<uint32_t>(typeCode), path, priority});
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !held_; });
        --waiting_;
        LoadResult result;
        const auto found = answers_.find({static_cast<uint32_t>(typeCode), path});
        if (found == answers_.end()) return result;
        result.bytes = std::shared_ptr<uint8_t[]>(new uint8_t[found->second.size() + 1]);
        if (!found->second.empty())
            std::memcpy(result.bytes.get(), found->second.data(), found->second.size());
        result.size = found->second.size();
        result.failed = false;
        return result;
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::pair<uint32_t, std::string>, std::vector<uint8_t>> answers_;
    std::vector<Call> calls_;
    std::vector<int> released_;
    bool held_ = false;
    int waiting_ = 0;
};

}  // namespace resource_test
