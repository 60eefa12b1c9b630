/*
 * Keeps bundles on disk under names that carry their digest, so the same bundle with other bytes
 * gets a file of its own. Load and Store both take the path from PathOf and both hash the bytes:
 * damage on disk is noticed on reading, and wrong bytes are turned away before anything is
 * written.
 */
#include "platform/core/bundle_cache.h"

#include <cctype>
#include <system_error>

#include "platform/core/atomic_file.h"
#include "platform/core/bundle_name.h"
#include "platform/core/sha256.h"

namespace platform {

std::optional<std::filesystem::path> BundleCache::PathOf(std::string_view bundleName,
                                                         std::string_view sha256) const {
    if (!Sha256::IsHexDigest(sha256)) return std::nullopt;
    std::string digest(sha256);
    // Lowered so that one digest written in either letter case leads to one file.
    for (char& c : digest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return BundleName::ResolveUnder(root_, std::string(bundleName) + "." + digest + ".bundle");
}

std::optional<std::string> BundleCache::Load(std::string_view bundleName, std::string_view sha256) const {
    const auto path = PathOf(bundleName, sha256);
    if (!path) return std::nullopt;
    std::string error;
    auto bytes = ReadWholeFile(*path, &error);
    if (!bytes) return std::nullopt;
    if (!Sha256::Matches(*bytes, sha256)) {
        // A failed removal is ignored, since the answer is none either way.
        std::error_code ec;
        std::filesystem::remove(*path, ec);
        return std::nullopt;
    }
    return bytes;
}

bool BundleCache::Store(std::string_view bundleName, std::string_view sha256, std::string_view bytes,
                        std::string* error) const {
    const auto path = PathOf(bundleName, sha256);
    if (!path) {
        if (error) *error = "cache path of bundle refused";
        return false;
    }
    if (!Sha256::Matches(bytes, sha256)) {
        if (error) *error = "bytes do not match their digest";
        return false;
    }
    std::error_code ec;
    // A name such as ui/menu places the file in a subfolder, so creating the root alone would not
    // do.
    std::filesystem::create_directories(path->parent_path(), ec);
    if (ec) {
        if (error) *error = "cannot create the cache folder: " + ec.message();
        return false;
    }
    return WriteFileAtomically(*path, bytes, error);
}

}  // namespace platform
