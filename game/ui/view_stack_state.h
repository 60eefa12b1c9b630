#pragma once

// The view stack's state record.

#include <string>
#include <vector>

#include "game/ui/ui_names.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

class PanelView;
class DialogBase;
namespace platform {
class Camera;
}

struct ViewStackState {
    std::string ResourceFolder = UiNames::kResourceFolder;
    std::string CameraObjectName = UiNames::kCameraObjectName;
    // Name of GameObject that will be assigned to Panel Parent Transform
    std::string PanelParentName = UiNames::kPanelParentName;
    std::string DialogParentName = UiNames::kDialogParentName;
    // All panels will be assigned as children to this Transform
    platform::Ref<platform::Transform> PanelParent;
    // All dialogs will be assigned as children to this Transform
    platform::Ref<platform::Transform> DialogParent;
    platform::Ref<platform::Camera> UiCamera;
    std::vector<platform::Ref<PanelView>> ShownPanels;
    std::vector<platform::Ref<platform::GameObject>> LoadedPanels;
    std::vector<platform::Ref<DialogBase>> OpenDialogs;
    platform::Ref<platform::GameObject> CurrentView;
    std::vector<platform::Ref<platform::GameObject>> TrackedViews;
    bool KeepHistory = false;  // settable; nothing reads it
    bool Initialized = false;

    void Init() {
        LoadedPanels.clear();
        TrackedViews.clear();
        Initialized = true;
    }
};
