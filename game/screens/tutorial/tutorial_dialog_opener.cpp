#include "game/screens/tutorial/tutorial_dialog_opener.h"

#include "game/ui/view_stack_manager.h"

void TutorialDialogOpener::OnExecute() {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) {
        EndAction(false);
        return;
    }
    const std::weak_ptr<TutorialDialogOpener*> task = alive_;
    stack->Open(
        kDialogName,
        [task](DialogBase* dialog) {
            if (const auto self = task.lock()) (*self)->OnDialogOpened(dialog);
        },
        [task] {
            const auto self = task.lock();
            if (self && (*self)->isRunning()) (*self)->EndAction(false);
        });
}

void TutorialDialogOpener::OnDialogOpened(DialogBase* dialog) {
    dialog_ = dialog;
    if (isRunning()) EndAction(dialog != nullptr);
}
