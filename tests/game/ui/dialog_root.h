#pragma once
// For tests that open the sample dialog prefabs: the sample resources and a UI root made in code
// (camera and dialog parent under it).
#include <filesystem>
#include <functional>

#include "game/ui/message_dialog.h"
#include "game/ui/ui_names.h"
#include "game/ui/view_stack_manager.h"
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

// The one open message dialog answered with yes or no, after `tick` lets it open and before it lets the
// answer run; false when not exactly one is open.
inline bool AnswerMessageDialog(ViewStackManager& stack, bool yes, const std::function<void()>& tick) {
    tick();
    if (stack.OpenDialogs().size() != 1) return false;
    auto* dialog = dynamic_cast<MessageDialog*>(stack.OpenDialogs().front().get());
    if (!dialog) return false;
    dialog->Buttons.at(yes ? MessageDialog::kYes : MessageDialog::kNo)->Button()->Click();
    tick();
    return true;
}

}  // namespace testing_ui
