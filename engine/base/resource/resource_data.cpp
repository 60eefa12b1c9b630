#include "base/resource/resource_data.h"

#include <cstring>

namespace vesk {

ResourceData::~ResourceData() = default;

bool ResourceDataGeneral::attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) {
    // Loader threads attach concurrently.
    static std::atomic<uint64_t> lastContentId{0};
    bytes_ = std::move(bytes);
    size_ = size;
    contentId_ = lastContentId.fetch_add(1, std::memory_order_relaxed) + 1;
    return true;
}

void ResourceDataGeneral::release() {
    bytes_.reset();
    size_ = 0;
    contentId_ = 0;
}

bool ResourceDataEngineResource::attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) {
    if (!bytes || size < sizeof assetId_) return false;
    // The host writes the id in its own byte order.
    std::memcpy(&assetId_, bytes.get(), sizeof assetId_);
    return true;
}

}  // namespace vesk
