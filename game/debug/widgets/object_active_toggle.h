#pragma once
// Flips an object's active state from UI events, optionally showing a companion or an extra object.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class ObjectActiveToggle : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> Toggled;
    platform::Ref<platform::GameObject> Companion;
    platform::Ref<platform::GameObject> Extra;

    // The state flips even without the toggled object.
    void Toggle();
    void ToggleAndShowCompanion();
    void ShowExtra();
    // The UI events' entry points; which event calls which is the scene's choice.
    void OnClicked() { ToggleAndShowCompanion(); }
    void OnPointerClicked() { ToggleAndShowCompanion(); }
    void OnSubmitted() { ToggleAndShowCompanion(); }
    bool get_State() const { return state_; }

private:
    bool state_ = false;
};
