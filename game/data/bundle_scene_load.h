#pragma once

// A scene stored in a bundle: once the bundle is loaded the scene loads by name through the scene
// manager, in single or additive mode.

#include <optional>
#include <string>

#include "game/data/bundle_operation.h"
#include "platform/core/async_operation.h"
#include "platform/core/scene_manager.h"

class BundleSceneLoad : public BundleOperation {
public:
    BundleSceneLoad(std::string bundleName, std::string sceneName, bool additive);

    bool Update() override;
    bool IsDone() override;

    const std::string& Error() const { return error_; }
    platform::LoadSceneMode Mode() const { return mode_; }

private:
    std::string bundleName_;
    std::string sceneName_;
    platform::LoadSceneMode mode_;
    std::string error_;
    std::optional<platform::AsyncOperation> request_;
    bool errorLogged_ = false;
};
