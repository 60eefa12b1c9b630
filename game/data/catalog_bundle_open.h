#pragma once

// A bundle opened at once from the asset catalog (kPrefix + bundle name).

#include <string>

#include "game/data/bundle_fetch_operation.h"

class CatalogBundleOpen : public BundleFetchOperation {
public:
    explicit CatalogBundleOpen(std::string bundleName);
    std::string GetSourceUrl() const override;

protected:
    bool DownloadIsDone() override { return true; }
    void FinishDownload() override {}
};
