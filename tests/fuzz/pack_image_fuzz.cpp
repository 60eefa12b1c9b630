// Pack images of any shape are refused or read whole: never a crash, a hang or a read outside the
// image. An image that prepares must prepare again without a byte changing.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "base/resource/pack_file.h"

namespace {

void readRecords(const std::vector<uint8_t>& image) {
    vesk::PackRecordWalker walker(image.data(), image.size());
    vesk::PackRecord record;
    while (walker.next(record) == vesk::PackRecordWalker::Status::kRecord) {
        std::shared_ptr<uint8_t[]> bytes = vesk::unpackPackRecord(record);
        if (bytes && record.unpackedSize > 0) {
            // Touch both ends of the buffer, so a short allocation is caught.
            volatile uint8_t edge = bytes[0] ^ bytes[record.unpackedSize - 1];
            (void)edge;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so that any read past the image is caught.
    std::vector<uint8_t> image(data, data + size);
    const bool prepared = vesk::preparePackImage(image.data(), image.size());
    // The walker keeps its own checks: it is run on refused images too.
    readRecords(image);
    if (prepared) {
        const std::vector<uint8_t> once = image;
        if (!vesk::preparePackImage(image.data(), image.size()) || image != once) __builtin_trap();
    }
    return 0;
}
