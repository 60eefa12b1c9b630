#pragma once
// "CPRM": the camera parameter block that the battle camera copies into its own parameters.
#include <cstdint>
#include <memory>

#include "base/resource/resource_data.h"
#include "base/resource/resource_handle.h"

class CameraParamDataFileHandle : public vesk::ResourceData {
public:
    static constexpr uint64_t kBlockSize = 2640;
    static constexpr uint32_t kBlockMagic = 0x7FFF0018u;

    // Keeps the bytes; true when they hold a whole block that starts with the magic word. A refused
    // block stays held until release.
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) override;
    void release() override;

    const uint8_t* getData() const { return bytes_.get(); }
    uint64_t getSize() const { return size_; }

private:
    std::shared_ptr<uint8_t[]> bytes_;
    uint64_t size_ = 0;
};

class CameraParamDataResourceHandle : public vesk::ResourceHandleBase<CameraParamDataFileHandle> {};
