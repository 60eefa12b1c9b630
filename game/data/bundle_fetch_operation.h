#pragma once

// An operation that brings one bundle into memory; once done it holds the bundle or an error text.

#include <memory>
#include <string>

#include "game/data/bundle_operation.h"
#include "game/data/loaded_bundle.h"

class BundleFetchOperation : public BundleOperation {
public:
    explicit BundleFetchOperation(std::string bundleName) : bundleName_(std::move(bundleName)) {}

    bool Update() override;
    bool IsDone() override { return done_; }

    const std::string& BundleName() const { return bundleName_; }
    const std::shared_ptr<LoadedBundle>& Bundle() const { return bundle_; }
    // Empty when the bundle arrived.
    const std::string& Error() const { return error_; }
    virtual std::string GetSourceUrl() const = 0;

protected:
    virtual bool DownloadIsDone() = 0;
    virtual void FinishDownload() = 0;

    std::string bundleName_;
    std::shared_ptr<LoadedBundle> bundle_;
    std::string error_;

private:
    bool done_ = false;
};
