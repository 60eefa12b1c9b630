#include "platform/net/bundle_download.h"

#include "platform/core/atomic_file.h"
#include "platform/core/sha256.h"
#include "platform/core/time.h"
#include "platform/net/web_request.h"

namespace platform::net {

BundleDownload::BundleDownload(std::string bundleName, std::string url, std::string sha256,
                               std::optional<BundleCache> cache)
    : bundleName_(std::move(bundleName)),
      url_(std::move(url)),
      sha256_(std::move(sha256)),
      cache_(std::move(cache)) {}

BundleDownload::~BundleDownload() = default;

std::shared_ptr<BundleDownload> BundleDownload::Failed(std::string bundleName, std::string url,
                                                       std::string error) {
    auto download = std::make_shared<BundleDownload>(std::move(bundleName), std::move(url), "", std::nullopt);
    download->sent_ = true;
    download->finished_ = true;
    download->error_ = std::move(error);
    return download;
}

void BundleDownload::Send() {
    if (sent_) return;
    sent_ = true;
    frame_ = Time::frameCount();
    if (!sha256_.empty() && cache_) {
        if (auto cached = cache_->Load(bundleName_, sha256_)) {
            bytes_ = std::move(*cached);
            return;
        }
    }
    if (url_.starts_with(kFileScheme)) return;
    request_ = std::make_unique<WebRequest>(url_);
    request_->SendWebRequest();
}

bool BundleDownload::isDone() {
    if (!sent_) return false;
    if (!finished_) {
        if (request_ ? !request_->isDone() : Time::frameCount() <= frame_) return false;
        finish();
    }
    return true;
}

void BundleDownload::finish() {
    finished_ = true;
    bool fromNetwork = false;
    if (request_) {
        if (request_->isNetworkError()) {
            error_ = request_->error();
        } else if (request_->isHttpError()) {
            error_ = "HTTP " + std::to_string(request_->responseCode());
        } else {
            bytes_.assign(request_->data().begin(), request_->data().end());
            fromNetwork = true;
        }
        if (!error_.empty()) return;
    } else if (bytes_.empty()) {
        std::string why;
        auto read = ReadWholeFile(url_.substr(std::char_traits<char>::length(kFileScheme)), &why);
        if (!read) {
            error_ = why.empty() ? "no such file" : why;
            return;
        }
        bytes_ = std::move(*read);
        fromNetwork = true;
    }
    if (!sha256_.empty() && !Sha256::Matches(bytes_, sha256_)) {
        error_ = "SHA-256 digest does not match the manifest";
        bytes_.clear();
        return;
    }
    std::string why;
    bundle_ = AssetBundle::LoadFromMemory(bytes_, &why);
    if (!bundle_) {
        error_ = why;
        return;
    }
    if (fromNetwork && cache_ && !sha256_.empty() && !url_.starts_with(kFileScheme)) {
        if (!cache_->Store(bundleName_, sha256_, bytes_, &why)) error_ = "not cached: " + why;
        if (!error_.empty()) bundle_.reset();
    }
}

const std::string& BundleDownload::error() {
    isDone();
    return error_;
}

const std::shared_ptr<AssetBundle>& BundleDownload::bundle() {
    isDone();
    return bundle_;
}

void BundleDownload::Release() {
    request_.reset();
    released_ = true;
}

}  // namespace platform::net
