#pragma once

// The scene UI service: holds the panel object of the shared scene UI for the screens to reach.

#include "game/framework/service_locator.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class SceneUiService : public platform::Behaviour {
public:
    void Setup(platform::GameObject* panel) { panel_ = platform::Ref<platform::GameObject>(panel); }
    const platform::Ref<platform::GameObject>& get_Panel() const { return panel_; }
    // The panel shown only in the character viewer; none until set.
    const platform::Ref<platform::GameObject>& get_ViewerPanel() const { return viewerPanel_; }
    void set_ViewerPanel(const platform::Ref<platform::GameObject>& panel) { viewerPanel_ = panel; }
    // The registered service, else the first in the scene; null when there is none.
    static platform::Ref<SceneUiService> get_Instance() {
        if (SceneUiService* const found = ServiceLocator::Find<SceneUiService>())
            return platform::Ref<SceneUiService>(found);
        return platform::Object::FindObjectOfType<SceneUiService>();
    }

private:
    platform::Ref<platform::GameObject> panel_;
    platform::Ref<platform::GameObject> viewerPanel_;
};
