// Bundle manifests arrive from the download server: any bytes must parse or be refused with a reason,
// and a parsed manifest only ever holds names that may be appended to a URL or a cache path, and
// dependency walks that end, whatever loops the manifest draws.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/bundle_manifest.h"
#include "platform/core/bundle_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto manifest = platform::BundleManifest::Parse(text, &error);
    if (!manifest) {
        if (error.empty()) std::abort();
        return 0;
    }
    const auto names = manifest->GetAllAssetBundles();
    for (const std::string& name : names) {
        if (!platform::BundleName::IsSafe(name)) std::abort();
        if (manifest->GetBundleDigest(name).size() != 64) std::abort();
        const auto deps = manifest->GetAllDependencies(name);
        if (deps.size() > names.size()) std::abort();
        for (const std::string& dep : deps)
            if (dep == name || !platform::BundleName::IsSafe(dep)) std::abort();
    }
    return 0;
}
