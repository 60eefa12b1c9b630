#include "game/ui/tasks/game_action_task_base.h"

#include <string>

#include "game/framework/debug_log.h"
#include "game/ui/tasks/task_names.h"
#include "platform/core/text_format.h"

void GameActionTaskBase::OnStop() {
    DebugLog::Log(platform::Format(TaskNames::kTaskStopped, {Agent ? Agent->name() : std::string("-")}));
}
