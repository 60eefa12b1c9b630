/*
 * Requests the bundle's tag from the on-demand store at construction; once that is done,
 * FinishDownload leaves either a loaded bundle or an error text.
 */
#include "game/data/on_demand_bundle_fetch.h"

#include <algorithm>

#include "platform/core/asset_catalog.h"

OnDemandBundleFetch::OnDemandBundleFetch(std::string bundleName)
    : BundleFetchOperation(std::move(bundleName)) {
    // Reads the base's bundleName_, because the parameter has already been moved from.
    request_ = platform::OnDemandResources::PreloadAsync(TagOf(bundleName_));
}

std::string OnDemandBundleFetch::TagOf(std::string_view bundleName) {
    std::string tag(bundleName);
    std::replace(tag.begin(), tag.end(), '/', '>');
    return tag;
}

void OnDemandBundleFetch::FinishDownload() {
    if (!request_) return;
    error_ = request_->error();
    if (!error_.empty()) return;
    const std::string path = platform::AssetCatalog::kPrefix + bundleName_;
    std::string why;
    auto bundle = platform::AssetCatalog::LoadBundle(path, &why);
    if (!bundle) {
        error_ = "no bundle at " + path + " (" + why + ")";
        request_->Release();
    } else {
        bundle_ = std::make_shared<LoadedBundle>(std::move(bundle));
        // The unload callback carries its own copy of the request, because request_ is reset
        // below.
        auto held = *request_;
        bundle_->AddUnloaded([held]() mutable { held.Release(); });
    }
    request_.reset();
}
