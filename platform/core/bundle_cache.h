#pragma once
// The disk cache of downloaded bundles: one file per bundle and digest under a root folder. Only
// bytes that match their digest are written or answered, and every path is resolved first and must
// stay under the root.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class BundleCache {
public:
    explicit BundleCache(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    // The file of a bundle at a digest; none for a refused name or digest, or a path leaving the root.
    std::optional<std::filesystem::path> PathOf(std::string_view bundleName, std::string_view sha256) const;
    // The cached bytes when present and matching; a damaged entry is removed.
    std::optional<std::string> Load(std::string_view bundleName, std::string_view sha256) const;
    // False with the reason for a refused name, bytes not matching, or a failed write.
    bool Store(std::string_view bundleName, std::string_view sha256, std::string_view bytes,
               std::string* error) const;

private:
    std::filesystem::path root_;
};

}  // namespace platform
