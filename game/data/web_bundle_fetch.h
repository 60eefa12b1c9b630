#pragma once

// A bundle fetched from a URL (web or shipped file), checked against its digest by the download.

#include <memory>
#include <string>

#include "game/data/bundle_fetch_operation.h"
#include "platform/net/bundle_download.h"

class WebBundleFetch : public BundleFetchOperation {
public:
    // Throws std::invalid_argument for a null download.
    WebBundleFetch(std::string bundleName, std::shared_ptr<platform::net::BundleDownload> download);

    std::string GetSourceUrl() const override { return url_; }
    const std::shared_ptr<platform::net::BundleDownload>& Download() const { return download_; }

protected:
    bool DownloadIsDone() override;
    void FinishDownload() override;

private:
    std::shared_ptr<platform::net::BundleDownload> download_;
    std::string url_;
};
