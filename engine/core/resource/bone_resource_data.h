#pragma once
// "VBN": a skeleton's bone data. Keeps the file bytes, which the animation library reads in place.
#include <cstdint>
#include <memory>

#include "core/resource/resource_data.h"
#include "core/resource/resource_handle.h"

namespace vesk {

class BoneResourceData : public ResourceData {
public:
    // False for no bytes; otherwise takes the bytes over, dropping those held before.
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) override;
    void release() override;

    uint8_t* getData() { return bytes_.get(); }
    const uint8_t* getData() const { return bytes_.get(); }
    uint64_t getSize() const { return size_; }

private:
    std::shared_ptr<uint8_t[]> bytes_;
    uint64_t size_ = 0;
};

class BoneResourceHandle : public ResourceHandleBase<BoneResourceData> {};

}  // namespace vesk
