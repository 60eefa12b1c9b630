#include "platform/core/asset_catalog.h"

#include "platform/core/atomic_file.h"
#include "platform/core/bundle_name.h"

namespace platform {
namespace {

std::filesystem::path& Root() {
    static std::filesystem::path root;
    return root;
}

}  // namespace

void AssetCatalog::SetRoot(std::filesystem::path root) {
    Root() = std::move(root);
}

const std::filesystem::path& AssetCatalog::root() {
    return Root();
}

bool AssetCatalog::Contains(std::string_view bundleName) {
    if (Root().empty()) return false;
    const auto path = BundleName::ResolveUnder(Root(), bundleName);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::shared_ptr<AssetBundle> AssetCatalog::LoadBundle(std::string_view catalogPath, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::shared_ptr<AssetBundle>();
    };
    if (!catalogPath.starts_with(kPrefix)) return fail("not a catalog path");
    const std::string_view name = catalogPath.substr(std::char_traits<char>::length(kPrefix));
    if (Root().empty()) return fail("no asset catalog");
    const auto path = BundleName::ResolveUnder(Root(), name);
    if (!path) return fail("bundle name refused");
    std::string why;
    const auto bytes = ReadWholeFile(*path, &why);
    if (!bytes) return fail(why.empty() ? "no such bundle in the catalog" : why);
    return AssetBundle::LoadFromMemory(*bytes, error);
}

}  // namespace platform
