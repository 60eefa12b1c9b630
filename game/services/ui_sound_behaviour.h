#pragma once

// The base of the UI sound components: a sound kind picks the cue (or a custom cue name), resolved
// when the component is validated, and the resolved cue plays through the sound manager.

#include <string>

#include "game/framework/base_behaviour.h"

class UISoundBehaviour : public BaseBehaviour {
public:
    // Cues of kinds 1 to 10; kind 0 is silent, 11 takes the custom cue, 12 and above keep the cue.
    static constexpr const char* kKindCues[10] = {"UI_Decide", "UI_Cancel", "UI_Select", "UI_Toggle",
                                                  "UI_Tab",    "UI_Open",   "UI_Close",  "UI_Buy",
                                                  "UI_Error",  "UI_Page"};
    static constexpr int kCustomKind = 11;

    int soundKind = 0;
    std::string customCue;
    std::string cue;

    void ResolveCue();
    void PlaySound() const;

protected:
    // The base awake step: these components draw no immediate-mode GUI.
    void Awake() override { setUseGUILayout(false); }
};
