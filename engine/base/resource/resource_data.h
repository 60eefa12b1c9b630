#pragma once
// One loaded piece of data of one type code. Created by the resource manager (directly, or
// through the factory of its type code), filled by attach on a loader thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace vesk {

class ResourceData {
public:
    // Resource states; they only move forward.
    enum State : uint32_t { kNotRequested = 0, kQueued = 1, kLoading = 2, kLoaded = 3, kFailed = 4 };

    ResourceData() = default;
    ResourceData(const ResourceData&) = delete;
    ResourceData& operator=(const ResourceData&) = delete;
    virtual ~ResourceData();
    // True when the resource must end on the main thread (host engine assets).
    virtual bool needsDeferredRelease() const { return false; }
    // Takes the loaded bytes; false refuses them and the resource fails.
    virtual bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) = 0;
    // The host asset id to hand back on release; -1 when there is none.
    virtual int getEngineAssetId() const { return -1; }
    virtual void release() = 0;

    // Set before the resource is shared; not changed afterwards.
    uint32_t typeCode = 0;
    std::string name;
    std::string path;
    int priority = 0;
    // Written by the loader threads, polled by the main thread without a lock.
    std::atomic<uint32_t> state{kNotRequested};

    uint32_t getState() const { return state.load(std::memory_order_acquire); }
    void setState(uint32_t s) { state.store(s, std::memory_order_release); }
};

// Raw bytes: the class of pack files and of any type code without a registered factory.
class ResourceDataGeneral : public ResourceData {
public:
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) override;
    void release() override;
    uint8_t* getData() { return bytes_.get(); }
    const uint8_t* getData() const { return bytes_.get(); }
    uint64_t getSize() const { return size_; }
    // Tells these bytes from any attached before or after, even at the same address; 0 without bytes.
    uint64_t getContentId() const { return contentId_; }

private:
    std::shared_ptr<uint8_t[]> bytes_;
    uint64_t size_ = 0;
    uint64_t contentId_ = 0;
};

// An asset that lives on the host side (stage, voice bank, character model): only its host id.
class ResourceDataEngineResource : public ResourceData {
public:
    bool needsDeferredRelease() const override { return true; }
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) override;
    int getEngineAssetId() const override { return assetId_; }
    void release() override {}
    virtual int assetId() const { return assetId_; }

private:
    int assetId_ = -1;
};

}  // namespace vesk
