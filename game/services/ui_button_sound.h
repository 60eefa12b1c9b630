#pragma once

// Plays the resolved UI cue on every click of its button.

#include "game/services/ui_sound_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class UIButtonSound : public UISoundBehaviour {
public:
    platform::Ref<platform::Button> button;

    // The authoring-time validation: takes the object's button when none is set, then resolves the cue.
    void OnValidate();
    void OnClick() const { PlaySound(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Button::ListenerId listener_ = 0;
};
