#pragma once
// For tests that open the sample dialog prefabs: the sample resources and a UI root made in code
// (camera and dialog parent under it).
#include <filesystem>

#include "game/ui/ui_names.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/render/camera.h"

namespace testing_ui {

inline platform::RuntimeOptions WithSampleResources(platform::RuntimeOptions options) {
    options.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources";
    return options;
}

inline void CreateDialogRoot() {
    platform::Ref<platform::GameObject> root = platform::GameObject::Create(UiNames::kUiRootName);
    platform::Ref<platform::GameObject> camera = platform::GameObject::Create(UiNames::kCameraObjectName);
    camera->AddComponent<platform::Camera>();
    camera->transform().SetParent(&root->transform());
    platform::GameObject::Create(UiNames::kDialogParentName)->transform().SetParent(&root->transform());
}

}  // namespace testing_ui
