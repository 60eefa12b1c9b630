/*
 * Opens the bundle inside the constructor, so there is no download to wait for and the object
 * holds either bundle_ or an error_ with the source.
 */
#include "game/data/catalog_bundle_open.h"

#include "platform/core/asset_catalog.h"

CatalogBundleOpen::CatalogBundleOpen(std::string bundleName) : BundleFetchOperation(std::move(bundleName)) {
    std::string why;
    // The base constructor has already set bundleName_, which GetSourceUrl reads.
    auto bundle = platform::AssetCatalog::LoadBundle(GetSourceUrl(), &why);
    if (!bundle) {
        error_ = "no bundle at " + GetSourceUrl() + " (" + why + ")";
    } else {
        bundle_ = std::make_shared<LoadedBundle>(std::move(bundle));
    }
}

std::string CatalogBundleOpen::GetSourceUrl() const {
    return platform::AssetCatalog::kPrefix + bundleName_;
}
