#pragma once
// Pack lists: the resources that came out of one pack file, possibly combined with other lists.
// A ResourceList is a handle on shared list data that the list loader fills.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/resource/resource_data.h"
#include "base/resource/resource_handle.h"

namespace vesk {

struct ResourceListData {
    // List states; a loaded list's state only moves forward. Combined lists resolve from their parts.
    enum State : uint32_t { kNone = 0, kQueued = 1, kLoading = 2, kLoaded = 3, kFailed = 4, kCombined = 5 };

    ResourceListData() = default;
    ResourceListData(const ResourceListData&) = delete;
    ResourceListData& operator=(const ResourceListData&) = delete;
    // Gives every own resource back through the manager, so what only the list and the cache held
    // leaves the cache.
    ~ResourceListData();

    uint32_t getState() const { return state.load(std::memory_order_acquire); }
    void setState(uint32_t s) { state.store(s, std::memory_order_release); }
    // True once no loader writes the resource vectors any more.
    bool isSettled() const;

    // Written by the list loader, polled by the main thread without a lock.
    std::atomic<uint32_t> state{kQueued};
    std::string name;
    bool pack = true;
    // In pack-file order. Filled by the list loader before the state becomes 3 or 4, not changed after.
    std::vector<std::shared_ptr<ResourceData>> resources;
    // The parts of a combined list.
    std::vector<std::shared_ptr<ResourceListData>> lists;
};

class ResourceList {
public:
    using Data = ResourceListData;
    using State = ResourceListData::State;
    static constexpr State kNone = Data::kNone;
    static constexpr State kQueued = Data::kQueued;
    static constexpr State kLoading = Data::kLoading;
    static constexpr State kLoaded = Data::kLoaded;
    static constexpr State kFailed = Data::kFailed;
    static constexpr State kCombined = Data::kCombined;

    ResourceList() = default;
    explicit ResourceList(std::shared_ptr<Data> data) : data_(std::move(data)) {}

    // Drops the current data and asks the manager for the pack list at path. 1 when queued and not
    // failed already; 0 for a null path or without a manager. flags is not used.
    int Load(const char* path, int flags, int priority);
    void Release();
    // 0 for an empty handle. A combined list resolves from its parts until they settle at 3 or 4.
    // Inline: fighters poll their lists several times a step.
    uint32_t GetState() const {
        if (!data_) return kNone;
        const uint32_t state = data_->getState();
        return state != kCombined ? state : resolveCombined();
    }

    // Resources in depth-first order: own resources, then each nested list's. A list that its loader
    // still fills counts as empty.
    unsigned GetResourceNum() const;
    ResourceHandleBase<ResourceData> GetResource(unsigned index) const;
    // The first resource in depth-first order with this type code and name; empty when none.
    ResourceHandleBase<ResourceData> GetResource(uint32_t type, const char* name) const;

    const std::shared_ptr<Data>& data() const { return data_; }
    void setData(std::shared_ptr<Data> data) { data_ = std::move(data); }

private:
    // The state of a combined list, from its parts.
    uint32_t resolveCombined() const;

    std::shared_ptr<Data> data_;
};

}  // namespace vesk
