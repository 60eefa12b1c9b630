/*
 * Asks the view stack for the dialog and lets one of two callbacks finish the step; without a view
 * stack it fails at once.
 */
#include "game/screens/tutorial/tutorial_dialog_opener.h"

#include "game/framework/life_guard.h"
#include "game/ui/view_stack_manager.h"

void TutorialDialogOpener::OnExecute() {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) {
        EndAction(false);
        return;
    }
    stack->Open(kDialogName, WhileAlive(life_, [this](DialogBase* dialog) { OnDialogOpened(dialog); }),
                WhileAlive(life_, [this] {
                    if (isRunning()) EndAction(false);
                }));
}

void TutorialDialogOpener::OnDialogOpened(DialogBase* dialog) {
    dialog_ = dialog;
    // An answer that comes after the step has stopped still stores the dialog but ends nothing.
    if (isRunning()) EndAction(dialog != nullptr);
}
