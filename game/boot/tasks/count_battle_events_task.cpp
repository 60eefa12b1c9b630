/*
 * Subscribes to the battle's tutorial events and counts those with the wanted id until the target
 * is reached. A named dialog may supply a counter view, which then shows the progress and delays
 * the end of the action until its completion has played. Without a match the action ends at once.
 */
#include "game/boot/tasks/count_battle_events_task.h"

#include "game/boot/tasks/boot_task_names.h"
#include "game/boot/tasks/match_check.h"
#include "game/screens/menu/progress_counter_view.h"
#include "game/services/battle_event_hub.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"

void CountBattleEventsTask::OnExecute() {
    if (!BootTasks::CheckedMatch()) {
        EndAction(true);
        return;
    }
    if (!dialogName.empty()) {
        if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
            stack->Open(dialogName, WhileAlive(life_, [this](DialogBase* dialog) { OnDialogOpened(dialog); }));
    }
    subscription_ = BattleEventHub::get_Instance().Subscribe(
        BootTaskNames::kBattleEvent,
        WhileAlive(life_, [this](int value, const void*, int) { OnBattleEvent(value); }));
}

void CountBattleEventsTask::OnDialogOpened(DialogBase* dialog) {
    if (!dialog) return;
    counterView_ = dialog->gameObject().GetComponent<ProgressCounterView>();
    if (counterView_) {
        counterView_->Target = targetCount;
        counterView_->SetProgress(0);
    }
    dialog->gameObject().SetActive(true);
}

void CountBattleEventsTask::OnBattleEvent(int id) {
    // Events can still arrive while the task is not running; they must not count.
    if (id != eventId || !isRunning()) return;
    ++count;
    if (counterView_) counterView_->SetProgress(count);
    if (count < targetCount) return;
    // Unsubscribing first keeps further events from counting, and from starting the completion
    // again, while it plays.
    subscription_.Dispose();
    if (counterView_) {
        counterView_->PlayCompletion(WhileAlive(life_, [this] {
            // The task may have been stopped during the completion.
            if (isRunning()) EndAction(true);
        }));
    } else {
        EndAction(true);
    }
}

void CountBattleEventsTask::OnStop() {
    GameActionTaskBase::OnStop();
    subscription_.Dispose();
    if (counterView_) platform::Object::Destroy(&counterView_->gameObject());
    counterView_ = nullptr;
}
