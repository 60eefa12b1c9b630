/*
 * Writes the files of a bundle store, then a generated bundle that lists them. ManifestBundle
 * hashes the same bytes that Write stores, so the listed digests belong to the files written. Each
 * file goes through one lambda that resolves its name under the folder, creates its parent folder
 * and turns a refusal or failed write into an exception.
 */
#include "platform/core/bundle_store_writer.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/asset_bundle.h"
#include "platform/core/atomic_file.h"
#include "platform/core/bundle_manifest.h"
#include "platform/core/bundle_name.h"
#include "platform/core/sha256.h"

namespace platform {

std::string BundleStoreWriter::ManifestBundle(const std::string& platformName,
                                              const std::vector<Bundle>& bundles) {
    // Ordered JSON keeps keys as inserted, so the format tag comes first in the text.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Bundle& bundle : bundles)
        list.push_back({{"name", bundle.name},
                        {"sha256", Sha256::HexOf(bundle.bytes)},
                        {"dependencies", bundle.dependencies}});
    const nlohmann::ordered_json manifest{{"format", BundleManifest::kFormat}, {"bundles", list}};
    const nlohmann::ordered_json file{
        {"format", AssetBundle::kFormat},
        {"name", platformName},
        {"assets", nlohmann::ordered_json::array(
                       {{{"name", "AssetBundleManifest"}, {"kind", "manifest"}, {"manifest", manifest}}})}};
    return file.dump(1);
}

void BundleStoreWriter::Write(const std::filesystem::path& folder, const std::string& platformName,
                              const std::vector<Bundle>& bundles) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    auto write = [&](const std::string& name, const std::string& bytes) {
        const auto path = BundleName::ResolveUnder(folder, name);
        if (!path) throw std::runtime_error("bundle store: refused bundle name " + name);
        std::filesystem::create_directories(path->parent_path(), ec);
        std::string error;
        if (!WriteFileAtomically(*path, bytes, &error))
            throw std::runtime_error("bundle store: " + name + ": " + error);
    };
    for (const Bundle& bundle : bundles) write(bundle.name, bundle.bytes);
    // Comes last, so a bundle that fails to write throws before a manifest listing it is written.
    // Bundles written up to then stay in the folder.
    write(platformName, ManifestBundle(platformName, bundles));
}

}  // namespace platform
