/*
 * Shares ownership of the bone bytes; a refused attach leaves the earlier bytes and size in place.
 */
#include "core/resource/bone_resource_data.h"

namespace vesk {

bool BoneResourceData::attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) {
    if (!bytes || size == 0) return false;
    bytes_ = std::move(bytes);
    size_ = size;
    return true;
}

void BoneResourceData::release() {
    bytes_.reset();
    size_ = 0;
}

}  // namespace vesk
