#pragma once

// A bundle read from a local file placed by the caller, starting at a byte offset; a non-zero CRC
// must equal the CRC-32 of the bytes read. Finishes on a later frame. The manager never makes one.

#include <cstdint>
#include <string>

#include "game/data/bundle_fetch_operation.h"

class FileBundleLoad : public BundleFetchOperation {
public:
    FileBundleLoad(std::string bundleName, std::string path, std::uint32_t crc, std::uint64_t offset);

    std::string GetSourceUrl() const override { return path_; }
    static std::uint32_t Crc32(std::string_view bytes);

protected:
    bool DownloadIsDone() override;
    void FinishDownload() override;

private:
    std::string path_;
    std::uint32_t crc_;
    std::uint64_t offset_;
    int frame_;
};
