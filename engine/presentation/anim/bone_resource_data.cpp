/*
 * Holds a skeleton's bytes and the bone model over them as a pair, replaced only once the new
 * model proves usable.
 */
#include "presentation/anim/bone_resource_data.h"

#include "presentation/anim/model_bone_data.h"

namespace vesk {

BoneResourceData::~BoneResourceData() { release(); }

bool BoneResourceData::attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) {
    if (!bytes || size == 0) return false;
    // The model receives a bare pointer, so bytes_ is what keeps the buffer alive for it.
    auto boneData = std::make_shared<kvAnimation::CModelBoneData>(bytes.get(), static_cast<size_t>(size));
    if (!boneData->isUsable()) return false;
    // The old bone model goes before the bytes it reads.
    boneData_ = std::move(boneData);
    bytes_ = std::move(bytes);
    size_ = size;
    return true;
}

void BoneResourceData::release() {
    boneData_.reset();
    bytes_.reset();
    size_ = 0;
}

}  // namespace vesk
