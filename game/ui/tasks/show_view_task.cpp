/*
 * Asks the view stack for the panel; without a stack it still succeeds.
 */
#include "game/ui/tasks/show_view_task.h"

#include "game/ui/view_stack_manager.h"

void ShowViewTask::OnExecute() {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->Show(ViewName, HideOthers, nullptr);
    EndAction(true);
}
