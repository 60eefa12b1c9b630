#pragma once
// A bundle brought into memory from a URL: over HTTP(S) through WebRequest, or from a local file
// ("file://" URLs, the bundles shipped with the application). With an expected SHA-256 digest the
// bytes must match it before they are read or cached, and a matching cached copy is used without a
// transfer. Done on a later frame; main thread only.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/asset_bundle.h"
#include "platform/core/bundle_cache.h"

namespace platform::net {

class WebRequest;

class BundleDownload {
public:
    static constexpr const char* kFileScheme = "file://";

    // `sha256` empty: the bytes are not checked (the caller checks them, as for a manifest).
    BundleDownload(std::string bundleName, std::string url, std::string sha256,
                   std::optional<BundleCache> cache);
    // A download that fails with `error` without any transfer.
    static std::shared_ptr<BundleDownload> Failed(std::string bundleName, std::string url, std::string error);
    ~BundleDownload();

    void Send();
    bool isDone();
    // Empty when the bundle arrived.
    const std::string& error();
    const std::shared_ptr<AssetBundle>& bundle();
    const std::string& bytes() { return bytes_; }
    const std::string& url() const { return url_; }
    // The transfer finished and was released.
    bool released() const { return released_; }
    void Release();

private:
    void finish();

    std::string bundleName_;
    std::string url_;
    std::string sha256_;
    std::optional<BundleCache> cache_;
    std::unique_ptr<WebRequest> request_;
    int frame_ = 0;
    bool sent_ = false;
    bool finished_ = false;
    bool released_ = false;
    std::string error_;
    std::string bytes_;
    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace platform::net
