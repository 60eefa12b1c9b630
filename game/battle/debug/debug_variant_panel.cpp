/*
 * Wires a variant button to the panel above it, which is looked up at each tap and not when the
 * listener is bound.
 */
#include "game/battle/debug/debug_variant_panel.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

void DebugVariantButton::Start() {
    const platform::Ref<platform::Button> button = GetComponent<platform::Button>();
    if (!button) return;
    button->AddListener([self = platform::Ref<DebugVariantButton>(this)] {
        if (!self) return;
        const platform::Ref<DebugVariantPanel> panel = self->gameObject().GetComponentInParent<DebugVariantPanel>();
        if (!panel) return;
        panel->Choose(self->Variant);
        // Comes after Choose, which still needs the panel's side and callback.
        platform::Object::Destroy(&panel->gameObject());
    });
}
