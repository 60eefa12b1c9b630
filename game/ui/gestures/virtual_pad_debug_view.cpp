/*
 * Owns a pad from Start on, polls it in Update and prints the flags from that poll in a GUI
 * callback that is requested while the component is enabled.
 */
#include "game/ui/gestures/virtual_pad_debug_view.h"

#include "platform/ui/immediate_gui.h"

void VirtualPadDebugView::Start() {
    Pad = std::make_unique<VirtualPad>();
    Pad->ShowZones();
}

void VirtualPadDebugView::Update() {
    if (Pad) Pad->Poll();
}

void VirtualPadDebugView::OnEnable() {
    guiId_ = platform::ImmediateGui::Request([this] { OnGUI(); });
}

void VirtualPadDebugView::OnDisable() {
    // The callback captures this component, so the request must not outlast it.
    platform::ImmediateGui::Cancel(guiId_);
    guiId_ = 0;
}

void VirtualPadDebugView::OnGUI() {
    // The GUI may be requested before Start has made the pad.
    if (!Pad) return;
    // Same order as kCaptions; index 3, where the gap goes, is the first button.
    const bool flags[] = {Pad->LeftPressed, Pad->RightPressed, Pad->UpPressed, Pad->ButtonAPressed,
                          Pad->ButtonBPressed};
    platform::GUIStyle caption = platform::GUI::skin().label;
    caption.fixedWidth = 50.0f;
    for (int i = 0; i < 5; ++i) {
        if (i == 3) platform::GUILayout::Space(4.0f);
        platform::GUILayout::BeginHorizontal();
        platform::GUILayout::Label(kCaptions[i], caption);
        platform::GUILayout::Label(flags[i] ? "True" : "False");
        platform::GUILayout::EndHorizontal();
    }
}
