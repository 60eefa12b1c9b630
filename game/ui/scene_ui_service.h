#pragma once

// The scene UI service: holds the panel object of the shared scene UI for the screens to reach.

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class SceneUiService : public platform::Behaviour {
public:
    void Setup(platform::GameObject* panel) { panel_ = platform::Ref<platform::GameObject>(panel); }
    const platform::Ref<platform::GameObject>& get_Panel() const { return panel_; }

private:
    platform::Ref<platform::GameObject> panel_;
};
