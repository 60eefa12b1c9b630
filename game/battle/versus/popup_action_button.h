#pragma once
// The online match screen's shared action button: a label and an action, and a placeholder with the
// same label shown in its place while the button is disabled.
#include <functional>
#include <string>

#include "game/battle/versus/online_popup_defs.h"
#include "game/framework/base_behaviour.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class PopupActionButton : public BaseBehaviour {
public:
    platform::Ref<platform::Button> ActionButton;
    platform::Ref<platform::GameObject> Placeholder;
    platform::Ref<platform::Text> LabelText;
    platform::Ref<platform::Text> PlaceholderLabelText;
    platform::Ref<platform::Animator> Animator;

    // Both labels, the action as the button's only listener, and the enabled or disabled look.
    void Set(const std::string& label, std::function<void()> action, bool enabled);
    void Set(const PopupButtonDef& def) { Set(def.label, def.action, def.enabled); }
    void ShowEnabled();
    void ShowDisabled();
    // The enabled or disabled look, changed only when it differs.
    void ShowEnabledIf(bool enabled) {
        if (enabled == enabled_) return;
        if (enabled)
            ShowEnabled();
        else
            ShowDisabled();
    }
    // True while the button (not the placeholder) shows.
    bool get_Enabled() const { return enabled_; }
    void Open();
    void Close();

    static void RegisterType(platform::TypeRegistry& registry);

private:
    bool enabled_ = false;
};
