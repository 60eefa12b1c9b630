#pragma once
// The downloaded data files by path, for the loaders that prefer a downloaded copy over a shipped
// resource (the language terms): each read is a step of the load-time profile.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/cached_text_source.h"

class DownloadedFileStore : public CachedTextSource {
public:
    static constexpr const char* kProfilerBlock = "DownloadedFileStore.ReadFile";

    explicit DownloadedFileStore(std::shared_ptr<CachedTextSource> files) : files_(std::move(files)) {}

    // The bytes of the downloaded file at `path`; none when it was not downloaded (or there are no files).
    std::optional<std::string> ReadFile(std::string_view path);

    std::optional<std::string> LoadCachedText(std::string_view name) override { return ReadFile(name); }
    bool HasCachedData() const override { return files_ && files_->HasCachedData(); }
    std::string DataVersion() const override { return files_ ? files_->DataVersion() : std::string(); }

private:
    std::shared_ptr<CachedTextSource> files_;
};
