#pragma once

// Plays the toggle cue (kind 4, whatever the prefab names) when its toggle switches on.

#include "game/services/ui_sound_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/toggle.h"

class UIToggleSound : public UISoundBehaviour {
public:
    static constexpr int kToggleKind = 4;

    platform::Ref<platform::Toggle> toggle;

    void OnValidate();
    void OnValueChanged(bool on) const {
        if (on) PlaySound();
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Toggle::ListenerId listener_ = 0;
};
