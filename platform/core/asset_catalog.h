#pragma once
// A small stand-in for the application's asset catalog: bundle files under a root folder, opened
// synchronously by catalog path (kPrefix + bundle name).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/asset_bundle.h"

namespace platform {

class AssetCatalog {
public:
    static constexpr const char* kPrefix = "res://";

    AssetCatalog() = delete;
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& root();
    // The bundle at a catalog path; none for a path that is not the prefix and a safe name, or a
    // bundle that is absent or unreadable.
    static std::shared_ptr<AssetBundle> LoadBundle(std::string_view catalogPath, std::string* error);
    static bool Contains(std::string_view bundleName);
};

}  // namespace platform
