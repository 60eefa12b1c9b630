#pragma once
// "VBN": a skeleton's bone data. Keeps the file bytes, which the animation library reads in place,
// and the bone model built over them.
#include <cstdint>
#include <memory>

#include "base/resource/resource_data.h"
#include "base/resource/resource_handle.h"

namespace kvAnimation {
class CModelBoneData;
}

namespace vesk {

class BoneResourceData : public ResourceData {
public:
    ~BoneResourceData() override;
    // False for no bytes and for bone data that does not hold up; otherwise takes the bytes over,
    // dropping those held before.
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) override;
    void release() override;

    uint8_t* getData() { return bytes_.get(); }
    const uint8_t* getData() const { return bytes_.get(); }
    uint64_t getSize() const { return size_; }
    const std::shared_ptr<kvAnimation::CModelBoneData>& getModelBoneData() const { return boneData_; }

private:
    std::shared_ptr<uint8_t[]> bytes_;
    uint64_t size_ = 0;
    std::shared_ptr<kvAnimation::CModelBoneData> boneData_;
};

class BoneResourceHandle : public ResourceHandleBase<BoneResourceData> {};

}  // namespace vesk
