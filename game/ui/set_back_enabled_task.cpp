/*
 * Passes the node's flag to the view stack manager, if one exists, and ends the action with true
 * either way.
 */
#include "game/ui/set_back_enabled_task.h"

#include "game/ui/view_stack_manager.h"

void SetBackEnabledTask::OnExecute() {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance()) stack->set_BackEnabled(Enabled);
    EndAction(true);
}
