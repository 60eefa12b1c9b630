/*
 * Loads an asset bundle from a local file through the steps of a download. It counts as done once
 * the frame counter has passed the frame of construction; FinishDownload then reads the file,
 * skips to the offset, checks the CRC and wraps the bundle. A step that fails sets error_ and
 * leaves bundle_ untouched.
 */
#include "game/data/file_bundle_load.h"

#include "platform/core/atomic_file.h"
#include "platform/core/time.h"

FileBundleLoad::FileBundleLoad(std::string bundleName, std::string path, std::uint32_t crc,
                               std::uint64_t offset)
    : BundleFetchOperation(std::move(bundleName)),
      path_(std::move(path)),
      crc_(crc),
      offset_(offset),
      frame_(platform::Time::frameCount()) {}

std::uint32_t FileBundleLoad::Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // Without the cast, a byte of 0x80 or more could be sign-extended and flip the upper bits
        // of the CRC.
        crc ^= static_cast<unsigned char>(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

bool FileBundleLoad::DownloadIsDone() {
    return platform::Time::frameCount() > frame_;
}

void FileBundleLoad::FinishDownload() {
    std::string why;
    const auto bytes = platform::ReadWholeFile(path_, &why);
    const auto fail = [&] { error_ = "bundle " + bundleName_ + " could not be loaded from " + path_; };
    // Must come before substr, which throws when the offset lies past the end. An offset equal to
    // the size passes and gives an empty body.
    if (!bytes || offset_ > bytes->size()) return fail();
    const std::string_view body = std::string_view(*bytes).substr(offset_);
    if (crc_ != 0 && Crc32(body) != crc_) return fail();
    auto bundle = platform::AssetBundle::LoadFromMemory(body, &why);
    if (!bundle) return fail();
    bundle_ = std::make_shared<LoadedBundle>(std::move(bundle));
}
