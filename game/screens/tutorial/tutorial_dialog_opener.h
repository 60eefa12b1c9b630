#pragma once
// A battle-tutorial step that opens the tutorial's dialog and ends once the view stack has it open
// (with failure when the dialog cannot be opened).
#include "game/framework/life_guard.h"
#include "game/ui/dialog_base.h"
#include "game/ui/tasks/game_action_task_base.h"
#include "platform/core/object.h"

class TutorialDialogOpener : public GameActionTaskBase {
public:
    static constexpr const char* kDialogName = "TutorialDialog";

    TutorialDialogOpener() = default;
    TutorialDialogOpener(const TutorialDialogOpener&) = delete;
    TutorialDialogOpener& operator=(const TutorialDialogOpener&) = delete;

    void OnDialogOpened(DialogBase* dialog);
    DialogBase* get_Dialog() const { return dialog_.get(); }

protected:
    void OnExecute() override;

private:
    platform::Ref<DialogBase> dialog_;
    LifeToken life_;
};
