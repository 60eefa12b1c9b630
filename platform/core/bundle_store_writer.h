#pragma once
// Writes a bundle store (see bundle_store.md): each bundle file, and the manifest bundle named after
// the platform listing every bundle with its SHA-256 digest and dependencies. Used by the build's
// data step and by tests.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class BundleStoreWriter {
public:
    struct Bundle {
        std::string name;
        std::string bytes;  // the bundle file as stored
        std::vector<std::string> dependencies;
    };

    // Throws std::runtime_error naming what could not be written; names are checked with BundleName.
    static void Write(const std::filesystem::path& folder, const std::string& platformName,
                      const std::vector<Bundle>& bundles);
    // The manifest bundle's bytes for these bundles.
    static std::string ManifestBundle(const std::string& platformName, const std::vector<Bundle>& bundles);
};

}  // namespace platform
