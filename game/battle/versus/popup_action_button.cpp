/*
 * Shows either the button or its placeholder and opens or closes the widget through an animator.
 * Set replaces label, action and look together, while ShowEnabled and ShowDisabled swap the two
 * objects and record the choice in enabled_, which ShowEnabledIf compares against.
 */
#include "game/battle/versus/popup_action_button.h"

#include "game/battle/versus/online_match_names.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/ui/popup_animator.h"
#include "platform/core/behaviour.h"

void PopupActionButton::Set(const std::string& label, std::function<void()> action, bool enabled) {
    if (LabelText) LabelText->setText(label);
    if (PlaceholderLabelText) PlaceholderLabelText->setText(label);
    if (ActionButton) {
        // Pages share this button, so the previous action has to go first, or one press would run
        // both. An empty action leaves the button with no listener.
        ActionButton->RemoveAllListeners();
        if (action) ActionButton->AddListener(std::move(action));
    }
    // Applied without comparing to enabled_: that starts as false, so ShowEnabledIf would skip the
    // very first disabled look.
    if (enabled)
        ShowEnabled();
    else
        ShowDisabled();
}

void PopupActionButton::ShowEnabled() {
    enabled_ = true;
    if (Placeholder) GameObjectUtil::SetActiveIfChanged(*Placeholder, false);
    if (ActionButton) GameObjectUtil::SetActiveIfChanged(ActionButton->gameObject(), true);
}

void PopupActionButton::ShowDisabled() {
    enabled_ = false;
    if (Placeholder) GameObjectUtil::SetActiveIfChanged(*Placeholder, true);
    if (ActionButton) GameObjectUtil::SetActiveIfChanged(ActionButton->gameObject(), false);
}

void PopupActionButton::Open() {
    DebugLog::Log(OnlineMatchNames::kButtonOpenLog);
    PopupAnimator::Open(Animator.get());
}

void PopupActionButton::Close() {
    // Closing a button that is not open does nothing and logs nothing; Open has no such check.
    if (!PopupAnimator::IsOpen(Animator.get())) return;
    DebugLog::Log(OnlineMatchNames::kButtonCloseLog);
    PopupAnimator::Close(Animator.get());
}

void PopupActionButton::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<PopupActionButton>()) return;
    registry.add<PopupActionButton>("PopupActionButton")
        .base<BaseBehaviour>()
        .field("ActionButton", &PopupActionButton::ActionButton)
        .field("Placeholder", &PopupActionButton::Placeholder)
        .field("LabelText", &PopupActionButton::LabelText)
        .field("PlaceholderLabelText", &PopupActionButton::PlaceholderLabelText)
        .field("Animator", &PopupActionButton::Animator);
}
