#pragma once

// A bundle from the on-demand store: its tag is the bundle name with '>' for each '/'; once the tag
// is there the bundle opens from the asset catalog, and the store request is held until the bundle
// is unloaded.

#include <optional>
#include <string>

#include "game/data/bundle_fetch_operation.h"
#include "platform/core/on_demand_resources.h"

class OnDemandBundleFetch : public BundleFetchOperation {
public:
    static constexpr const char* kPrefix = "odr://";

    explicit OnDemandBundleFetch(std::string bundleName);

    static std::string TagOf(std::string_view bundleName);
    std::string GetSourceUrl() const override { return kPrefix + bundleName_; }

protected:
    bool DownloadIsDone() override { return !request_ || request_->isDone(); }
    void FinishDownload() override;

private:
    std::optional<platform::OnDemandResources::Request> request_;
};
