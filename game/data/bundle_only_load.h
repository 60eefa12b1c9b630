#pragma once

// Waits until a bundle and its dependencies are loaded, without loading any asset.

#include <string>

#include "game/data/bundle_operation.h"

class BundleOnlyLoad : public BundleOperation {
public:
    explicit BundleOnlyLoad(std::string bundleName) : bundleName_(std::move(bundleName)) {}

    bool Update() override;
    bool IsDone() override;
    bool Loaded() const { return loaded_; }
    const std::string& Error() const { return error_; }
    const std::string& BundleName() const { return bundleName_; }

private:
    std::string bundleName_;
    std::string error_;
    bool loaded_ = false;
    bool errorLogged_ = false;
};
