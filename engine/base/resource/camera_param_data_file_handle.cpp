/*
 * Holds a camera parameter block and accepts it by its size and first word.
 */
#include "base/resource/camera_param_data_file_handle.h"

#include <cstring>

bool CameraParamDataFileHandle::attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) {
    if (!bytes || size == 0) return false;
    bytes_ = std::move(bytes);
    size_ = size;
    // Comes before the magic word is read, so that the read stays inside the bytes.
    if (size_ < kBlockSize) return false;
    uint32_t magic;
    std::memcpy(&magic, bytes_.get(), sizeof magic);
    return magic == kBlockMagic;
}

void CameraParamDataFileHandle::release() {
    bytes_.reset();
    size_ = 0;
}
