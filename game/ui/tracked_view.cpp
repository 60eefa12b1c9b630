/*
 * Announces over the message hub that a view was enabled or disabled.
 */
#include "game/ui/tracked_view.h"

#include "game/framework/message_hub.h"
#include "game/ui/ui_names.h"
#include "game/ui/view_stack_manager.h"

void TrackedView::OnActivated() {
    BaseBehaviour::OnActivated();
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return;  // quitting
    // Comes before the broadcast, so the stack has been initialised by the time the message goes
    // out.
    stack->EnsureInitialized();
    MessageHub::Broadcast<platform::GameObject*>(UiNames::kViewEnabled, &gameObject());
}

void TrackedView::OnDeactivated() {
    // Sent before the base class handles the deactivation, mirroring the order in OnActivated.
    MessageHub::Broadcast<platform::GameObject*>(UiNames::kViewDisabled, &gameObject());
    BaseBehaviour::OnDeactivated();
}
