#pragma once
// Waits until the running battle has raised one event id a number of times, optionally with a counter
// dialog showing the progress; the dialog's completion plays before the action ends. The count lives
// with the task: a node that runs again goes on from the earlier count.
#include <cstdint>
#include <string>

#include "game/framework/life_guard.h"
#include "game/services/battle_event_subscription.h"
#include "game/ui/tasks/game_action_task_base.h"
#include "platform/core/object.h"

class DialogBase;
class ProgressCounterView;

class CountBattleEventsTask : public GameActionTaskBase {
public:
    CountBattleEventsTask() = default;
    // The dialog's callback holds the task through its token; a copy would share it.
    CountBattleEventsTask(const CountBattleEventsTask&) = delete;
    CountBattleEventsTask& operator=(const CountBattleEventsTask&) = delete;

    std::int32_t eventId = 0;
    std::string dialogName;
    std::int32_t targetCount = 1;
    std::int32_t count = 0;

    ProgressCounterView* get_CounterView() const { return counterView_.get(); }
    void OnDialogOpened(DialogBase* dialog);
    void OnBattleEvent(int id);

protected:
    void OnExecute() override;
    void OnStop() override;

private:
    platform::Ref<ProgressCounterView> counterView_;
    BattleEventSubscription subscription_;
    LifeToken life_;
};
