/*
 * Starts the download on construction and gives the base class two steps: a test for its end, and
 * one that turns the outcome into a bundle or an error text.
 */
#include "game/data/web_bundle_fetch.h"

#include <stdexcept>

WebBundleFetch::WebBundleFetch(std::string bundleName,
                               std::shared_ptr<platform::net::BundleDownload> download)
    : BundleFetchOperation(std::move(bundleName)), download_(std::move(download)) {
    if (!download_) throw std::invalid_argument("WebBundleFetch: download must not be null");
    // Copied because GetSourceUrl must still answer after the download is let go.
    url_ = download_->url();
    download_->Send();
}

bool WebBundleFetch::DownloadIsDone() {
    // Once FinishDownload has reset the pointer, null counts as done.
    return !download_ || download_->isDone();
}

void WebBundleFetch::FinishDownload() {
    if (!download_) return;
    error_ = download_->error();
    // A failed download keeps its request, for the error it tells.
    if (!error_.empty()) return;
    if (!download_->bundle()) {
        error_ = "bundle " + bundleName_ + " could not be read";
    } else {
        bundle_ = std::make_shared<LoadedBundle>(download_->bundle());
    }
    download_->Release();
    download_.reset();
}
