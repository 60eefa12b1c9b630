#pragma once
// The manifest of a bundle store: every bundle's name, its SHA-256 digest and its direct
// dependencies, in the store's order (see bundle_store.md). A name holding a dot has a variant: the
// part before the first dot is its base name, the part after it the variant.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace platform {

class BundleManifest final : public Object {
public:
    static constexpr const char* kFormat = "bundle-manifest";
    static constexpr std::size_t kMaxBytes = 8u << 20;
    static constexpr std::size_t kMaxBundles = 100000;

    struct Entry {
        std::string name;
        std::string sha256;  // 64 lower-case hexadecimal digits
        std::vector<std::string> dependencies;
    };

    // None, with the reason in `error`, for text that is not a manifest: not JSON, wrong format
    // tag, a bundle or dependency name that BundleName refuses, a name listed twice, a digest that
    // is not 64 hexadecimal digits, a dependency on an unlisted bundle or on itself.
    static std::unique_ptr<BundleManifest> Parse(std::string_view text, std::string* error);

    std::unique_ptr<BundleManifest> Clone() const;
    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetAllAssetBundlesWithVariant() const;
    // Direct and indirect dependencies, each once, nearest first; loops end where they close.
    std::vector<std::string> GetAllDependencies(std::string_view name) const;
    std::vector<std::string> GetDirectDependencies(std::string_view name) const;
    // The digest listed for the bundle; empty for an unknown name.
    std::string GetBundleDigest(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    const Entry* find(std::string_view name) const;

    std::vector<Entry> entries_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace platform
